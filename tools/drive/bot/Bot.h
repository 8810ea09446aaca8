#pragma once

#include <optional>

#include "framework/Prelude.h"

namespace Tolva {
class Board;
}

namespace Tolva::Drive {

/// A swipe from one cell to its neighbour, or a double tap when both cells are the same.
struct BotMove {
    Vec2Int from;
    Vec2Int to;

    bool IsDoubleTap() const { return from == to; }
};

/// The move that serves the level's open goals best, looking one move ahead as an attentive player
/// does; empty when the resting board offers none. It depends on the board alone, draws no random
/// number and leaves the game as it was, so replaying its touches replays the game.
std::optional<BotMove> ChooseMove(Board& board);

} // namespace Tolva::Drive
