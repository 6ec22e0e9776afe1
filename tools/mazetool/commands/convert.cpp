// mazetool convert: a maze from any form the tool reads into any form it
// writes (the form table).
#include "maze/messages.h"
#include "tools/mazetool/commands/commands.h"
#include "tools/mazetool/commands/loading.h"
#include "tools/mazetool/commands/messages.h"
#include "tools/mazetool/formats/form.h"

#include <optional>

namespace {

struct ConvertOptions : ChosenMaze {
    const MazeForm* to = &mazeFileForm;
    std::string output;
};

int runConvert(const ConvertOptions& options, Stage stage)
{
    if (stage == Stage::argumentsOnly)
        return statusGood;
    Maze maze;
    MazeSource source;
    if (!loadChosenMaze(options, maze, source))
        return statusFailure;
    const MazeForm& target = *options.to;
    if (target.refusal != nullptr) {
        if (const std::string refusal = target.refusal(maze); !refusal.empty())
            return fileError(source.name + ": " + refusal);
    }
    Output out;
    if (!out.open(options.output))
        return fileError(out.problem());
    std::vector<std::string> notes;
    target.write(maze, source.name, out, notes);
    for (const std::string& note : notes)
        printError(note);
    if (!out.close())
        return fileError(out.problem());
    return statusGood;
}

} // namespace

const Subcommand& convertCommand()
{
    static const Subcommand command = {
        commandSyntax<ConvertOptions>("convert",
            "Reads a maze in any form (" + formList(readableForms()) + ") and writes it in the form --to names.",
            { mazeOperand<ConvertOptions>() },
            joined({
                { fromOption<ConvertOptions>(),
                    choiceOption(
                        "to", "FORM", "write " + formList(writableForms()), &ConvertOptions::to, writableForms()) },
                startAndGoalOptions<ConvertOptions>(),
                { outputOption<ConvertOptions>() },
            })),
        runWith<ConvertOptions, runConvert>,
    };
    return command;
}
