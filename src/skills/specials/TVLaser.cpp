/*
 * Carries one laser from flight through lock to pop. Play has to come first, since it holds the
 * target and sets the starting point; UpdateMe then flies until the lock and afterwards keeps two
 * marks on the target. Pop ends the hold and may come in either phase.
 */
#include "skills/specials/TVLaser.h"

#include "board/blocks/BlockBase.h"
#include "presentation/effects/GameEffectManager.h"

namespace Tolva {

namespace {

constexpr float LaserSpeed = 1500;
// At 60 frames a second one step is 1500 / 60 = 25, so a laser 50 away ends that step 25 from its
// target and locks.
constexpr float LockDistance = 30;

} // namespace

TVLaser::TVLaser(BlockBase& target, BorrowedSkin& laser, BorrowedSkin& front, BorrowedSkin& back)
    : _target(target), _skinLaser(laser), _skinFront(front), _skinBack(back) {}

void TVLaser::Play(Vec2 origin) {
    _target.SetHoldBySkill();
    _position = origin;
    _skinLaser.Borrow("WILDTARGETLASER");
    _skinLaser.PlaceOnBoard(EffectLayer::Outer, origin);
    _skinLaser.AnchorBeams();
}

void TVLaser::UpdateMe(float delta) {
    if (!_isLocked) {
        Fly(delta);
        return;
    }
    _skinFront.MoveTo(_target.Position());
    _skinBack.MoveTo(_target.Position());
}

void TVLaser::Fly(float delta) {
    // The position is read anew on each step, so the laser follows a target that moves.
    const Vec2 target = _target.Position();
    _position += (target - _position).Normalized() * (LaserSpeed * delta);
    _isLocked = (target - _position).Length() <= LockDistance;
    if (!_isLocked) {
        _skinLaser.MoveTo(_position);
        return;
    }
    // The marks are borrowed only at the lock, and from then on UpdateMe moves them instead of the
    // beam.
    _skinFront.Borrow("WILDTARGETFRONT");
    _skinFront.PlaceOnBoard(EffectLayer::Outer, target);
    _skinBack.Borrow("WILDTARGETBACK");
    _skinBack.PlaceOnBoard(EffectLayer::Inner, target);
}

void TVLaser::Pop() {
    _target.SetUnholdBySkill();
    _target.SetPopByRainbow();
    _skinLaser.Release();
    _skinFront.Release();
    _skinBack.Release();
    GameEffectManager::Instance().AddWildTargetPopEffect(_target.x(), _target.y());
}

} // namespace Tolva
