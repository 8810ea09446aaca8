#pragma once

#include "skills/specials/HomingPlane.h"

namespace Tolva {

/// A popped plane block: hits its four neighbours and launches the plane.
class SkillNormalPlane final : public GameSkillBase {
public:
    SkillNormalPlane(Board& board, BoardCell& origin, bool isCarpet, bool noEffect);

private:
    void OnIgnite() override;

    BoardCell& _origin;
    bool _bNoEffect;
};

/// The plain plane: it pops whatever stands on its target when it lands.
class SkillTwoByTwoProjectile final : public HomingPlane {
public:
    /// With `afterblow` the landing also hits the target's four neighbours.
    SkillTwoByTwoProjectile(Board& board, BoardCell& origin, bool afterblow, bool isCarpet);

private:
    void OnIgnite() override;
    void OnArrival(BoardCell& target) override;
    void Hit(BoardCell& cell) const;

    bool _bAfterblow;
};

} // namespace Tolva
