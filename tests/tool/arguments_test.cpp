// The option table that every subcommand reads its words with: which word's
// message is told when several are wrong, and where each word goes.
#include "tools/mazetool/commands/arguments.h"

#include <gtest/gtest.h>

namespace {

struct Reading {
    std::string problem;
    std::string path;
    std::string output;
    bool flag = false;
    std::string pair[2];
};

// A FILE, "-o OUT", a flag "--flag", and "--pair A B" whose words must not be "bad".
Reading read(const std::vector<std::string>& words)
{
    Reading got;
    const std::vector<Option> options = {
        {"-o", &got.output},
        {"--flag", nullptr, &got.flag, nullptr, 0},
        {"--pair", got.pair, nullptr,
            [](const std::string& word) { return word == "bad" ? "bad --pair word" : ""; }, 2},
    };
    Arguments args(words);
    got.problem = readFileArguments(args, options, got.path);
    return got;
}

TEST(ReadFileArguments, ToldTheFirstWrongWord)
{
    const struct {
        std::vector<std::string> words;
        const char* problem;
    } cases[] = {
        {{}, "needs a FILE"},
        {{"-o", "out"}, "needs a FILE"},
        {{"", ""}, "needs a FILE"},
        {{"a", "b"}, "takes one FILE"},
        {{"a", "b", "--x"}, "takes one FILE"},
        {{"a", "--x", "b"}, "unknown option '--x'"},
        {{"--x", "-o"}, "unknown option '--x'"},
        {{"a", "-o"}, "option -o needs a value"},
        {{"a", "--pair", "1"}, "option --pair needs a value"},
        {{"--pair", "bad", "--x"}, "bad --pair word"},
        {{"--pair", "1", "bad", "a", "b"}, "bad --pair word"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.words));
        EXPECT_EQ(read(c.words).problem, c.problem);
    }
}

TEST(ReadFileArguments, PutsEachWordInItsPlace)
{
    const Reading got = read({"-o", "--flag", "--pair", "1", "2", "-", "-o", "out"});
    EXPECT_EQ(got.problem, "");
    EXPECT_EQ(got.path, "-"); // a lone dash is no option
    EXPECT_EQ(got.output, "out"); // the last -o stands; its word is taken as it is
    EXPECT_FALSE(got.flag);
    EXPECT_EQ(got.pair[0], "1");
    EXPECT_EQ(got.pair[1], "2");

    EXPECT_EQ(read({"", "a"}).path, "a"); // an empty word names no FILE
    EXPECT_TRUE(read({"a", "--flag"}).flag);
}

TEST(ReadArguments, HandsEveryOtherWordToTheCommand)
{
    std::vector<std::string> seen;
    Arguments args({"3", "-", "4", "--seed", "7", "5"});
    auto operand = [&seen](const std::string& word) {
        seen.push_back(word);
        return word == "5" ? "no fives" : "";
    };
    const std::string problem = readArguments(args, {{"--seed", nullptr}}, operand);
    EXPECT_EQ(problem, "no fives");
    EXPECT_EQ(seen, (std::vector<std::string> {"3", "-", "4", "5"}));
}

} // namespace
