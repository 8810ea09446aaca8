#pragma once

#include <optional>
#include <string_view>

#include "framework/Prelude.h"

namespace Tolva {

/// Where the blocks of a cell fall, S being down the screen. The numbers are the digits of a level
/// file and count quarter turns anticlockwise.
enum class DropDirection { S = 0, E = 1, N = 2, W = 3 };

/// Empty for a digit that names no direction.
std::optional<DropDirection> DirectionFromDigit(int digit);

/// One step in columns and rows; row 0 is at the bottom.
Vec2Int StepOf(DropDirection direction);

/// The rotation, in degrees, that turns art drawn for S into `direction`.
float AngleOf(DropDirection direction);

/// The word for `direction` in animation names. Left and right are mirrored there: E is "LEFT".
std::string_view SideWordOf(DropDirection direction);

} // namespace Tolva
