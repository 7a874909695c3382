#pragma once

#include <string_view>

namespace digitry::cli {

// Writes all of text to the file descriptor straight away, with no buffer in between, so that a
// reader at the other end of a pipe sees each line as soon as it is found. Throws
// std::system_error when the write fails (std::errc::broken_pipe once the reader has gone).
void writeAll(int fileDescriptor, std::string_view text);

} // namespace digitry::cli
