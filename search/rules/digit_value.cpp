#include "search/rules/digit_value.h"

#include "search/rules/integer_conversion.h"

namespace digitry {

int digitValue(std::string_view character) {
    // A single character converts to an integer only when it is a decimal digit; everything
    // else (a blank, a sign, a hexadecimal prefix on its own) fails the same way.
    return toInteger(character);
}

} // namespace digitry
