// The command-line parser every command reads its words with: the syntax
// (long and short forms, --, negative numbers, values that look like
// options), which word's message is told, and where --help counts.
#include "tools/mazetool/commands/arguments.h"
#include "tools/mazetool/commands/option_rows.h"

#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>

namespace {

// --pick one|two, a choice of rows by name.
struct Pick {
    const char* name;
};
const Pick one = { "one" };
const Pick two = { "two" };
const std::vector<const Pick*> picks = { &one, &two };

struct TestOptions {
    std::string file;
    std::optional<std::string> extra;
    std::optional<std::string> output;
    bool quiet = false;
    std::vector<std::string> pair;
    const Pick* picked = nullptr;
};

// --pair A B: two words, neither of them "bad".
OptionSyntax pairOption()
{
    OptionSyntax row;
    row.longName = "pair";
    row.valueNames = "A B";
    row.rule.wants = "no bad word";
    row.store = [](std::any& options, const Words& words) -> std::size_t {
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (words[i] == "bad")
                return i;
        }
        optionsIn<TestOptions>(options).pair = words;
        return words.size();
    };
    return row;
}

// FILE, then an optional EXTRA; -o/--output FILE, -q/--quiet, --pair A B
// (neither "bad"), --pick one|two.
const CommandSyntax& testCommand()
{
    static const CommandSyntax command = commandSyntax<TestOptions>("test", "a command for the tests",
        {
            operand("FILE", "", &TestOptions::file),
            operand("EXTRA", "", &TestOptions::extra, true),
        },
        {
            option("output", 'o', "FILE", "", &TestOptions::output),
            option("quiet", 'q', nullptr, "", &TestOptions::quiet),
            pairOption(),
            choiceOption("pick", "NAME", "", &TestOptions::picked, picks),
        });
    return command;
}

CommandLineReading read(const std::vector<std::string>& words)
{
    return readCommandLine(testCommand(), words);
}

TEST(ReadCommandLine, ToldTheFirstWrongWord)
{
    const struct {
        std::vector<std::string> words;
        const char* problem;
    } cases[] = {
        { {}, "needs FILE" },
        { { "-o", "out" }, "needs FILE" },
        { { "a", "b", "c" }, "takes FILE and EXTRA only, not also 'c'" },
        { { "a", "b", "c", "--x" }, "takes FILE and EXTRA only, not also 'c'" },
        { { "a", "--x", "b", "c" }, "unknown option '--x'" },
        { { "a", "--x=1" }, "unknown option '--x'" },
        { { "a", "-x" }, "unknown option '-x'" },
        { { "a", "-qx" }, "unknown option '-x'" },
        { { "a", "-xq" }, "unknown option '-xq'" },
        { { "--x", "-o" }, "unknown option '--x'" },
        { { "a", "-o" }, "option -o needs a value (FILE)" },
        { { "a", "--output" }, "option --output needs a value (FILE)" },
        { { "a", "--pair", "1" }, "option --pair needs 2 values (A B)" },
        { { "a", "--pair=1" }, "option --pair needs 2 values (A B)" },
        { { "--pair", "bad", "--x" }, "--pair needs no bad word, not 'bad'" },
        { { "--pair", "1", "bad", "a", "b", "c" }, "--pair needs no bad word, not 'bad'" },
        { { "a", "--pick", "three" }, "--pick needs one or two, not 'three'" },
        { { "a", "--pick=", "one" }, "--pick needs one or two, not ''" },
        { { "a", "--quiet=yes" }, "option --quiet takes no value, not 'yes'" },
        { { "a", "--help=yes" }, "option --help takes no value, not 'yes'" },
        // A prefix stands for the one option it begins, or is told with all it begins.
        { { "a", "--p", "x" }, "option '--p' is ambiguous: --pair or --pick" },
        { { "a", "--p=x" }, "option '--p' is ambiguous: --pair or --pick" },
        { { "a", "--pi", "three" }, "--pick needs one or two, not 'three'" },
        { { "a", "--qu=yes" }, "option --quiet takes no value, not 'yes'" },
        { { "a", "--hel=yes" }, "option --help takes no value, not 'yes'" },
        // A wrong word before a request for help is told; after it, not.
        { { "--x", "--help" }, "unknown option '--x'" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.words));
        const CommandLineReading reading = read(c.words);
        EXPECT_EQ(reading.problem, c.problem);
        EXPECT_FALSE(reading.help);
    }
}

TEST(ReadCommandLine, PutsEachWordInItsPlace)
{
    using Values = std::vector<std::string>;
    const struct {
        std::vector<std::string> words;
        Values operands;
        const char* option; // the option looked at, and the values it holds
        Values values;
    } cases[] = {
        { { "a", "-o", "out" }, { "a" }, "-o", { "out" } },
        { { "a", "--out", "out" }, { "a" }, "-o", { "out" } },
        { { "a", "--o=out" }, { "a" }, "-o", { "out" } },
        { { "a", "--q" }, { "a" }, "--quiet", {} },
        { { "--pa", "1", "2", "a" }, { "a" }, "--pair", { "1", "2" } },
        { { "a", "-oout" }, { "a" }, "--output", { "out" } },
        { { "a", "--output=out" }, { "a" }, "-o", { "out" } },
        { { "a", "--output=a=b" }, { "a" }, "-o", { "a=b" } },
        { { "a", "--output=" }, { "a" }, "-o", { "" } },
        { { "-o", "x", "a", "-o", "y" }, { "a" }, "-o", { "y" } }, // the last stands
        { { "-qoout", "a" }, { "a" }, "-o", { "out" } }, // a flag, then -o with the rest
        { { "-oq", "a" }, { "a" }, "-o", { "q" } },
        { { "a", "-q" }, { "a" }, "--quiet", {} },
        { { "--pair", "1", "2", "a" }, { "a" }, "--pair", { "1", "2" } },
        { { "--pair=1", "2", "a" }, { "a" }, "--pair", { "1", "2" } },
        // A value is taken as it is, whatever it looks like.
        { { "a", "-o", "-h" }, { "a" }, "-o", { "-h" } },
        { { "a", "-o", "--help" }, { "a" }, "-o", { "--help" } },
        { { "a", "-o", "--" }, { "a" }, "-o", { "--" } },
        { { "--pair", "-q", "--x", "a" }, { "a" }, "--pair", { "-q", "--x" } },
        // A lone dash, and a dash before a digit, are operands.
        { { "-", "-1" }, { "-", "-1" }, "-o", {} },
        { { "-0.5", "-.5" }, { "-0.5", "-.5" }, "-o", {} },
        // After --, every word is an operand, -- too.
        { { "--", "-o", "--help" }, { "-o", "--help" }, "-o", {} },
        { { "-o", "x", "--", "--" }, { "--" }, "-o", { "x" } },
        { { "", "a" }, { "", "a" }, "-o", {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.words));
        const CommandLineReading reading = read(c.words);
        EXPECT_EQ(reading.problem, "");
        EXPECT_FALSE(reading.help);
        EXPECT_EQ(reading.arguments.operands, c.operands);
        const ParsedArguments& got = reading.arguments;
        EXPECT_EQ(got.has(c.option), !c.values.empty() || std::string(c.option) == "--quiet");
        const auto& options = std::any_cast<const TestOptions&>(got.options);
        const std::string option = c.option;
        if (option == "-o" || option == "--output") {
            EXPECT_EQ(options.output ? Values { *options.output } : Values {}, c.values);
        } else if (option == "--pair") {
            EXPECT_EQ(options.pair, c.values);
        } else {
            EXPECT_TRUE(options.quiet);
        }
        EXPECT_EQ(options.file, c.operands[0]);
    }
}

TEST(ReadCommandLine, HelpOnlyWhereAnOptionCanStand)
{
    const struct {
        std::vector<std::string> words;
        bool help;
    } cases[] = {
        { { "--help" }, true }, // before the operands are complete
        { { "-h" }, true }, { { "a", "--help", "--x" }, true }, // words after it are not read
        { { "-qh" }, true }, { { "a", "-o", "--help" }, false }, // a value
        { { "a", "-o", "-h" }, false }, { { "a", "--pair", "--help", "-h" }, false },
        { { "a", "--", "--help" }, false }, // an operand
        { { "a", "-oh" }, false }, // -o's value
        { { "a", "--helpful" }, false }, // no such option
        { { "a", "--he" }, true }, { { "a", "--h" }, true }, // a prefix of --help alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.words));
        EXPECT_EQ(read(c.words).help, c.help);
    }
}

TEST(OptionTable, NamesAndValueCounts)
{
    const std::vector<OptionSyntax>& options = testCommand().options;
    EXPECT_EQ(optionName(options[0]), "--output");
    EXPECT_EQ(valueCount(options[0]), 1U);
    EXPECT_EQ(valueCount(options[1]), 0U);
    EXPECT_EQ(valueCount(options[2]), 2U);
    EXPECT_TRUE(isNamed(options[0], "-o"));
    EXPECT_TRUE(isNamed(options[0], "--output"));
    EXPECT_FALSE(isNamed(options[0], "--o"));
    EXPECT_FALSE(isNamed(options[2], "-p"));
    EXPECT_EQ(wantedText(options[3].rule), "one or two");
}

TEST(OptionTable, DefaultsComeFromTheFieldsInitialValues)
{
    struct Defaults {
        Fraction braid { 0.25 };
        CellNumber start { 1, 2 };
        std::optional<CellNumber> goal;
        std::uint64_t seed = 7;
    };
    EXPECT_EQ(option("braid", 0, "P", "", &Defaults::braid).defaultText, "0.25");
    EXPECT_EQ(option("start", 0, "R C", "", &Defaults::start).defaultText, "1 2");
    EXPECT_EQ(option("goal", 0, "R C", "", &Defaults::goal, "the end").defaultText, "the end");
    EXPECT_EQ(option("seed", 0, "N", "", &Defaults::seed).defaultText, "7");
    // A row whose names do not match its kind's words is refused at once.
    EXPECT_THROW(option("start", 0, "R", "", &Defaults::start), std::logic_error);
}

TEST(OptionTable, GridNumbersHaveOneRule)
{
    // Counts and cell numbers: decimal digits, 1 on; what a grid allows is
    // the grid rules' to say.
    const struct {
        const char* word;
        bool read;
    } cases[] = {
        { "1", true },
        { "4194304", true },
        { "16777217", true },
        { "9223372036854775807", true },
        { "9223372036854775808", false },
        { "0", false },
        { "-1", false },
        { "+1", false },
        { "010", true },
        { "1.0", false },
        { " 1", false },
        { "", false },
    };
    for (const auto& c : cases) {
        long long value = 0;
        EXPECT_EQ(readGridNumber(c.word, value), c.read) << c.word;
    }
}

} // namespace
