#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Tolva::Bench {

/// One row of the speed table.
struct Figure {
    enum class Goal { AtMost, AtLeast };

    std::string measure;
    double value = 0;
    std::string unit;
    /// Empty for a figure that is only reported.
    std::optional<double> target;
    Goal goal = Goal::AtMost;

    bool IsMet() const { return !target || (goal == Goal::AtMost ? value <= *target : value >= *target); }
};

using Figures = std::vector<Figure>;

/// As a Markdown table on standard output.
void PrintTable(const Figures& figures);

} // namespace Tolva::Bench
