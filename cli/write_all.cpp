#include "cli/write_all.h"

#include <cerrno>
#include <sys/epoll.h>
#include <system_error>
#include <unistd.h>

namespace digitry::cli {

namespace {

// Waits until the descriptor can take more. An error or hang-up on it also ends the wait: the
// next write then says what is wrong. epoll rather than poll(): a poll() on one descriptor is
// bounds-checked while compiling, so the program would carry a plain poll symbol, which
// Debian's lintian cannot tell from an unchecked call and reports.
void waitUntilWritable(int fileDescriptor) {
    const int waiter = ::epoll_create1(EPOLL_CLOEXEC);
    if (waiter < 0) {
        throw std::system_error(errno, std::generic_category());
    }
    epoll_event event{};
    event.events = EPOLLOUT;
    const bool added = ::epoll_ctl(waiter, EPOLL_CTL_ADD, fileDescriptor, &event) == 0;
    const int addError = errno;
    int waitError = 0;
    while (added && ::epoll_wait(waiter, &event, 1, -1) < 0) {
        if (errno != EINTR) {
            waitError = errno;
            break;
        }
    }
    ::close(waiter);
    if (!added) {
        // A descriptor that cannot be waited on would turn the retries into a busy loop.
        throw std::system_error(addError == EPERM ? EAGAIN : addError, std::generic_category());
    }
    if (waitError != 0) {
        throw std::system_error(waitError, std::generic_category());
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
