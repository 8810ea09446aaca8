/*
 * Tries every double tap and swap that the board allows and keeps the one with the highest
 * forecast. One `Appraisal` is built for the position and shared, while each candidate gets a
 * `Forecast` of its own, since a forecast remembers the cells it has hit. Swaps are tried on the
 * live board and undone before the rating returns.
 */
#include "drive/bot/Bot.h"

#include <utility>

#include "board/Board.h"
#include "board/blocks/BlockBase.h"
#include "drive/bot/Appraisal.h"
#include "drive/bot/Forecast.h"
#include "engine/BoardUtil.h"
#include "engine/GameState.h"
#include "engine/SwappableCells.h"

namespace Tolva::Drive {
namespace {

bool Holds(const BoardCell& cell, E_Blocktype type) {
    return cell.block && cell.block->type == type;
}

class MoveRater {
public:
    explicit MoveRater(Board& board) : _board(board), _appraisal(board) {}

    float RateDoubleTap(BoardCell& cell) const {
        Forecast forecast = NewForecast();
        forecast.Fire(cell, cell.IsCarpetSourceable());
        return forecast.Value();
    }

    /// Empty for a swap that would only go there and back.
    std::optional<float> RateSwap(BoardCell& from, BoardCell& to) const {
        const bool laysCarpet = from.IsCarpetSourceable() || to.IsCarpetSourceable();
        Forecast forecast = NewForecast();
        // Pairs of special blocks come first, so that a rainbow block beside another special is
        // combined rather than fired at a color.
        if (HoldsSwappableSpecial(from) && HoldsSwappableSpecial(to)) {
            forecast.Combine(from, to, laysCarpet);
            return forecast.Value();
        }
        if (Holds(from, E_Blocktype::RAINBOW) && Holds(to, E_Blocktype::NORMAL)) {
            forecast.FireRainbow(from, to.block->color, laysCarpet);
            return forecast.Value();
        }
        // A rainbow block's swaps are rated from its own side.
        if (Holds(to, E_Blocktype::RAINBOW)) return std::nullopt;

        // Has to be read before the exchange, because `Shift` looks at the block still standing in
        // its first cell.
        const float shift = _appraisal.Shift(from, to) + _appraisal.Shift(to, from);
        // Only the cells' side of the links is exchanged, so the blocks keep no trace of the trial.
        std::swap(from.block, to.block);
        bool isReal = false;
        // Both ends of the swap may act, and they share one forecast, so a cell that both reach by
        // a direct hit counts once.
        for (BoardCell* const cell : {&from, &to}) {
            if (cell->IsActivatableByDoubleClick()) {
                forecast.Fire(*cell, laysCarpet);
                isReal = true;
            } else if (BoardUtil::HasMatch(_board, *cell)) {
                forecast.Match(*cell);
                isReal = true;
            }
        }
        // Undoes the trial before returning; otherwise the next candidate would be rated on a
        // changed board.
        std::swap(from.block, to.block);
        return isReal ? std::optional(forecast.Value() + shift) : std::nullopt;
    }

private:
    // With one move left, nothing is charged for firing special blocks or credited for keeping new
    // ones.
    Forecast NewForecast() const { return {_board, _appraisal, GameState::Instance().CurrentMove > 1}; }

    Board& _board;
    Appraisal _appraisal;
};

} // namespace

std::optional<BotMove> ChooseMove(Board& board) {
    const MoveRater rater(board);
    std::optional<BotMove> best;
    float bestValue = 0;
    const auto consider = [&](const BoardCell& from, const BoardCell& to, std::optional<float> value) {
        // The first candidate is taken whatever its value, even a negative one. On a tie the
        // earlier one stays, so the order of the cells settles it the same way each time.
        if (!value || (best && *value <= bestValue)) return;
        best = BotMove{{from.Col, from.Row}, {to.Col, to.Row}};
        bestValue = *value;
    };

    for (BoardCell* const cell : board.Cells()) {
        if (!cell->IsUserSwappable()) continue;
        if (cell->IsActivatableByDoubleClick()) consider(*cell, *cell, rater.RateDoubleTap(*cell));
        // Neighbouring cells can be rated from either side, and the direction matters: a
        // combination goes off around the destination.
        for (BoardCell* const neighbour : cell->listNearBoardCell) {
            if (IsSwapDestination(*neighbour)) consider(*cell, *neighbour, rater.RateSwap(*cell, *neighbour));
        }
    }
    return best;
}

} // namespace Tolva::Drive
