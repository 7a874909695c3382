#pragma once

#include "random_inputs.h"
#include "searchers.h"

#include <random>

namespace digitry::bench {

// One small change: a digit replaced, or a new target, either the value of a random assignment
// (which the text surely reaches) or a nearby value or any one at all.
inline Input mutated(const Input& input, std::mt19937& random) {
    Input next = input;
    switch (std::uniform_int_distribution<int>(0, 4)(random)) {
    case 0:
    case 1: {
        const auto at =
            std::uniform_int_distribution<std::size_t>(0, next.digits.size() - 1)(random);
        next.digits[at] = static_cast<char>('0' + std::uniform_int_distribution<int>(0, 9)(random));
        break;
    }
    case 2:
        next.target = testing::valueOfRandomAssignment(next.digits, random);
        break;
    case 3:
        next.target = static_cast<std::int32_t>(
            static_cast<std::uint32_t>(next.target) +
            static_cast<std::uint32_t>(std::uniform_int_distribution<int>(-64, 64)(random)));
        break;
    default:
        next.target = static_cast<std::int32_t>(random());
        break;
    }
    return next;
}

} // namespace digitry::bench
