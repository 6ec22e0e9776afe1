// Output with a named temporary, as on a filesystem without O_TMPFILE: the
// file is replaced whole and nothing is left beside it, whether the write
// succeeds, fails or is ended by a signal part way.
#include "tools/mazetool/io/output.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Each test works in a Folder of its own, removed with its contents when the test leaves scope.
// The fixture first switches Output to named temporaries; a test then opens an Output on a path in
// the folder and closes it, abandons it or dies by a signal. What names and read find afterwards
// decides the result.
struct Folder {
    Folder()
    {
        char name[] = "/tmp/output-test-XXXXXX";
        // mkdtemp fills in the X's in place, so the name must be a writable array.
        if (mkdtemp(name) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        path = name;
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        DIR* dir = opendir(path.c_str());
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            // Skips just these two entries, so a leftover temporary whose name starts with a dot
            // is still found.
            if (name != "." && name != "..")
                found.push_back(name);
        }
        closedir(dir);
        return found;
    }
    std::string read(const std::string& name) const
    {
        std::ifstream in(path + "/" + name);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void write(const std::string& name, const std::string& text) const { std::ofstream(path + "/" + name) << text; }
    std::string path;
};

class NamedTemporary : public ::testing::Test {
protected:
    void SetUp() override { Output::unnamedTemporaries = false; }
    // The flag is static and would otherwise carry over into later tests in the same process.
    void TearDown() override { Output::unnamedTemporaries = true; }
};

TEST_F(NamedTemporary, ReplacesTheFileAndLeavesNothingBeside)
{
    Folder folder;
    folder.write("out", "old\n");
    Output out;
    ASSERT_TRUE(out.open(folder.path + "/out"));
    EXPECT_EQ(folder.names().size(), 2U); // the temporary, beside the old file
    out.write(std::string(200000, 'x'));
    ASSERT_TRUE(out.close());
    EXPECT_EQ(folder.names(), std::vector<std::string> { "out" });
    EXPECT_EQ(folder.read("out"), std::string(200000, 'x'));
}

TEST_F(NamedTemporary, ANameTooLongForASuffixStillWorks)
{
    Folder folder;
    // With the usual limit of 255 bytes for a file name, 250 leave room for a suffix of 5 at most.
    const std::string name(250, 'n');
    Output out;
    ASSERT_TRUE(out.open(folder.path + "/" + name));
    out.write("text\n");
    ASSERT_TRUE(out.close());
    EXPECT_EQ(folder.names(), std::vector<std::string> { name });
}

TEST_F(NamedTemporary, AnOutputNeverClosedLeavesTheOldFile)
{
    Folder folder;
    folder.write("out", "old\n");
    {
        // The inner scope destroys the Output, without a close, before the folder is examined.
        Output out;
        ASSERT_TRUE(out.open(folder.path + "/out"));
        out.write("half");
    }
    EXPECT_EQ(folder.names(), std::vector<std::string> { "out" });
    EXPECT_EQ(folder.read("out"), "old\n");
}

TEST_F(NamedTemporary, ASignalPartWayRemovesTheTemporary)
{
    for (const int signal : { SIGTERM, SIGHUP, SIGINT, SIGPIPE, SIGXFSZ }) {
        SCOPED_TRACE(signal);
        Folder folder;
        folder.write("out", "old\n");
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Output out;
            if (!out.open(folder.path + "/out"))
                _exit(3);
            out.write(std::string(1 << 20, 'x'));
            raise(signal);
            // Reached only if the signal did not end the child; the parent's WIFSIGNALED check
            // then fails. _exit runs no destructors, so the child does not remove the folder the
            // parent is about to inspect.
            _exit(4);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        // The child must die of the very signal raised, even though the temporary has to be gone
        // by then.
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_EQ(folder.names(), std::vector<std::string> { "out" });
        EXPECT_EQ(folder.read("out"), "old\n");
    }
}

} // namespace
