/*
 * Joins prefix, message and following lines into one string for a single writeAll call, and drops
 * the std::system_error of a failed write.
 */
#include "cli/diagnostic.h"

#include "cli/write_all.h"
#include "terminal/terminal_safe_text.h"

#include <string>
#include <system_error>
#include <unistd.h>

namespace digitry::cli {

void tellUser(std::string_view message, std::string_view followingLines) {
    try {
        writeAll(STDERR_FILENO, "digitry-solve: " + terminal::terminalSafe(message) + '\n' +
                                    std::string(followingLines));
    } catch (const std::system_error&) {
    }
}

} // namespace digitry::cli
