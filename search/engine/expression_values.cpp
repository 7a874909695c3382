/*
 * Runs the expression walk with a policy whose leaf hook records each value it is handed, so the
 * result follows the walk's order and keeps duplicates.
 */
#include "search/engine/expression_values.h"

#include "search/engine/expression_walk.h"

namespace digitry::detail {

namespace {

class ValueRecorder : public WalkHooks {
public:
    explicit ValueRecorder(std::vector<Word>& values)
        : values_(values) {}
    bool leaf(Word value) {
        values_.push_back(value);
        // True would end the walk at this leaf.
        return false;
    }

private:
    std::vector<Word>& values_;
};

} // namespace

std::vector<Word> expressionValues(std::span<const Word> digits, OperatorCode sign) {
    std::vector<Word> values;
    ValueRecorder recorder(values);
    ExpressionWalk<ValueRecorder>(digits, recorder).run({0, 0, digits.front(), sign});
    return values;
}

} // namespace digitry::detail
