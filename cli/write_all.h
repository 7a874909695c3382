#pragma once

#include <string_view>

namespace digitry::cli {

// Writes all of text to the file descriptor before it returns, however the descriptor is set
// up: a write that takes only part of the text (a reader that is slow, a writer stopped and
// continued) goes on with the rest, one interrupted by a signal is tried again, and on a
// non-blocking descriptor (which a parent process may have left on a shared pipe or terminal)
// it waits with poll() until the descriptor takes more. Any buffering is the caller's:
// LineOutput gathers lines into blocks. Throws std::system_error when the write fails
// (std::errc::broken_pipe once the reader has gone).
void writeAll(int fileDescriptor, std::string_view text);

} // namespace digitry::cli
