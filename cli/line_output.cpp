#include "cli/line_output.h"

#include "cli/write_all.h"

#include <cstddef>
#include <unistd.h>

namespace digitry::cli {

namespace {

// Large enough that the system calls cost little beside building the lines, small enough that
// a reader such as head sees the first lines soon.
constexpr std::size_t kBufferSize = std::size_t{64} * 1024;

} // namespace

LineOutput::LineOutput(int fileDescriptor, bool lineByLine)
    : fileDescriptor_(fileDescriptor)
    , lineByLine_(lineByLine) {
    buffer_.reserve(kBufferSize);
}

void LineOutput::writeLine(std::string_view text) {
    buffer_.append(text).push_back('\n');
    if (lineByLine_ || buffer_.size() >= kBufferSize) {
        flush();
    }
}

void LineOutput::writeLines(std::string_view lines) {
    if (lineByLine_) {
        while (!lines.empty()) {
            const std::size_t end = lines.find('\n');
            const std::size_t length = end == std::string_view::npos ? lines.size() : end + 1;
            writeAll(fileDescriptor_, lines.substr(0, length));
            lines.remove_prefix(length);
        }
        return;
    }
    if (buffer_.size() + lines.size() > kBufferSize) {
        flush();
    }
    if (lines.size() >= kBufferSize) {
        writeAll(fileDescriptor_, lines);
        return;
    }
    buffer_.append(lines);
}

void LineOutput::flush() {
    if (buffer_.empty()) {
        return;
    }
    try {
        writeAll(fileDescriptor_, buffer_);
    } catch (...) {
        buffer_.clear(); // what could not be written is not tried again on the way out
        throw;
    }
    buffer_.clear();
}

bool LineOutput::standardOutputIsTerminal() {
    return ::isatty(STDOUT_FILENO) == 1;
}

} // namespace digitry::cli
