// Where the lines are when: a terminal sees each line at once, a pipe sees them in blocks and
// all of them after the last flush.
#include "cli/line_output.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace digitry::cli {
namespace {

class LineOutputOnAPipe : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(::pipe(ends_), 0);
        // Reads say what is there without waiting; writes never wait for a reader.
        ASSERT_EQ(::fcntl(ends_[0], F_SETFL, O_NONBLOCK), 0);
        ASSERT_GE(::fcntl(ends_[1], F_SETPIPE_SZ, 1 << 20), 1 << 20);
    }
    void TearDown() override {
        ::close(ends_[0]);
        ::close(ends_[1]);
    }
    // Everything the other end can read now.
    std::string readable() {
        std::string text;
        char chunk[4096];
        for (ssize_t n = 0; (n = ::read(ends_[0], chunk, sizeof chunk)) > 0;) {
            text.append(chunk, static_cast<std::size_t>(n));
        }
        return text;
    }
    int writeEnd() const { return ends_[1]; }

private:
    int ends_[2] = {-1, -1};
};

TEST_F(LineOutputOnAPipe, LineByLineWritesEachLineAtOnce) {
    LineOutput output(writeEnd(), true);
    output.writeLine("99/99+9 = 10");
    EXPECT_EQ(readable(), "99/99+9 = 10\n");
    output.writeLine("");
    EXPECT_EQ(readable(), "\n");
}

TEST_F(LineOutputOnAPipe, BufferedWritesOnlyWhenFullOrFlushed) {
    LineOutput output(writeEnd(), false);
    output.writeLine("99/99+9 = 10");
    EXPECT_EQ(readable(), "");
    output.flush();
    EXPECT_EQ(readable(), "99/99+9 = 10\n");
    output.flush();
    EXPECT_EQ(readable(), "");

    // A block of lines goes out on its own once the buffer is full.
    const std::string line(99, '1');
    std::string written;
    while (written.size() < 64 * 1024) {
        output.writeLine(line);
        written += line + '\n';
    }
    const std::string block = readable();
    EXPECT_GE(block.size(), 64U * 1024U);
    output.flush();
    EXPECT_EQ(block + readable(), written);
}

TEST_F(LineOutputOnAPipe, LinesJoinTheBufferInOrder) {
    LineOutput output(writeEnd(), false);
    output.writeLine("first");
    output.writeLines("-22 1\n-5 1\n");
    EXPECT_EQ(readable(), "");
    // A block larger than the buffer goes out at once, after what the buffer held.
    std::string block;
    while (block.size() < 64 * 1024) {
        block += "2147483647 123456\n";
    }
    output.writeLines(block);
    EXPECT_EQ(readable(), "first\n-22 1\n-5 1\n" + block);
    output.writeLines("123 1\n");
    output.flush();
    EXPECT_EQ(readable(), "123 1\n");
}

} // namespace
} // namespace digitry::cli
