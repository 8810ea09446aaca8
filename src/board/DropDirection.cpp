/*
 * Answers every question about a drop direction from one table, whose rows stand in the order of
 * the DropDirection numbers because the number is the index. Reordering one without the other
 * would mix up steps, angles and words.
 */
#include "board/DropDirection.h"

#include <array>

namespace Tolva {
namespace {

struct DirectionRow {
    Vec2Int step;
    float degrees;
    std::string_view sideWord;
};

constexpr std::array<DirectionRow, 4> Directions{{
    {{0, -1}, 0, "DOWN"},
    {{1, 0}, 90, "LEFT"},
    {{0, 1}, 180, "UP"},
    {{-1, 0}, 270, "RIGHT"},
}};

const DirectionRow& RowOf(DropDirection direction) {
    return Directions[static_cast<size_t>(direction)];
}

} // namespace

std::optional<DropDirection> DirectionFromDigit(int digit) {
    // Digit 3 gives W; 4 and -1 give nothing.
    if (digit < 0 || digit >= std::ssize(Directions)) return std::nullopt;
    return static_cast<DropDirection>(digit);
}

Vec2Int StepOf(DropDirection direction) {
    return RowOf(direction).step;
}

float AngleOf(DropDirection direction) {
    return RowOf(direction).degrees;
}

std::string_view SideWordOf(DropDirection direction) {
    return RowOf(direction).sideWord;
}

} // namespace Tolva
