#pragma once
// The full-length rows, 13 and 14 digits, where the first-term splits of the longest suffixes,
// over the answers of the shorter ones, and the subtree table under pressure come into play;
// each with the count and digest (testing::TranscriptDigest) of every line the plain walk
// finds for it with no limit. The plain walk takes up to a minute a row, so it is run once, not
// on every test run. After adding a row (any figures will do) or changing how lines are
// written, rebuild and remake the figures, all rows at once, in place:
//     build/ci/tests/remake_transcript_digests tests/search/full_length_digests.h
#include <cstdint>

namespace digitry::testing {

struct StoredDigestRow {
    const char* name;
    const char* digits;
    std::int32_t target;
    std::uint64_t lines;
    std::uint64_t hash;
};

// One row a line, as remake_transcript_digests reads and writes them.
// clang-format off
inline constexpr StoredDigestRow kFullLengthRows[] = {
    {"AscendingToZero", "12345678901234", 0, 266515, 0x6bebb7a482d9e0a0ULL},
    {"AscendingToNines", "12345678901234", 999999999, 0, 0xcbf29ce484222325ULL},
    {"AscendingThirteen", "1234567890123", -45, 40337, 0x2ce525de418ab474ULL},
    {"Nines", "99999999999999", 999999999, 0, 0xcbf29ce484222325ULL},
    {"Ones", "11111111111111", 1111111, 16233, 0xc6c61ad1f3b70b8dULL},
    {"SevensThirteen", "7777777777777", 49, 152904, 0x716c07c89f889992ULL},
    {"ZerosWithoutSolution", "00000000000000", 1, 0, 0xcbf29ce484222325ULL},
    {"ZerosInside", "10203040506070", 100, 233108, 0xd2e04d4125fc06f1ULL},
    {"ZerosInsideThirteen", "1020304050607", 777, 579, 0xf2a396c23e332afULL},
    {"DigitsOfPi", "31415926535897", 314159, 89, 0xe0ad5ae367cecc2dULL},
    {"SlowWithoutSolution", "63988422121243", -973407309, 0, 0xcbf29ce484222325ULL},
    {"HundredthLineComesLate", "47447477777447", 20135, 116, 0x5b786eac030922deULL},
    // Even digits everywhere: the longest first terms are too many to keep, and a product's
    // preimages lead back to quotients of terms not kept either.
    {"EvenDigitsBackwards", "88114862243882", 524288, 20, 0x20700616d9ab9013ULL},
    // Random texts (std::mt19937 seeded 1314), each target the value of a random assignment,
    // drawn away from 0, where a text can have millions of lines; named after their digits and
    // target so that a failing row can be rerun by hand.
    {"Digits69878202905541To7071", "69878202905541", 7071, 2958, 0xe266df4590b3eef0ULL},
    {"Digits51978714711699To24223", "51978714711699", 24223, 102, 0x92abc82151edb69aULL},
    {"Digits83635895673818To1146", "83635895673818", 1146, 8568, 0x9cf6ab57e1a2cef5ULL},
    {"Digits80336274221476To1562", "80336274221476", 1562, 9897, 0x62305b4b57d4b9acULL},
    {"Digits64251420279851To26848", "64251420279851", 26848, 239, 0x927139a8ae0aee96ULL},
    {"Digits28479504180792To2126", "28479504180792", 2126, 4185, 0xad23808f8de56defULL},
    {"Digits5205440244767ToMinus304", "5205440244767", -304, 17910, 0x6c1f4f8f3548f4f5ULL},
    {"Digits3792090267322To789", "3792090267322", 789, 6299, 0x9b9d0d12455a7ac3ULL},
    {"Digits7999088897134ToMinus1882", "7999088897134", -1882, 612, 0xa91adcbef58acd9eULL},
    {"Digits7040855888344To281", "7040855888344", 281, 19544, 0x398d6acce22017a9ULL},
};
// clang-format on

} // namespace digitry::testing
