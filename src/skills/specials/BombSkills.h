#pragma once

#include <vector>

#include "skills/CellClaims.h"
#include "skills/Countdown.h"
#include "skills/GameSkillBase.h"

namespace Tolva {

class BlockBase;

/// A blast around a cell. Every cell it hits stays claimed until its timer has run out, so the
/// crater shows before blocks fall into it.
class BlastSkill : public GameSkillBase {
public:
    void UpdateMe(float delta) override;
    void CutShort() override { Finish(); }

protected:
    BlastSkill(Board& board, BoardCell& origin) : GameSkillBase(board), _origin(origin) {}

    /// Claims `cell` and hits its block, or its floor when it has none.
    void Hit(BoardCell& cell);
    /// Hits the cell at `offset` from the origin and spreads carpet onto it; null off the board.
    BoardCell* HitAt(Vec2Int offset);
    /// Jolts the blocks on the border of the five by five square away from the origin.
    void KnockBack() const;
    /// The pop entry of this kind of blast.
    virtual void PopBlock(BlockBase& block) const = 0;
    virtual void OnTimerEnd() { Finish(); }
    void Finish();

    BoardCell& _origin;
    Countdown _timer;

private:
    CellClaims _claims;
};

/// One of the blasts of two bombs swapped together: the eight neighbours, and a jolt for the
/// blocks around those.
class SkillBomb final : public BlastSkill {
public:
    SkillBomb(Board& board, BoardCell& origin, bool isCarpet);

private:
    void OnIgnite() override;
    void PopBlock(BlockBase& block) const override;
};

/// A popped bomb: the eight neighbours, then the twelve cells behind them. A shield protects the
/// cells behind it from the blast, and wood keeps carpet from them.
class SkillBomb2 final : public BlastSkill {
public:
    SkillBomb2(Board& board, BoardCell& origin, bool isCarpet);

private:
    void OnIgnite() override;
    void PopBlock(BlockBase& block) const override;
    void OnTimerEnd() override;
    void PopSecondPhase();

    struct OuterTarget {
        BoardCell* cell;
        bool isCarpetable;
    };

    std::vector<OuterTarget> _listSecondTarget;
    bool _bSecondPhaseDone = false;
};

/// A popped bonus bomb: the four orthogonal neighbours.
class SkillBonusBomb final : public BlastSkill {
public:
    SkillBonusBomb(Board& board, BoardCell& origin);

private:
    void OnIgnite() override;
    void PopBlock(BlockBase& block) const override;
};

} // namespace Tolva
