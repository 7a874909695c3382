#pragma once

#include "search/engine/engine_tuning.h"
#include "search/engine/value_filter.h"
#include "search/rules/operator_code.h"
#include "search/rules/wrapping_arithmetic.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace digitry::detail {

// The values a suffix's first term takes at each length, under one sign. The first lengths are
// kept: their values sorted, behind a filter. The longer ones are not (there are up to 3^(k-1)
// values at k digits): whether such a term takes a value is found by the backward search, from
// its last number back to a kept length, since a term is one number, or a shorter term times or
// divided by its last number. Exact, but for one "maybe" (see quotientOf), which costs only time.
class FirstTermValues {
public:
    // The first `needed` lengths are always kept, and each longer one while it has at most
    // EngineTuning::maxKeptBackwardTerms values. Nothing where the kept ones come to more than
    // `maxTerms` values before the `needed` ones are all kept.
    static std::optional<FirstTermValues> collect(std::span<const Word> suffix, OperatorCode sign,
                                                  std::size_t needed, std::size_t maxTerms,
                                                  const EngineTuning& tuning);

    // Lengths are counted from 0 here: `index` is one less than the term's digits.
    [[nodiscard]] std::size_t lengths() const { return suffix_.size(); }
    [[nodiscard]] bool isKept(std::size_t index) const { return index < keptLengths_; }
    // The values of a kept length, sorted, each once.
    [[nodiscard]] const std::vector<Word>& kept(std::size_t index) const { return terms_[index]; }

    // Whether a first term of index+1 digits takes `value`.
    [[nodiscard]] bool has(std::size_t index, Word value) const;
    // The same for any value whose low `bits` bits are `residue` (which has no others).
    [[nodiscard]] bool hasIn(std::size_t index, Word residue, unsigned bits) const;

    [[nodiscard]] std::size_t memoryBytes() const;

private:
    FirstTermValues(std::span<const Word> suffix, OperatorCode sign, std::size_t keptLengths,
                    std::vector<std::vector<Word>> termsByLength, const EngineTuning& tuning);

    // Whether a kept term of index+1 digits with that residue passes `accept`.
    template <typename Accept>
    [[nodiscard]] bool anyKeptIn(std::size_t index, Word residue, unsigned bits,
                                 Accept accept) const;
    [[nodiscard]] bool endsIn(std::size_t index, Word residue, unsigned bits) const;
    [[nodiscard]] bool productOf(std::size_t index, Word factor, Word residue, unsigned bits) const;
    [[nodiscard]] bool quotientOf(std::size_t index, Word divisor, Word residue,
                                  unsigned bits) const;

    std::span<const Word> suffix_;
    OperatorCode sign_;
    std::size_t keptLengths_;
    std::vector<std::vector<Word>> terms_; // by index; empty past keptLengths_
    std::vector<std::optional<ValueFilter>> filters_;
    unsigned maxBackwardTwos_; // EngineTuning::maxBackwardTwos
};

} // namespace digitry::detail
