#pragma once

namespace digitry {

enum class SearchOutcome {
    Completed, // every assignment was tried
    Capped,    // the search stopped at its line limit
};

} // namespace digitry
