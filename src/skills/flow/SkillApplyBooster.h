#pragma once

#include <deque>

#include "board/BoardTypes.h"
#include "skills/Countdown.h"
#include "skills/GameSkillBase.h"

namespace Tolva {

/// Spends the chosen boosters and puts their special blocks on the board, one at a time. A special
/// that finds no place waits in `GameState::boosters` for the next booster step.
class SkillApplyBooster final : public GameSkillBase {
public:
    using GameSkillBase::GameSkillBase;

    void UpdateMe(float delta) override;

private:
    void OnIgnite() override;
    void SetBoosters();
    void ApplyNextBooster();
    /// Replaces the first bare normal block, counted from the bottom left; false without one.
    bool TryApplyBooster(E_Blocktype booster) const;

    Countdown _timer;
    std::deque<E_Blocktype> _listBooster;
};

} // namespace Tolva
