// The engine's parts, each against brute force at small sizes: every chain of a term, every
// assignment of a suffix, evaluated one by one by the literal reference (evaluateAssignment). A
// part that says "no" wrongly makes the search skip lines; one that says "yes" wrongly, or
// counts wrongly, makes a count wrong or the walk go where no line is. The differential tests
// check the whole; these say which part is at fault, and reach paths (backward answers through
// several levels, INT_MIN, whole levels) that a search reaches only now and then.
#include "named_case.h"
#include "search/engine/live_sets.h"
#include "search/engine/search_tables.h"
#include "search/engine/suffix_sets.h"
#include "search/engine/suffix_tails.h"
#include "search/reference/literal_search.h"
#include "search/rules/digit_text.h"
#include "search/rules/exact_divisor.h"
#include "search/terms/term_tables.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace digitry::detail {
namespace {

using testing::PrintTo; // rows print as their names in failure messages
using Ways = std::map<Word, std::uint64_t>;

OperatorCode codeOf(Sign sign) {
    return sign == Sign::Plus ? OperatorCode::Add : OperatorCode::Subtract;
}

// The value of `digits` from `start` to `end` under `codes` (one per gap between them), the
// first number under `sign`: "0+..." or "0-..." to the literal reference.
std::optional<Word> valueOf(const std::string& digits, std::size_t start, std::size_t end,
                            Sign sign, const std::vector<OperatorCode>& codes) {
    std::vector<OperatorCode> all{codeOf(sign)};
    all.insert(all.end(), codes.begin(), codes.end());
    const std::optional<std::int32_t> value =
        reference::evaluateAssignment("0" + digits.substr(start, end - start), all);
    return value ? std::optional<Word>(toWord(*value)) : std::nullopt;
}

// Every assignment of the gaps from `start` to `end`, as codes, by increasing number.
template <typename F>
void forEachAssignment(std::size_t start, std::size_t end, const std::vector<OperatorCode>& allowed,
                       F f) {
    const std::size_t gaps = end - start - 1;
    std::uint64_t count = 1;
    for (std::size_t g = 0; g < gaps; ++g) {
        count *= allowed.size();
    }
    std::vector<OperatorCode> codes(gaps);
    for (std::uint64_t number = 0; number < count; ++number) {
        std::uint64_t rest = number;
        for (std::size_t g = gaps; g-- > 0;) {
            codes[g] = allowed[rest % allowed.size()];
            rest /= allowed.size();
        }
        f(codes);
    }
}

const std::vector<OperatorCode> kChainCodes = {OperatorCode::Join, OperatorCode::Multiply,
                                               OperatorCode::Divide};
const std::vector<OperatorCode> kAllCodes = {OperatorCode::Join, OperatorCode::Add,
                                             OperatorCode::Subtract, OperatorCode::Multiply,
                                             OperatorCode::Divide};

Ways chainWays(const std::string& digits, std::size_t start, std::size_t end, Sign sign) {
    Ways ways;
    forEachAssignment(start, end, kChainCodes, [&](const std::vector<OperatorCode>& codes) {
        if (const std::optional<Word> v = valueOf(digits, start, end, sign, codes)) {
            ++ways[*v];
        }
    });
    return ways;
}

Ways suffixWays(const std::string& digits, std::size_t start, Sign sign) {
    Ways ways;
    forEachAssignment(start, digits.size(), kAllCodes, [&](const std::vector<OperatorCode>& codes) {
        if (const std::optional<Word> v = valueOf(digits, start, digits.size(), sign, codes)) {
            ++ways[*v];
        }
    });
    return ways;
}

// Values to ask about: each one that is there, and a neighbour that may not be.
std::vector<Word> probesOf(const Ways& ways) {
    std::vector<Word> probes;
    for (const auto& [value, count] : ways) {
        probes.push_back(value);
        probes.push_back(value + 1U);
        probes.push_back(value * 3U + 7U);
    }
    probes.push_back(0x80000000U);
    return probes;
}

std::uint64_t waysIn(const Ways& ways, Word value) {
    const auto it = ways.find(value);
    return it == ways.end() ? 0 : it->second;
}

// Texts with joined numbers that wrap, INT_MIN as a number and as a product (so that the minus
// tables are not the plus ones negated), zeros that make quotients 0 / 0, and many factors of two.
const std::vector<std::string> kTexts = {
    "7",          "00",          "90",         "984",       "2020",       "44884",
    "10203",      "99999",       "7475747",    "480480",    "12345678",   "88888888",
    "2147483648", "21474836482", "1073741822", "655366553", "4294967306",
};

class TermTablesOf : public ::testing::TestWithParam<std::string> {};

// Every level, built or answered backwards with up to all of the levels past the first left,
// has each chain value with its ways, and no other.
TEST_P(TermTablesOf, HaveEveryChainValueWithItsWays) {
    const std::string& text = GetParam();
    const std::vector<Word> digits = DigitText(text).values();
    const std::size_t length = digits.size();
    for (std::size_t start = 0; start < length; ++start) {
        for (std::size_t last = start + 1; last <= length; ++last) {
            TermTables presence(digits, TermTables::Kept::Presence);
            TermTables ways(digits, TermTables::Kept::Ways);
            presence.build(start, last, length);
            ways.build(start, last, length);
            for (const Sign sign : kSigns) {
                for (std::size_t end = start + 1; end <= length; ++end) {
                    const Ways expected = chainWays(text, start, end, sign);
                    for (const Word v : probesOf(expected)) {
                        const std::uint64_t n = waysIn(expected, v);
                        ASSERT_EQ(ways.ways(start, sign, end, v), n)
                            << text << " start " << start << " built to " << last << " end " << end
                            << " sign " << static_cast<int>(sign) << " value " << v;
                        ASSERT_EQ(presence.has(start, sign, end, v), n != 0)
                            << text << " start " << start << " built to " << last << " end " << end
                            << " sign " << static_cast<int>(sign) << " value " << v;
                    }
                    if (end <= ways.lastBuilt(start)) {
                        std::set<Word> listed;
                        ways.level(start, sign, end).forEach([&](Word v) {
                            EXPECT_TRUE(listed.insert(v).second) << "listed twice: " << v;
                        });
                        EXPECT_EQ(listed.size(), expected.size()) << text << " end " << end;
                    }
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, TermTablesOf, ::testing::ValuesIn(kTexts));

// The texts whose every suffix a brute force lists in well under a second.
std::vector<std::string> shortTexts() {
    std::vector<std::string> texts;
    for (const std::string& text : kTexts) {
        if (text.size() <= 9) {
            texts.push_back(text);
        }
    }
    return texts;
}

// A level left unbuilt is answered backwards, and built once asking it costs more than building:
// it must answer alike before and after.
TEST(TermTables, BuildTheNextLevelOnceAskingCostsMore) {
    const std::string text = "8888888888";
    const std::vector<Word> digits = DigitText(text).values();
    TermTables terms(digits, TermTables::Kept::Presence);
    terms.build(0, 3, digits.size());
    const Ways expected = chainWays(text, 0, digits.size(), Sign::Plus);
    for (int round = 0; round < 40; ++round) {
        for (const Word v : probesOf(expected)) {
            ASSERT_EQ(terms.has(0, Sign::Plus, digits.size(), v), waysIn(expected, v) != 0);
        }
    }
    EXPECT_GT(terms.lastBuilt(0), 3U);
}

class SuffixSetsOf : public ::testing::TestWithParam<std::string> {};

TEST_P(SuffixSetsOf, HaveEveryValueOfEveryShortSuffix) {
    const std::string& text = GetParam();
    const std::vector<Word> digits = DigitText(text).values();
    TermTables forSigns(digits, TermTables::Kept::Presence);
    TermTables forWays(digits, TermTables::Kept::Ways);
    const SuffixSets signs(forSigns, digits.size(), SuffixSets::Kept::Signs);
    const SuffixSets ways(forWays, digits.size(), SuffixSets::Kept::Ways);
    for (std::size_t start = 1; start < digits.size(); ++start) {
        ASSERT_TRUE(signs.isTabled(start));
        const Ways plus = suffixWays(text, start, Sign::Plus);
        const Ways minus = suffixWays(text, start, Sign::Minus);
        Ways either = plus;
        for (const auto& [v, n] : minus) {
            either[v] += n;
        }
        EXPECT_EQ(signs.signs(start).size(), either.size()) << text << " from " << start;
        for (const Word v : probesOf(either)) {
            const std::uint32_t bits =
                (waysIn(plus, v) != 0 ? 1U : 0U) | (waysIn(minus, v) != 0 ? 2U : 0U);
            EXPECT_EQ(signs.signs(start).get(v), bits) << text << " from " << start << " " << v;
            EXPECT_EQ(ways.ways(start, Sign::Plus).get(v), waysIn(plus, v));
            EXPECT_EQ(ways.ways(start, Sign::Minus).get(v), waysIn(minus, v));
            EXPECT_EQ(ways.waysEither(start).get(v), waysIn(either, v));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, SuffixSetsOf, ::testing::ValuesIn(shortTexts()));

// The long suffixes' questions, with tables of one and of three digits so that most suffixes
// are long, and with every level built or several left: yes or no, and how many ways, as every
// assignment of the suffix says; start 0 with its plus sign is the whole text.
struct QuestionCase {
    std::string name;
    EngineTuning tuning;
};

class SuffixQuestions : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(SuffixQuestions, AnswerAsEveryAssignmentOfTheSuffix) {
    for (const std::string& text : shortTexts()) {
        const std::vector<Word> digits = DigitText(text).values();
        SearchTables yesOrNo(digits, GetParam().tuning, SuffixSets::Kept::Signs);
        SearchTables counting(digits, GetParam().tuning, SuffixSets::Kept::Ways);
        for (std::size_t start = 0; start < digits.size(); ++start) {
            for (const Sign sign : kSigns) {
                if (start == 0 && sign == Sign::Minus) {
                    continue; // the first term is never negated
                }
                const Ways expected = suffixWays(text, start, sign);
                for (const Word v : probesOf(expected)) {
                    const std::uint64_t n = waysIn(expected, v);
                    if (start > 0) {
                        ASSERT_EQ(yesOrNo.adds(start, sign, v), n != 0)
                            << GetParam().name << " " << text << " from " << start << " " << v;
                    }
                    ASSERT_EQ(counting.ways(start, sign, v), n)
                        << GetParam().name << " " << text << " from " << start << " " << v;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tunings, SuffixQuestions,
                         ::testing::Values(QuestionCase{"Default", {}},
                                           QuestionCase{"TablesOfOneDigit", {.maxTabledSuffix = 1}},
                                           QuestionCase{"TablesOfThree", {.maxTabledSuffix = 3}},
                                           QuestionCase{"DeepLevelsBackward",
                                                        {.maxTabledSuffix = 2,
                                                         .rootLevelsLeft = 6,
                                                         .maxRootBranching = 1U << 20,
                                                         .longLevelsLeft = 5}},
                                           QuestionCase{"EveryLevelBuilt",
                                                        {.maxTabledSuffix = 3,
                                                         .rootLevelsLeft = 0,
                                                         .longLevelsLeft = 0}}),
                         testing::RowName{});

// A term's live values by brute force: every assignment of the suffix from `start` that adds
// `missing`, and along its first term, the value after each of its numbers (what goes on) and
// the term's value where it ends (what ends). Levels by the term's end, from 0.
struct Live {
    std::vector<std::set<Word>> any;   // by level
    std::vector<std::set<Word>> ends;  // by level
    std::vector<std::set<Word>> chain; // every chain value, live or not
};

// The live values of every `missing` at once, from one pass over the suffix's assignments.
std::map<Word, Live> liveByBruteForce(const std::string& digits, std::size_t start, Sign sign) {
    const std::size_t length = digits.size();
    const std::size_t levels = length - start;
    std::vector<std::set<Word>> chain(levels);
    for (std::size_t end = start + 1; end <= length; ++end) {
        for (const auto& [v, n] : chainWays(digits, start, end, sign)) {
            chain[end - start - 1].insert(v);
        }
    }
    std::map<Word, Live> byMissing;
    forEachAssignment(start, length, kAllCodes, [&](const std::vector<OperatorCode>& codes) {
        const std::optional<Word> total = valueOf(digits, start, length, sign, codes);
        if (!total) {
            return;
        }
        Live& live = byMissing[*total];
        if (live.any.empty()) {
            live = Live{std::vector<std::set<Word>>(levels), std::vector<std::set<Word>>(levels),
                        chain};
        }
        // The first term runs to the first + or -, or to the end.
        std::size_t termEnd = start + 1;
        while (termEnd < length && codes[termEnd - start - 1] != OperatorCode::Add &&
               codes[termEnd - start - 1] != OperatorCode::Subtract) {
            ++termEnd;
        }
        for (std::size_t end = start + 1; end <= termEnd; ++end) {
            if (end < termEnd && codes[end - start - 1] == OperatorCode::Join) {
                continue; // the number runs on
            }
            const std::vector<OperatorCode> prefix(
                codes.begin(), codes.begin() + static_cast<std::ptrdiff_t>(end - start - 1));
            const Word v = *valueOf(digits, start, end, sign, prefix);
            live.any[end - start - 1].insert(v);
            if (end == termEnd) {
                live.ends[end - start - 1].insert(v);
            }
        }
    });
    return byMissing;
}

struct LiveCase {
    std::string name;
    std::string digits;
    std::size_t start;
    EngineTuning tuning;
};

class LiveSetsOf : public ::testing::TestWithParam<LiveCase> {};

// For a dozen values the suffix adds and two it does not: the live set holds exactly the chain
// values that lead to a line, and those that may end the term; where it keeps a level whole,
// every value there leads to a line.
TEST_P(LiveSetsOf, HoldExactlyTheValuesThatLeadToALine) {
    const LiveCase& row = GetParam();
    const std::vector<Word> digits = DigitText(row.digits).values();
    SearchTables tables(digits, row.tuning, SuffixSets::Kept::Signs);
    LiveSets liveSets(tables);
    for (const Sign sign : kSigns) {
        if (row.start == 0 && sign == Sign::Minus) {
            continue;
        }
        const std::map<Word, Live> all = liveByBruteForce(row.digits, row.start, sign);
        // A dozen values the suffix adds, spread over them, and two it does not.
        std::vector<std::pair<Word, Live>> rows;
        const std::size_t step = all.size() / 12 + 1;
        std::size_t i = 0;
        for (const auto& entry : all) {
            if (i++ % step == 0) {
                rows.push_back(entry);
            }
        }
        const Live none{std::vector<std::set<Word>>(all.begin()->second.chain.size()),
                        std::vector<std::set<Word>>(all.begin()->second.chain.size()),
                        all.begin()->second.chain};
        for (const Word absent : {all.begin()->first + 1U, Word{0x12345U}}) {
            if (all.count(absent) == 0) {
                rows.emplace_back(absent, none);
            }
        }
        for (const auto& [missing, expected] : rows) {
            const LiveSet& set = liveSets.of(row.start, sign, missing);
            for (std::size_t level = 0; level < expected.chain.size(); ++level) {
                const bool anyLive = !expected.any[level].empty();
                EXPECT_EQ(((set.liveLevels() >> level) & 1U) != 0, anyLive)
                    << row.name << " missing " << missing << " level " << level;
                for (const Word v : expected.chain[level]) {
                    EXPECT_EQ(set.contains(level, v), expected.any[level].count(v) != 0)
                        << row.name << " missing " << missing << " level " << level << " " << v;
                    if (!set.isWhole(level)) {
                        EXPECT_EQ(set.ends(level, v), expected.ends[level].count(v) != 0)
                            << row.name << " missing " << missing << " level " << level << " " << v;
                    }
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, LiveSetsOf,
    ::testing::Values(
        LiveCase{"FirstTerm", "1234567", 0, {}},
        LiveCase{"FirstTermOfEvenDigits", "4488448", 0, {}},
        LiveCase{
            "FirstTermBackward", "8888888", 0, {.rootLevelsLeft = 5, .maxRootBranching = 1U << 20}},
        LiveCase{"ZerosMakeLevelsWhole", "2000300", 0, {}},
        LiveCase{"LongSuffix", "98765432", 1, {.maxTabledSuffix = 3}},
        LiveCase{"LongSuffixOfEvenDigits", "24682468", 2, {.maxTabledSuffix = 2}},
        LiveCase{"LongSuffixWithZeros", "50505050", 1, {.maxTabledSuffix = 2, .longLevelsLeft = 4}},
        LiveCase{"ShortSuffix", "31415926", 3, {}},
        LiveCase{"WrappingNumbers", "4294967306", 1, {.maxTabledSuffix = 4}}),
    testing::RowName{});

struct TailCase {
    std::string name;
    std::string digits;
};

class SuffixTailsOf : public ::testing::TestWithParam<TailCase> {};

// Each value's group lists the assignments of the suffix that add it, in their order, each gap's
// code in three bits; an absent value has none.
TEST_P(SuffixTailsOf, GroupEveryAssignmentByValueInOrder) {
    const std::string& text = GetParam().digits;
    const std::vector<Word> digits = DigitText(text).values();
    SuffixTails tails(digits);
    for (std::size_t start = 0; start + 2 <= digits.size(); ++start) {
        for (const Sign sign : kSigns) {
            std::map<Word, std::vector<std::uint32_t>> expected;
            forEachAssignment(
                start, digits.size(), kAllCodes, [&](const std::vector<OperatorCode>& codes) {
                    std::uint32_t packed = 0;
                    for (const OperatorCode c : codes) {
                        packed = (packed << 3U) | static_cast<std::uint32_t>(c);
                    }
                    if (const auto v = valueOf(text, start, digits.size(), sign, codes)) {
                        expected[*v].push_back(packed);
                    }
                });
            for (const auto& [v, codes] : expected) {
                const auto group = tails.group(start, sign, v);
                EXPECT_EQ(std::vector<std::uint32_t>(group.begin(), group.end()), codes)
                    << text << " from " << start << " value " << v;
                EXPECT_TRUE(tails.group(start, sign, v * 7U + 3U).empty() ||
                            expected.count(v * 7U + 3U) != 0);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, SuffixTailsOf,
                         ::testing::Values(TailCase{"Mixed", "1234567"},
                                           TailCase{"Zeros", "1000203"},
                                           TailCase{"Nines", "9999999"},
                                           TailCase{"Wraps", "4294967306"}),
                         testing::RowName{});

// The fast exact division against the rule itself, on dividends and divisors from every corner:
// 0, +-1, powers of two and their neighbours, INT_MIN, and random words.
TEST(ExactDivisor, DividesAsTheRule) {
    std::mt19937 random(20270103);
    std::vector<Word> words = {0U,
                               1U,
                               2U,
                               3U,
                               7U,
                               10U,
                               0x7FFFFFFFU,
                               0x80000000U,
                               0x80000001U,
                               0xFFFFFFFFU,
                               0xFFFFFFFEU,
                               1U << 30,
                               (1U << 30) + 1U,
                               0xC0000000U};
    for (int i = 0; i < 200; ++i) {
        words.push_back(static_cast<Word>(random()));
        words.push_back(static_cast<Word>(random()) << (i % 31));
    }
    for (const Word divisor : words) {
        const ExactDivisor fast(divisor);
        for (const Word dividend : words) {
            for (const Word d : {dividend, dividend * divisor, negate(dividend * divisor)}) {
                const Quotient expected = divideExactly(d, divisor);
                const Quotient got = fast.divide(d);
                ASSERT_EQ(got.exact, expected.exact) << d << " / " << divisor;
                if (expected.exact) {
                    ASSERT_EQ(got.value, expected.value) << d << " / " << divisor;
                }
            }
        }
    }
}

} // namespace
} // namespace digitry::detail
