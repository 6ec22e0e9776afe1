// mazetool: makes, checks, converts, solves and draws maze files for the
// maze viewer, with the viewer's own loader and movement rules.
#include "common/standard_streams.h"
#include "tools/mazetool/commands/invocation.h"
#include "tools/mazetool/commands/loading.h"
#include "tools/mazetool/commands/messages.h"
#include "tools/mazetool/io/closed_standard_output.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <new>

namespace {

// Whether everything written to stdout arrived; says so when not.
// A write that failed before (a text larger than the stream's buffer is
// written while it is put) keeps the errno it left.
bool stdoutArrived()
{
    if (std::cout) {
        errno = 0;
        std::cout.flush();
    }
    if (std::cout)
        return true;
    printError(std::string("cannot write standard output: ") + std::strerror(errno != 0 ? errno : EIO));
    return false;
}

// The one place a command's failure is told and its status picked.
int run(const Invocation& invocation)
{
    const Subcommand& command = *invocation.command;
    try {
        return command.run(invocation.arguments.options, Stage::all);
    } catch (const UsageProblem& problem) {
        printError(std::string(command.syntax.name) + ": " + problem.what());
        std::cerr << usageAfterProblem(&command);
    } catch (const std::bad_alloc&) {
        // Files being written are removed as the stack unwinds.
        const std::string& use = memoryUse();
        printError("not enough memory for " + (use.empty() ? std::string(command.syntax.name) : use));
    }
    return statusFailure;
}

} // namespace

int main(int argc, char** argv)
{
    // Before anything opens a descriptor: see standard_streams.h.
    if (!openStandardStreams())
        return statusFailure;
    if (standardOutputWasClosed())
        failStandardOutput();
    const Invocation invocation = readInvocation(std::vector<std::string>(argv + 1, argv + argc));
    switch (invocation.action) {
    case Invocation::Action::print:
        errno = 0;
        std::cout << invocation.text;
        return stdoutArrived() ? statusGood : statusFailure;
    case Invocation::Action::fail:
        printError(invocation.problem);
        std::cerr << invocation.usage;
        return statusFailure;
    case Invocation::Action::run:
        break;
    }
    // A command that wrote its result through std::cout without noticing a
    // failure still fails.
    const int status = run(invocation);
    if (status != statusFailure && !stdoutArrived())
        return statusFailure;
    return status;
}
