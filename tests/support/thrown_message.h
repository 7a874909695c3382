#pragma once

#include <exception>
#include <optional>
#include <string>

namespace digitry::testing {

// The message of the `Error` that `action` throws, or nothing when it returns: compare it with
// the message expected, EXPECT_EQ(thrownMessage<std::invalid_argument>([&] { ... }), "..."),
// and a call that throws nothing fails with the message missing. An exception of another type
// leaves the test as an error.
template <typename Error = std::exception, typename Action>
std::optional<std::string> thrownMessage(Action&& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return std::nullopt;
}

} // namespace digitry::testing
