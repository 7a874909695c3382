#pragma once

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>

namespace digitry::testing {

// A row of a test table, named after the case it holds; the name labels the test and is what
// GoogleTest prints for the row instead of its bytes.
struct NamedCase {
    std::string name;
};

template <std::derived_from<NamedCase> Row> void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

struct RowName {
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return info.param.name;
    }
};

} // namespace digitry::testing
