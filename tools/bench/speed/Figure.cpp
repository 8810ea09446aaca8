/*
 * Prints figures as a Markdown table, each value and target rounded to the same style and followed
 * by its unit.
 */
#include "bench/speed/Figure.h"

#include <fmt/core.h>

#include <cmath>

namespace Tolva::Bench {
namespace {

/// Three significant digits, but every digit before the point.
std::string Quantity(double value, const std::string& unit) {
    // From here on, three significant digits would drop digits before the point or turn to an
    // exponent: 1234.6 is printed as 1235, not 1.23e+03, while 0.4567 becomes 0.457.
    constexpr double FirstWithoutDecimals = 100;
    const std::string number =
        std::abs(value) < FirstWithoutDecimals ? fmt::format("{:.3g}", value) : fmt::format("{:.0f}", value);
    return unit.empty() ? number : number + ' ' + unit;
}

} // namespace

void PrintTable(const Figures& figures) {
    fmt::print("| Measure | Result | Target | Verdict |\n|---|--:|--:|---|\n");
    for (const Figure& figure : figures) {
        std::string target;
        std::string verdict;
        // Without a target, both cells stay empty.
        if (figure.target) {
            target =
                (figure.goal == Figure::Goal::AtMost ? "≤ " : "≥ ") + Quantity(*figure.target, figure.unit);
            verdict = figure.IsMet() ? "met" : "**missed**";
        }
        fmt::print("| {} | {} | {} | {} |\n", figure.measure, Quantity(figure.value, figure.unit), target,
                   verdict);
    }
}

} // namespace Tolva::Bench
