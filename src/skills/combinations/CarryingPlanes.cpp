/*
 * Planes that bring a payload to a target cell, pop the block there and set the payload off. Both
 * classes hand their arrival to DoFinalAction, which fires a line or a bomb and then launches an
 * empty plane from the target. The looping plane gets its flight from HomingPlane, while the
 * darting one collects two completion flags and acts on them in its fixed step.
 */
#include "skills/combinations/CarryingPlanes.h"

#include "board/Board.h"
#include "board/blocks/BlockBase.h"
#include "presentation/IngameSound.h"
#include "presentation/effects/GameEffectManager.h"
#include "skills/GameSkillManager.h"

namespace Tolva {

namespace {

constexpr float LoadedSpeed = 900;
constexpr float DartSeconds = 0.2F;

/// `sweep` is what a line payload runs with; its carpet flag holds for everything that follows.
void DoFinalAction(BoardCell& target, E_Blocktype payload, const LineSweep& sweep) {
    // The target may have lost its block during the flight; the payload still goes off in the
    // empty cell.
    if (target.block) target.block->SetPop(false, false);

    GameSkillManager& skills = GameSkillManager::Instance();
    Board& board = target.GetBoard();
    switch (payload) {
        case E_Blocktype::VERTICAL: skills.AddVerticalRemoveSkill(board, target, sweep); break;
        case E_Blocktype::HORIZONTAL: skills.AddHorizontalRemoveSkill(board, target, sweep); break;
        case E_Blocktype::BOMB: skills.AddBombSkill2(board, target, sweep.isCarpet); break;
        default: return;
    }
    // NORMAL makes the next plane empty. When it arrives, the switch takes the default branch and
    // returns, so the chain ends: a HORIZONTAL payload pops its target, sweeps both ways, and one
    // further plane pops one further block.
    skills.AddTwoByTwoCombinationProjectileSkill(board, target, E_Blocktype::NORMAL, sweep.isCarpet);
}

} // namespace

SkillTwoByTwoCombinationProjectile2::SkillTwoByTwoCombinationProjectile2(Board& board, BoardCell& origin,
                                                                         E_Blocktype payload, bool isCarpet)
    : HomingPlane(board, origin, LoadedSpeed, isCarpet), _combinedtype(payload) {}

void SkillTwoByTwoCombinationProjectile2::OnIgnite() {
    if (Launch()) {
        _marker.Play("TARGETING");
        PlayIngameSound("sfx_block_special_2x2_end");
    }
    PlayIngameSound("sfx_block_special_2x2_start");
}

void SkillTwoByTwoCombinationProjectile2::OnDiveStarted() {
    PlayIngameSound("sfx_block_special_2x2_start");
}

void SkillTwoByTwoCombinationProjectile2::OnArrival(BoardCell& target) {
    SpreadCarpet(target);
    // The sweeps are told to ignore their origin, as DoFinalAction itself pops the block on the
    // target.
    DoFinalAction(target, _combinedtype, {.isCarpet = IsCarpet, .ignoreOrigin = true});

    GameEffectManager& effects = GameEffectManager::Instance();
    effects.ShakeBoard(false);
    effects.AddPlaneFinalPopEffect(target.displayX, target.displayY);
}

SkillTwoByTwoCombinationProjectile::SkillTwoByTwoCombinationProjectile(Board& board, BoardCell& origin,
                                                                       E_Blocktype payload, bool isCarpet)
    : GameSkillBase(board), _bcOrigin(origin), _combinedtype(payload) {
    IsCarpet = isCarpet;
}

void SkillTwoByTwoCombinationProjectile::OnIgnite() {
    _bcTarget = _board.GetHommingTarget(IsCarpet);
    if (!_bcTarget) {
        // The manager neither steps nor cuts short a skill that is done, so UpdateMe and CutShort
        // may use _bcTarget without a null check.
        isDone = true;
        return;
    }
    // Marks the cell as taken while the plane is under way. Each way out from here, arrival or
    // CutShort, has to clear the flag again.
    _bcTarget->isTargetingByHomming = true;
    _plane.Borrow("BOOMERANG");
    _plane.PlaceOnBoard(EffectLayer::Outer, _bcOrigin.DisplayPosition());
    _plane.Play("FLY", [this] { _hasPlayed = true; });
    _plane.FlyTo(_bcTarget->DisplayPosition(), DartSeconds, Platform::Ease::InExpo,
                 [this] { _hasArrived = true; });
}

void SkillTwoByTwoCombinationProjectile::UpdateMe(float /*delta*/) {
    // Flight and animation may end in either order, so both are awaited.
    if (!_hasArrived || !_hasPlayed) return;
    Glow(*_bcTarget);
    SpreadCarpet(*_bcTarget);
    DoFinalAction(*_bcTarget, _combinedtype, {.isCarpet = IsCarpet});
    isDone = true;
    GameEffectManager::Instance().ShakeBoard(false);
    _bcTarget->isTargetingByHomming = false;
}

void SkillTwoByTwoCombinationProjectile::CutShort() {
    _bcTarget->isTargetingByHomming = false;
}

} // namespace Tolva
