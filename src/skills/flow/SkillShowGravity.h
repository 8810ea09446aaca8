#pragma once

#include <vector>

#include "skills/Countdown.h"
#include "skills/GameSkillBase.h"

namespace Tolva {

/// At the start of a level whose blocks do not all fall downwards, arrows spread from the
/// generators along the drop routes, one cell a tick.
class SkillShowGravity final : public GameSkillBase {
public:
    using GameSkillBase::GameSkillBase;

    void UpdateMe(float delta) override;

private:
    void OnIgnite() override;
    void ShowNextGravity();
    /// Shows an arrow and queues the cells it leads to; nothing on a cell that shows one.
    void ShowEffectOnBoardCell(BoardCell& cell);

    std::vector<BoardCell*> _listNextLinearTarget;
    std::vector<BoardCell*> _listNextDiagnalTarget;
    std::vector<BoardCell*> _listAlreadyShown;
    Countdown _timer;
    int _intCurrentDepth = 0;
    bool _fShowingDone = false;
};

} // namespace Tolva
