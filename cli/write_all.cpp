#include "cli/write_all.h"

#include <cerrno>
#include <poll.h>
#include <system_error>
#include <unistd.h>

namespace digitry::cli {

namespace {

// Waits until the descriptor can take more. An error or hang-up on it also ends the wait: the
// next write then says what is wrong.
void waitUntilWritable(int fileDescriptor) {
    pollfd descriptor{.fd = fileDescriptor, .events = POLLOUT, .revents = 0};
    while (::poll(&descriptor, 1, -1) < 0) {
        if (errno != EINTR) {
            throw std::system_error(errno, std::generic_category());
        }
    }
}

} // namespace

void writeAll(int fileDescriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fileDescriptor, text.data(), text.size());
        if (written < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                waitUntilWritable(fileDescriptor);
            } else if (errno != EINTR) {
                throw std::system_error(errno, std::generic_category());
            }
            continue;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

} // namespace digitry::cli
