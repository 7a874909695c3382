#pragma once

#include <string>

namespace digitry {

// Receives each solution line the moment it is found, in the order of the assignments.
class SolutionSink {
public:
    virtual ~SolutionSink() = default;
    virtual void addLine(const std::string& line) = 0;

protected:
    SolutionSink() = default;
    SolutionSink(const SolutionSink&) = default;
    SolutionSink& operator=(const SolutionSink&) = default;
};

} // namespace digitry
