#pragma once

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>

namespace digitry::testing {

// A row of a test table, named after the case it holds: its first member is `std::string
// name`, so rows read as {.name = "Version", .args = {"--version"}, ...}. The name labels the
// test (RowName) and is what GoogleTest prints for the row instead of its bytes, once a test file
// says `using testing::PrintTo;` in the namespace of its rows.
template <typename Row>
concept NamedRow = requires(const Row& row) {
    { row.name } -> std::convertible_to<std::string>;
};

template <NamedRow Row> void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

struct RowName {
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return info.param.name;
    }
};

} // namespace digitry::testing
