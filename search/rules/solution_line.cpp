/*
 * Builds one solution line in a single pass over the characters, then adds the target text.
 */
#include "search/rules/solution_line.h"

#include <cstddef>

namespace digitry {

std::string solutionLine(std::span<const std::string_view> characters,
                         std::span<const OperatorCode> codes, std::string_view targetText) {
    constexpr std::string_view kEquals = " = ";
    std::string line;
    line.reserve(characters.size() * 2 + kEquals.size() + targetText.size());
    for (std::size_t p = 0; p < characters.size(); ++p) {
        // Gap p - 1 lies before character p, so codes needs at least characters.size() - 1
        // entries.
        if (p > 0) {
            line.append(operatorSymbol(codes[p - 1]));
        }
        line.append(characters[p]);
    }
    line.append(kEquals).append(targetText);
    return line;
}

} // namespace digitry
