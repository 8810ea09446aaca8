#pragma once

#include <deque>
#include <vector>

#include "skills/Countdown.h"
#include "skills/GameSkillBase.h"

namespace Tolva {

class BlockBase;

/// The end of a won level: fires the specials on the board, turns every move that is left into
/// another one, and fires those too.
class SkillFinale final : public GameSkillBase {
public:
    using GameSkillBase::GameSkillBase;

    void UpdateMe(float delta) override;

    // Each phase begins with a short pause.
    void SetToPreChangePhase() { EnterPhase(E_PHASE::PRE_CHANGE); }
    void SetToChangingPhase() { EnterPhase(E_PHASE::CHANGING); }
    void SetToPopChangedPhase() { EnterPhase(E_PHASE::POP_CHANGED); }
    void SetToPopRemainedPhase() { EnterPhase(E_PHASE::POP_REMAINED); }
    void SetDone() { isDone = true; }

private:
    enum class E_PHASE { PRE_CHANGE = 0, CHANGING = 1, POP_CHANGED = 2, POP_REMAINED = 3 };

    void OnIgnite() override {}
    void EnterPhase(E_PHASE phase);
    void HandlePreChange();
    void HandleChanging();
    void HandlePopChanged();
    void HandlePopRamained();
    void ChangeOneBlock();

    /// Fires every special that can be fired now. True once there is none and all has come to rest.
    bool PopAllSpecials();
    /// Whether nothing but the finale itself is going on.
    static bool IsBoardStable();

    E_PHASE _enumCurrentPhase = E_PHASE::PRE_CHANGE;
    Countdown _timer;
    /// Speeds up the changing, a little with every move.
    float _fTimeScale = 1;
    /// The normal blocks waiting to be changed, in random order.
    std::deque<BlockBase*> _listTargetBlocks;
    /// The specials made from moves, in the order made.
    std::vector<BlockBase*> _listSpecialBlocks;
};

} // namespace Tolva
