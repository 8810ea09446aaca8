#pragma once

#include "skills/GameSkillBase.h"
#include "skills/LineSweep.h"

namespace Tolva {

/// A point that runs from a cell to the edge of the board, or to the first uncovered shield, and
/// hits each cell it enters. At the default speed its first step already leaves the origin.
class SkillLineRemove final : public GameSkillBase {
public:
    SkillLineRemove(Board& board, BoardCell& origin, E_SkillLDirection direction, const LineSweep& sweep);

    void UpdateMe(float delta) override;

private:
    void OnIgnite() override {}
    void Enter(BoardCell& cell);
    void Hit(BoardCell& cell) const;

    BoardCell& _origin;
    LineSweep _sweep;
    Vec2Int _step;
    Vec2 _point;
    BoardCell* _bcPrevTarget = nullptr;
};

} // namespace Tolva
