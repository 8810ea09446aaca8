#pragma once

#include <optional>
#include <string>

#include "platform/core/Json.h"

namespace Tolva {
class Board;
}

namespace Tolva::Drive {

/// Adds the engine's state, the counters, the goals and the cells to the answer of `state`;
/// nothing while there is no board.
void AddBoardState(Platform::Json& answer);

/// The first thing that is wrong with a board at rest: a block and its cell that do not point at
/// each other, a block off its place, a hold or claim left behind. Empty when all is well.
std::optional<std::string> FindBoardFault(const Board& board);

} // namespace Tolva::Drive
