#pragma once

#include "board/BoardTypes.h"
#include "skills/specials/HomingPlane.h"

namespace Tolva {

/// A plane that carries a special block. It pops its target and fires the payload there; after a
/// line or a bomb, an empty plane flies on to one more target.
class SkillTwoByTwoCombinationProjectile2 final : public HomingPlane {
public:
    SkillTwoByTwoCombinationProjectile2(Board& board, BoardCell& origin, E_Blocktype payload, bool isCarpet);

private:
    void OnIgnite() override;
    void OnDiveStarted() override;
    void OnArrival(BoardCell& target) override;

    E_Blocktype _combinedtype;
};

/// A carrying plane that darts straight to its target, without the loop.
class SkillTwoByTwoCombinationProjectile final : public GameSkillBase {
public:
    SkillTwoByTwoCombinationProjectile(Board& board, BoardCell& origin, E_Blocktype payload, bool isCarpet);

    void UpdateMe(float delta) override;
    void CutShort() override;

private:
    void OnIgnite() override;

    BoardCell& _bcOrigin;
    E_Blocktype _combinedtype;
    BorrowedSkin& _plane = AddSkin();
    BoardCell* _bcTarget = nullptr;
    bool _hasArrived = false;
    bool _hasPlayed = false;
};

} // namespace Tolva
