#pragma once

#include <array>
#include <vector>

#include "board/blocks/Obstacles.h"

namespace Tolva {

/// An obstacle of two by two cells. Every hit on any of them counts for the goal.
/// All four cells hold the plate; the plate's own cell is the top-left one.
class BigPlateBlock final : public StagedBlock {
public:
    /// The plate's cells as steps from its own.
    static constexpr std::array<Vec2Int, 4> Footprint{{{0, 0}, {0, -1}, {1, 0}, {1, -1}}};

    BigPlateBlock();

    /// Takes over the other three cells, removing whatever stands there.
    void SetAdditionalData() override;
    /// Ignores both a cover and the pop delay, so one blast can cost several points.
    void SetPop(bool affectnear, bool byskill) override;
    bool IsKnockBackable() const override { return false; }

private:
    void LeaveBoardCell() override;
    void PlayPopAnimation() override;

    std::vector<BoardCell*> _listBoardCell;
    bool _bInited = false;
};

} // namespace Tolva
