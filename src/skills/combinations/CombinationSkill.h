#pragma once

#include <functional>
#include <vector>

#include "board/BoardTypes.h"
#include "skills/Countdown.h"
#include "skills/GameSkillBase.h"

namespace Tolva {

class BlockBase;

/// Two special blocks swapped together. The player moved the master onto the slave, and the
/// combination acts at the slave's cell. Carpet under either block spreads to the other's cell
/// at once, and from there with every hit.
class CombinationSkill : public GameSkillBase {
protected:
    CombinationSkill(Board& board, BlockBase& master, BlockBase& slave);

    /// Keeps both blocks from being hit, matched or swapped.
    void HoldBlocks();
    void HideBlocks();
    /// Takes both blocks off the board as collected, without firing their own skills.
    void TerminateBlocks();
    /// Puts a new block on the origin, unless another has fallen into it meanwhile.
    void LeaveOnOrigin(E_Blocktype type);
    Vec2 Midpoint() const;
    /// Slides `block` to the board-local `point` in a tenth of a second.
    void Slide(BlockBase& block, Vec2 point, std::function<void()> onArrival = {});

    BlockBase& _bbMaster;
    BlockBase& _bbSlave;
    BoardCell& _bcOrigin;
};

/// A combination that slides the master onto the slave and then plays a list of steps. Each step
/// acts, then waits; the next one starts in the fixed step after that wait has ended.
class SteppedCombination : public CombinationSkill {
public:
    void UpdateMe(float delta) final;

protected:
    using CombinationSkill::CombinationSkill;

    struct Step {
        std::function<void()> action;
        float seconds = 0;
    };

    /// The skill is done when the last step has waited its time.
    void SlideAndPlay(std::vector<Step> steps);

    /// Whether the skill also lasts until its combine effect has played through.
    enum class EffectEnd { Ignored, Awaited };
    /// Hides both blocks and shows their merging at the origin.
    void PlayCombineEffect(EffectEnd end);

private:
    std::vector<Step> _steps;
    std::size_t _intStep = 0;
    bool _hasSlid = false;
    bool _bStepDone = true;
    Countdown _timer;
    BorrowedSkin& _effect = AddSkin();
    bool _isAwaitingEffect = false;
};

} // namespace Tolva
