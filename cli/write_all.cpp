#include "cli/write_all.h"

#include <cerrno>
#include <system_error>
#include <unistd.h>

namespace digitry::cli {

void writeAll(int fileDescriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fileDescriptor, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::system_error(errno, std::generic_category());
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

} // namespace digitry::cli
