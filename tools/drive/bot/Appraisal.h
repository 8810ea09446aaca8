#pragma once

#include <array>

#include "board/level/LevelLayout.h"

namespace Tolva {
class BlockBase;
class Board;
class BoardCell;
} // namespace Tolva

namespace Tolva::Drive {

/// What hitting each cell of a resting board is worth to the level's open goals.
/// The unit is one plain block that no goal asks for.
class Appraisal {
public:
    explicit Appraisal(const Board& board);

    /// A match or a blast on the cell itself; `laysCarpet` when it started on carpet.
    float DirectHit(const BoardCell& cell, bool laysCarpet) const;
    /// A match beside the cell.
    float NearHit(const BoardCell& cell) const;
    /// Swapping the block of `from` into `to`: a bring-down piece gains or loses ground.
    float Shift(const BoardCell& from, const BoardCell& to) const;
    /// Making a special block of this kind, which some goal may ask for.
    static float Made(E_Blocktype special);

private:
    template <class T>
    using PerCell = std::array<T, LevelLayout::CellCount>;

    void MeasureExitDistances();
    void RewardClearingTheWay();
    void PullTowardsGoals();
    float BlockHit(const BlockBase& block) const;
    float FloorHit(const BoardCell& cell) const;

    const Board& _board;
    bool _wantsCarpet;
    /// The cost of getting a bring-down piece from the cell to an exit.
    PerCell<int> _exitDistance{};
    /// What emptying the cell is worth, whatever it holds.
    PerCell<float> _placeValue{};
};

} // namespace Tolva::Drive
