// What reaches the reader at the other end of standard output, watched from that end: a
// terminal gets each line by itself, a pipe gets blocks, and every byte arrives however the
// reader and the descriptor behave (a slow reader, a writer stopped and continued, a
// non-blocking descriptor).
#include "named_case.h"
#include "run_program.h"
#include "skip_or_fail.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace digitry {
namespace {

using testing::PrintTo; // rows print as their names in failure messages

const std::string kProgram = DIGITRY_SOLVE_PATH;

// 7 599 lines, 245 757 bytes, written in a few milliseconds: a terminal gets thousands of
// writes, a pipe four.
const std::vector<std::string> kSparseSolutions = {"--limit", "0", "1000000", "99999999999999"};
// 18 134 lines, 146 723 bytes: the values that nine digits reach, with their counts.
const std::vector<std::string> kManyValues = {"--values", "123456789"};
constexpr std::size_t kManyValuesLines = 18134;
constexpr std::size_t kManyValuesBytes = 146723;
// 216 313 lines, about 2 MB: the values of twelve digits.
const std::vector<std::string> kValuesOfTwelveDigits = {"--values", "123456789012"};
// 73 474 lines, about 2 MB: many times what a pipe holds.
const std::vector<std::string> kTwoMegabytes = {"--limit", "0", "0", "1234567890123"};

std::size_t lineCount(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// A descriptor the test owns.
class Descriptor {
public:
    explicit Descriptor(int fd = -1)
        : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    void reset(int fd = -1) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = fd;
    }

private:
    int fd_;
};

// Both ends of a pipe, closed on exec so that only the ends given to the program reach it.
struct Pipe {
    Descriptor read;
    Descriptor write;
    Pipe() {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) == 0) {
            read.reset(ends[0]);
            write.reset(ends[1]);
        }
    }
};

// A pseudo-terminal in raw mode, so that what the program writes arrives unchanged (no line
// end becomes CR LF).
struct Terminal {
    Descriptor controller;
    Descriptor device;
    Terminal() {
        int controllerFd = -1;
        int deviceFd = -1;
        termios raw{};
        ::cfmakeraw(&raw);
        if (::openpty(&controllerFd, &deviceFd, nullptr, &raw, nullptr) == 0) {
            ::fcntl(controllerFd, F_SETFD, FD_CLOEXEC);
            ::fcntl(deviceFd, F_SETFD, FD_CLOEXEC);
            controller.reset(controllerFd);
            device.reset(deviceFd);
        }
    }
};

// A file for standard error that nobody else sees, read back at the end.
struct ErrorFile {
    Descriptor file{::open("/tmp", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600)};
    std::string text() const {
        std::string all;
        char chunk[4096];
        for (off_t at = 0;;) {
            const ssize_t n = ::pread(file.get(), chunk, sizeof chunk, at);
            if (n <= 0) {
                return all;
            }
            all.append(chunk, static_cast<std::size_t>(n));
            at += n;
        }
    }
};

// Reads until the writers have gone: end of file on a pipe, EIO on a terminal's controller.
std::string readToEnd(int fd) {
    std::string all;
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n > 0) {
            all.append(chunk, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            return all;
        }
    }
}

// How many write calls the ended but not yet collected process made, as the kernel counted
// them; -1 where the kernel keeps no such count.
long writeCallsOf(pid_t pid) {
    siginfo_t info{};
    ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT);
    std::ifstream io("/proc/" + std::to_string(pid) + "/io");
    std::string key;
    long value = 0;
    while (io >> key >> value) {
        if (key == "syscw:") {
            return value;
        }
    }
    return -1;
}

// The write calls that are not the program's own lines: what its run-time library writes, at
// exit most of all (a coverage build's gcov writes its counters then, one file per object, some
// 80 calls). Measured on the same program printing its version into /dev/null, which is one
// write of its own; -1 where the kernel keeps no count.
long runTimeWrites() {
    static const long writes = [] {
        Descriptor null(::open("/dev/null", O_RDWR | O_CLOEXEC));
        const pid_t pid =
            testing::startProgram(kProgram, {"--version"}, {null.get(), null.get(), null.get()});
        const long calls = writeCallsOf(pid);
        EXPECT_EQ(testing::waitForExit(pid), 0);
        return calls < 0 ? -1 : calls - 1;
    }();
    return writes;
}

enum class Stream { Terminal, Pipe, Null };

struct Reader {
    std::string name;
    Stream in;
    Stream out;
    std::vector<std::string> arguments = kSparseSolutions;
    std::size_t lines = 7599;
    std::size_t bytes = 245757;
};

class OutputOn : public ::testing::TestWithParam<Reader> {};

TEST_P(OutputOn, TerminalGetsEachLineByItselfAndPipeGetsBlocks) {
    // The terminal test must ask standard output, whatever standard input is.
    Terminal terminal;
    Pipe pipe;
    ErrorFile errors;
    Descriptor null(::open("/dev/null", O_RDWR | O_CLOEXEC));
    ASSERT_GE(terminal.controller.get(), 0);
    ASSERT_GE(pipe.read.get(), 0);
    ASSERT_GE(errors.file.get(), 0);
    const auto descriptorOf = [&](Stream stream) {
        switch (stream) {
        case Stream::Terminal:
            return terminal.device.get();
        case Stream::Pipe:
            return pipe.write.get();
        case Stream::Null:
            break;
        }
        return null.get();
    };
    const Reader& reader = GetParam();
    const pid_t pid = testing::startProgram(
        kProgram, reader.arguments,
        {descriptorOf(reader.in), descriptorOf(reader.out), errors.file.get()});
    terminal.device.reset();
    pipe.write.reset();

    const std::string out =
        readToEnd(reader.out == Stream::Terminal ? terminal.controller.get() : pipe.read.get());
    const long writes = writeCallsOf(pid);
    EXPECT_EQ(testing::waitForExit(pid), 0);
    EXPECT_EQ(errors.text(), "");
    const std::size_t lines = lineCount(out);
    EXPECT_EQ(lines, reader.lines);
    EXPECT_EQ(out.size(), reader.bytes);
    const long others = runTimeWrites();
    if (writes < 0 || others < 0) {
        DIGITRY_GTEST_SKIP_OR_FAIL("this kernel does not count write calls in /proc/PID/io");
    }
    // The run-time library's writes as measured, and a few more: what it writes at exit grows a
    // little with what ran (gcov writes counters of code that never ran in fewer bytes).
    const auto otherWrites = static_cast<std::size_t>(others) + 10;
    const auto writeCalls = static_cast<std::size_t>(writes);
    if (reader.out == Stream::Terminal) {
        EXPECT_GE(writeCalls, lines) << "one write for each line";
        EXPECT_LE(writeCalls, lines + otherWrites) << "one write for each line";
    } else {
        EXPECT_LE(writeCalls, out.size() / 65536 + 1 + otherWrites) << "blocks of 64 KiB";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Readers, OutputOn,
    ::testing::Values(Reader{"Terminal", Stream::Null, Stream::Terminal},
                      Reader{"TerminalWithTerminalInput", Stream::Terminal, Stream::Terminal},
                      Reader{"Pipe", Stream::Null, Stream::Pipe},
                      Reader{"PipeWithTerminalInput", Stream::Terminal, Stream::Pipe},
                      Reader{"ValuesOnTerminal", Stream::Null, Stream::Terminal, kManyValues,
                             kManyValuesLines, kManyValuesBytes},
                      Reader{"ValuesIntoPipe", Stream::Null, Stream::Pipe, kManyValues,
                             kManyValuesLines, kManyValuesBytes}),
    testing::RowName{});

// What the program writes into a file, where no write stops short: what every reader must get.
std::string writtenIntoAFile(const std::vector<std::string>& arguments) {
    const testing::ProgramResult result = testing::runProgram(kProgram, arguments);
    EXPECT_EQ(result.exitCode, 0);
    return result.out;
}

TEST(OutputToASlowReader, GetsEveryByteWhileTheWriterIsStoppedAndContinued) {
    // A writer stopped (Ctrl-Z, then fg) while it waits for a full pipe comes back from the
    // write with only part of the block written; the rest must follow. A pipe of one page keeps
    // the writer waiting inside its writes, so that most stops cut one short.
    const std::string expected = writtenIntoAFile(kTwoMegabytes);
    Pipe pipe;
    ErrorFile errors;
    Descriptor null(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    ASSERT_GE(::fcntl(pipe.write.get(), F_SETPIPE_SZ, 4096), 4096);
    const pid_t pid = testing::startProgram(kProgram, kTwoMegabytes,
                                            {null.get(), pipe.write.get(), errors.file.get()});
    pipe.write.reset();

    std::string out;
    int stops = 0;
    bool ended = false;
    char chunk[4096];
    for (ssize_t n = 0; (n = ::read(pipe.read.get(), chunk, sizeof chunk)) != 0;) {
        if (n < 0) {
            ASSERT_EQ(errno, EINTR);
            continue;
        }
        out.append(chunk, static_cast<std::size_t>(n));
        if (ended || stops == 300) {
            continue;
        }
        ::kill(pid, SIGSTOP);
        siginfo_t info{};
        // Until it has stopped, or ended; either way it stays to be collected.
        ::waitid(P_PID, static_cast<id_t>(pid), &info, WSTOPPED | WEXITED | WNOWAIT);
        if (info.si_code == CLD_STOPPED) {
            ::kill(pid, SIGCONT);
            ++stops;
        } else {
            ended = true;
        }
    }
    const long writes = writeCallsOf(pid);
    EXPECT_EQ(testing::waitForExit(pid), 0);
    EXPECT_EQ(errors.text(), "");
    EXPECT_GE(stops, 100);
    ASSERT_EQ(out.size(), expected.size()) << "after " << stops << " stops";
    EXPECT_TRUE(out == expected);
    // Each write cut short is followed by one for its rest: the stops did cut writes.
    const long blocks = static_cast<long>(expected.size() / 65536 + 1);
    if (writes >= 0) {
        EXPECT_GT(writes, blocks + 20) << stops << " stops";
    }
}

struct NonBlocking {
    std::string name;
    Stream out;
    std::vector<std::string> arguments;
};

class OutputToANonBlocking : public ::testing::TestWithParam<NonBlocking> {};

TEST_P(OutputToANonBlocking, ReaderGetsEveryByte) {
    // Some parents leave O_NONBLOCK on a pipe or terminal they share; once it is full, a write
    // is refused with EAGAIN instead of waiting for the reader.
    const NonBlocking& row = GetParam();
    const std::string expected = writtenIntoAFile(row.arguments);
    Terminal terminal;
    Pipe pipe;
    ErrorFile errors;
    Descriptor null(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    const bool onTerminal = row.out == Stream::Terminal;
    const int out = onTerminal ? terminal.device.get() : pipe.write.get();
    ASSERT_GE(out, 0);
    ASSERT_EQ(::fcntl(out, F_SETFL, O_NONBLOCK), 0);
    const pid_t pid =
        testing::startProgram(kProgram, row.arguments, {null.get(), out, errors.file.get()});
    terminal.device.reset();
    pipe.write.reset();

    std::string received;
    char chunk[4096];
    const int in = onTerminal ? terminal.controller.get() : pipe.read.get();
    // Until end of file on a pipe, EIO on a terminal once the program has closed it.
    for (ssize_t n = 0; (n = ::read(in, chunk, sizeof chunk)) != 0;) {
        if (n < 0) {
            ASSERT_TRUE(errno == EINTR || (onTerminal && errno == EIO)) << errno;
            if (errno == EIO) {
                break;
            }
            continue;
        }
        received.append(chunk, static_cast<std::size_t>(n));
        // Slower than the writer, so that it finds the pipe or terminal full again and again.
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    const long writes = writeCallsOf(pid);
    EXPECT_EQ(testing::waitForExit(pid), 0);
    EXPECT_EQ(errors.text(), "");
    ASSERT_EQ(received.size(), expected.size());
    EXPECT_TRUE(received == expected);
    if (writes < 0) {
        DIGITRY_GTEST_SKIP_OR_FAIL("this kernel does not count write calls in /proc/PID/io");
    }
    // Waiting for room, the writer is refused once for each time the pipe is full and then
    // writes at least the page the reader freed: about two calls a page. One that tries again
    // at once is refused a thousand times as often while the reader dawdles. (A terminal takes
    // a line per write, and has no page to count by.)
    if (!onTerminal) {
        const auto pages = static_cast<long>(expected.size() / 4096);
        EXPECT_LE(writes, 4 * pages + 100) << "write calls for " << pages << " pages";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, OutputToANonBlocking,
    ::testing::Values(NonBlocking{"Pipe", Stream::Pipe, kTwoMegabytes},
                      NonBlocking{"Terminal", Stream::Terminal, kSparseSolutions},
                      NonBlocking{"ValuesIntoPipe", Stream::Pipe, kValuesOfTwelveDigits}),
    testing::RowName{});

} // namespace
} // namespace digitry
