#pragma once

#include "board/blocks/SpecialBlockBase.h"

namespace Tolva {

/// A ball that rolls across the board and hits what it passes. GameBoardManager does not make this
/// kind, so no level has one.
class ToyBallBlock final : public SpecialBlockBase {
public:
    ToyBallBlock();

    /// Rolls a ball at rest for up to `count` cells; `step` is in columns and rows. A covered ball
    /// loses a layer instead.
    void SetRoll(Vec2Int step, int count);

    void SetPopByLineRemove(bool isCarpet, Vec2Int sweep) override;
    void SetPopByFinale() override;
    void SetPopByBomb(bool) override {}
    void SetPopByMarble() override {}
    void SetPopByRainbow() override {}

private:
    /// One of the eight directions, at random.
    static Vec2Int GetDirectionVector();

    bool ShowsMakeAnimation() const override { return true; }
    void PlayPopAnimation() override {}
    void UpdateGeneralState(float delta) override;
    void UpdateMarbleRollingState();
    void SetMarbleRollingStateComplete();
    BoardCell* FindNextCell();
    void SetNextRoll(bool notyetrolled);
    void SetRollDone();

    /// The cell that the ball is at, and the one that it rolls to.
    BoardCell* _currentPosition = nullptr;
    BoardCell* _currentTargetPosition = nullptr;
    bool _bAlreadyCurrentTargetAffected = false;
    Vec2Int _v2RollingDir{};
    int _intRollingRemainCount = 0;
};

} // namespace Tolva
