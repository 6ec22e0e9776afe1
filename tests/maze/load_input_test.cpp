// The loader's input side: it parses what each read returns (so a complete
// maze in a pipe loads while the writer still holds the pipe open), and it
// stops at its input limit, taking what follows as the end of the input.
#include "maze/loader/item_reader.h"
#include "maze/maze.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <cstring>
#include <streambuf>
#include <string>
#include <thread>

namespace {

// `prefix`, then `filler` without end, or up to `length` bytes in all.
class EndlessBuffer : public std::streambuf {
public:
    EndlessBuffer(std::string prefix, char filler, long long length = -1)
        : prefix_(std::move(prefix))
        , filler_(filler)
        , length_(length)
    {
    }

    long long handedOut() const { return handedOut_; }

protected:
    std::streamsize xsgetn(char* destination, std::streamsize count) override
    {
        std::streamsize given = 0;
        for (; given < count && (length_ < 0 || handedOut_ < length_); ++given, ++handedOut_) {
            const auto at = static_cast<std::size_t>(handedOut_);
            destination[given] = at < prefix_.size() ? prefix_[at] : filler_;
        }
        return given;
    }

private:
    std::string prefix_;
    char filler_;
    long long length_;
    long long handedOut_ = 0;
};

constexpr std::int64_t smallLimit = 1000;

struct LimitCase {
    const char* what;
    std::string prefix;
    char filler;
    long long length; // -1: endless
    bool limitReached;
    int firstInteger; // the first item, read as an integer (42 if none)
    bool secondItemRead; // whether a second item, read as a word, is there
};

const LimitCase limitCases[] = {
    { "endless whitespace", "", '\n', -1, true, 42, false },
    { "an endless word after an integer", "7 ", '0', -1, true, 7, true },
    { "an endless integer is cut after 15 characters", "", '1', -1, true, INT_MAX, true },
    { "input of exactly the limit", "7 ", ' ', smallLimit, false, 7, false },
    { "input one byte past the limit", "7 ", ' ', smallLimit + 1, true, 7, false },
    { "an item cut by the limit ends there", std::string(smallLimit - 2, ' ') + "12345", ' ', -1, true, 12, false },
};

TEST(LoadInput, InputStopsAtTheLimitAsIfTheFileEndedThere)
{
    for (const LimitCase& c : limitCases) {
        SCOPED_TRACE(c.what);
        EndlessBuffer source(c.prefix, c.filler, c.length);
        ItemReader reader(source, smallLimit);
        int first = 42;
        reader.readInteger(first);
        CellWord word;
        EXPECT_EQ(reader.readWord(word), c.secondItemRead);
        int next = 42;
        EXPECT_FALSE(reader.readInteger(next));
        EXPECT_EQ(first, c.firstInteger);
        EXPECT_EQ(reader.limitReached(), c.limitReached);
        EXPECT_EQ(reader.failure(), ItemReader::Failure::endOfInput);
        EXPECT_LE(source.handedOut(), smallLimit + 1);
    }
}

TEST(LoadInput, CellsAfterTheLimitRepeatTheLastWord)
{
    EndlessBuffer source("0101 ", '0', -1);
    ItemReader reader(source, smallLimit);
    Cell cells[3] {};
    CellWord word;
    EXPECT_EQ(reader.readCells(cells, 3, word), 2);
    EXPECT_EQ(std::string(word.first, 4), "0000");
    EXPECT_TRUE(reader.limitReached());
}

// The writer puts a whole maze into a pipe and holds the pipe open until
// the load has returned (or for ten seconds at most, which fails the test).
TEST(LoadInput, AWholeMazeInAPipeHeldOpenLoadsAtOnce)
{
    int ends[2] = { -1, -1 };
    ASSERT_EQ(pipe(ends), 0);
    const std::string maze = "1 2\n0010 1000\n1 1 1 2\n";
    ASSERT_EQ(write(ends[1], maze.data(), maze.size()), static_cast<ssize_t>(maze.size()));
    std::atomic<bool> loaded { false };
    std::atomic<bool> writerClosed { false };
    std::thread writer([&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!loaded && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        writerClosed = true;
        close(ends[1]);
    });
    Maze m;
    const std::string path = "/proc/self/fd/" + std::to_string(ends[0]);
    const auto problems = m.load(path.c_str());
    const bool closedBeforeLoaded = writerClosed;
    loaded = true;
    writer.join();
    close(ends[0]);
    EXPECT_FALSE(closedBeforeLoaded);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(m.rows, 1);
    EXPECT_EQ(m.cols, 2);
    EXPECT_EQ(m.goalCol, 2);
}

} // namespace
