/*
 * Common ground of two swapped specials: carpet, holding, hiding and removal of the pair, and a
 * player for timed steps. SlideAndPlay stores the steps and starts the slide; once the master has
 * arrived, UpdateMe runs the steps one after another. Both blocks must stand in cells when the
 * skill is built.
 */
#include "skills/combinations/CombinationSkill.h"

#include <utility>

#include "board/BoardCell.h"
#include "board/blocks/BlockBase.h"
#include "platform/anim/Tween.h"
#include "skills/BlockChanges.h"

namespace Tolva {

namespace {

constexpr float SlideSeconds = 0.1F;

} // namespace

CombinationSkill::CombinationSkill(Board& board, BlockBase& master, BlockBase& slave)
    : GameSkillBase(board), _bbMaster(master), _bbSlave(slave), _bcOrigin(*slave.boardcell) {
    IsCarpet = master.boardcell->IsCarpetSourceable() || _bcOrigin.IsCarpetSourceable();
    // SpreadCarpet looks at IsCarpet, so the flag has to be settled from both cells first.
    SpreadCarpet(*master.boardcell);
    SpreadCarpet(_bcOrigin);
}

void CombinationSkill::HoldBlocks() {
    _bbMaster.SetHoldBySkill();
    _bbSlave.SetHoldBySkill();
}

void CombinationSkill::HideBlocks() {
    _bbMaster.SetVisible(false);
    _bbSlave.SetVisible(false);
}

void CombinationSkill::TerminateBlocks() {
    _bbMaster.SetTerminate(true);
    _bbSlave.SetTerminate(true);
}

void CombinationSkill::LeaveOnOrigin(E_Blocktype type) {
    if (_bcOrigin.IsEmpty()) PlaceNewBlock(_bcOrigin, type);
}

Vec2 CombinationSkill::Midpoint() const {
    return (_bbMaster.Position() + _bbSlave.Position()) / 2;
}

void CombinationSkill::Slide(BlockBase& block, Vec2 point, std::function<void()> onArrival) {
    // Each frame interpolates from the position at the start, so no error builds up. The tween
    // belongs to _lifetime and stops moving the block at Destroy.
    const auto move = [&block, from = block.Position(), point](float share) {
        block.SetPosition(Platform::Lerp(from, point, share));
    };
    const Platform::Tween tween = Platform::TweenValue(_lifetime, 0, 1, SlideSeconds, move);
    if (onArrival) tween.OnComplete(std::move(onArrival));
}

void SteppedCombination::SlideAndPlay(std::vector<Step> steps) {
    _steps = std::move(steps);
    Slide(_bbMaster, _bbSlave.Position(), [this] { _hasSlid = true; });
}

void SteppedCombination::UpdateMe(float delta) {
    if (!_hasSlid) return;
    if (_bStepDone && _intStep < _steps.size()) {
        const Step& step = _steps[_intStep++];
        _timer.Start(step.seconds);
        step.action();
    }
    // The step that acts also counts towards its wait. With a delta of 0.02, a wait of 0.06 runs
    // out in the third step and the next action comes in the fourth. A wait of zero ends in the
    // step it starts in.
    _bStepDone = _timer.Tick(delta);
    isDone = _bStepDone && _intStep == _steps.size() && !_isAwaitingEffect;
}

void SteppedCombination::PlayCombineEffect(EffectEnd end) {
    HideBlocks();
    // Set before Play, whose completion clears it, so an effect that ends cannot leave the skill
    // waiting.
    _isAwaitingEffect = end == EffectEnd::Awaited;
    _effect.Borrow("SPECIALBLOCKCOMBINE");
    _effect.PlaceOnBoard(EffectLayer::Outer, _bcOrigin.DisplayPosition());
    _effect.Play("PLAY", [this] {
        _effect.Release();
        _isAwaitingEffect = false;
    });
}

} // namespace Tolva
