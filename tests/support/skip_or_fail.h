#pragma once

// A test that finds something it needs missing here (a font, a style, a kernel's counter, a
// display) skips elsewhere, as in a packager's build or an unpacked source release; on the
// project's own machine, which scripts/packages.sh sets up, nothing may be missing, and a skip
// would hide a fault (a probe that looks in the wrong place passes as a skip): the test presets
// that scripts/test and CI run set DIGITRY_EVERYTHING_INSTALLED, and there it fails instead,
// naming what is missing. The same switch as tests/skip_or_fail.sh's.

#include <cstdlib>

namespace digitry::testing {

inline bool everythingInstalled() {
    const char* set = std::getenv("DIGITRY_EVERYTHING_INSTALLED");
    return set != nullptr && *set != '\0';
}

inline constexpr const char* kNothingMayBeMissing =
    " (DIGITRY_EVERYTHING_INSTALLED is set: nothing may be missing here)";

} // namespace digitry::testing

// In a Qt Test function; `why` a QString.
#define DIGITRY_QSKIP_OR_FAIL(why)                                                                 \
    do {                                                                                           \
        if (::digitry::testing::everythingInstalled()) {                                           \
            QFAIL(qPrintable((why) +                                                               \
                             QString::fromLatin1(::digitry::testing::kNothingMayBeMissing)));      \
        }                                                                                          \
        QSKIP(qPrintable(why));                                                                    \
    } while (false)

// In a GoogleTest test; `why` anything a test's message takes.
#define DIGITRY_GTEST_SKIP_OR_FAIL(why)                                                            \
    do {                                                                                           \
        if (::digitry::testing::everythingInstalled()) {                                           \
            FAIL() << (why) << ::digitry::testing::kNothingMayBeMissing;                           \
        }                                                                                          \
        GTEST_SKIP() << (why);                                                                     \
    } while (false)
