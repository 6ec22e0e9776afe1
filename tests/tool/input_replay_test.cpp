// A second look at an input's bytes: a regular file is read again through the
// descriptor kept open, and tells when it no longer holds what was read; a
// pipe is copied as it is read.
#include "support/maze_file.h"
#include "tools/mazetool/io/input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// Tests ContentHash alone, then Input together with InputReplay. The replay tests keep one order:
// open the input, call keepForReplay at the position to look again from, read to the end with
// readThrough, go over the same bytes with readAgain, and only then ask sameBytes. This text is 42
// bytes long, the first 4 of them its opening line.
const std::string text = "2 3\n0010 1000 0011\n1100 0101 0000\n1 1 2 3\n";

// Reads `input` to its end, as a reader of its form would.
std::string readThrough(Input& input)
{
    std::string read;
    char block[7];
    for (std::size_t got = 0; (got = input.read(block, sizeof block)) > 0;)
        read.append(block, got);
    return read;
}

// Asks for 5 bytes at a time where readThrough asks for 7, so the two readings do not share block
// boundaries.
std::string readAgain(InputReplay::Reader& reader)
{
    std::string read;
    char block[5];
    for (std::streamsize got = 0; (got = reader.sgetn(block, sizeof block)) > 0;)
        read.append(block, static_cast<std::size_t>(got));
    return read;
}

void writeAt(const char* path, off_t offset, const std::string& bytes)
{
    // Without O_TRUNC the other bytes stay: one byte written at 5 alters the file in place, and a
    // write at 42 lengthens it.
    const int fd = ::open(path, O_WRONLY);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::pwrite(fd, bytes.data(), bytes.size(), offset), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

TEST(ContentHash, DependsOnTheBytesNotOnThePiecesTheyCameIn)
{
    const std::string bytes = "0010 1000 0011\n1100 0101 0000\n1 1";
    ContentHash whole;
    whole.add(bytes.data(), bytes.size());
    for (std::size_t piece : { 1U, 3U, 7U, 8U, 9U, 20U }) {
        ContentHash pieces;
        // The last piece may be short: pieces of 20 split the 33 bytes into 20 and 13.
        for (std::size_t at = 0; at < bytes.size(); at += piece)
            pieces.add(bytes.data() + at, std::min(piece, bytes.size() - at));
        EXPECT_EQ(pieces.value(), whole.value()) << "pieces of " << piece;
    }
    // Near misses: the last byte changed, two neighbours swapped, one byte fewer, and a zero byte
    // more, so order and length must count.
    for (const std::string& other : { std::string("0010 1000 0011\n1100 0101 0000\n1 2"),
             std::string("0100 1000 0011\n1100 0101 0000\n1 1"), bytes.substr(0, bytes.size() - 1), bytes + '\0' }) {
        ContentHash sum;
        sum.add(other.data(), other.size());
        EXPECT_NE(sum.value(), whole.value()) << other;
    }
}

struct Change {
    const char* name;
    std::function<void(const char* path)> change;
    bool same; // whether the first reading's bytes are all still there
};

TEST(InputReplay, ReadsTheOpenFileAgainAndTellsWhenItChanged)
{
    // The write at offset 5 turns 0010 into 0110 and leaves the size at 42, so comparing sizes
    // would not notice it.
    const Change changes[] = {
        { "left alone", [](const char*) {}, true },
        { "a byte changed in place", [](const char* path) { writeAt(path, 5, "1"); }, false },
        { "cut short", [](const char* path) { ASSERT_EQ(::truncate(path, 10), 0); }, false },
        { "grown past what was read", [](const char* path) { writeAt(path, static_cast<off_t>(text.size()), "9 9\n"); },
            true },
        { "another file renamed over its name",
            [](const char* path) {
                const MazeFile replacement("1 1\n0000\n1 1 1 1\n");
                // The path now names the new file, while the descriptor already open still refers
                // to the old one, whose bytes are intact.
                ASSERT_EQ(std::rename(replacement.path(), path), 0);
            },
            true },
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        const MazeFile file(text);
        Input input;
        std::string problem;
        ASSERT_TRUE(input.open(file.path(), problem)) << problem;
        // Peeking does not consume: these 4 bytes must still appear in both readings.
        ASSERT_EQ(input.peek(4), "2 3\n");
        InputReplay look;
        input.keepForReplay(look);
        ASSERT_EQ(readThrough(input), text);
        EXPECT_TRUE(look.rereads());
        EXPECT_EQ(look.size(), text.size());
        change.change(file.path());
        InputReplay::Reader reader(look);
        const std::string again = readAgain(reader);
        EXPECT_EQ(reader.sameBytes(), change.same);
        // A grown file must still read back as 42 bytes, without the added line.
        if (change.same) {
            EXPECT_EQ(again, text);
        }
    }
}

TEST(InputReplay, LooksAgainFromWhereItWasAskedFor)
{
    const MazeFile file(text);
    Input input;
    std::string problem;
    ASSERT_TRUE(input.open(file.path(), problem)) << problem;
    char skipped[4];
    ASSERT_EQ(input.read(skipped, sizeof skipped), sizeof skipped);
    ASSERT_FALSE(input.peek(1).empty());
    InputReplay look;
    input.keepForReplay(look);
    ASSERT_EQ(readThrough(input), text.substr(4));
    InputReplay::Reader reader(look);
    EXPECT_EQ(readAgain(reader), text.substr(4));
    EXPECT_TRUE(reader.sameBytes());
}

TEST(InputReplay, CopiesAPipeAsItIsRead)
{
    int ends[2] = { -1, -1 };
    ASSERT_EQ(::pipe(ends), 0);
    // The text fits in the pipe's buffer, so this write returns before anyone reads. Closing the
    // write end next lets readThrough reach an end.
    ASSERT_EQ(::write(ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(ends[1]);
    Input input;
    std::string problem;
    ASSERT_TRUE(input.open("/dev/fd/" + std::to_string(ends[0]), problem)) << problem;
    ::close(ends[0]);
    InputReplay look;
    input.keepForReplay(look);
    ASSERT_EQ(readThrough(input), text);
    EXPECT_FALSE(look.rereads());
    InputReplay::Reader reader(look);
    EXPECT_EQ(readAgain(reader), text);
    EXPECT_TRUE(reader.sameBytes());
}

} // namespace
