/*
 * Copies the message and compares its last byte unsigned, so a non-ASCII ending gets a period too.
 */
#include "search/error_report_text.h"

namespace digitry {

std::string errorReportText(std::string_view message) {
    std::string text(message);
    if (!text.empty() &&
        static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) {
        text.push_back('.');
    }
    return text;
}

} // namespace digitry
