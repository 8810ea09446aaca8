/*
 * Flies a plane from a cell to a target in four legs. Launch picks the target and starts the
 * wind-up animation, whose end begins the take-off; UpdateMe then runs the current leg, which
 * moves on to the next by setting _leg. The target cell's isTargetingByHomming flag is set by
 * SetTarget and cleared on arrival, on a change of target or when the flight is cut short.
 */
#include "skills/specials/HomingPlane.h"

#include <cmath>

#include "board/Board.h"
#include "engine/GameEngineConfig.h"
#include "engine/GameState.h"
#include "platform/core/Random.h"

namespace Tolva {

namespace {

/// The plane's picture points left at rotation 0.
constexpr float PictureHeading = 180;
// The picture points left, so 30 to the right lies behind the plane.
constexpr Vec2 SmokeOffset{30, 0};

// A near target needs a longer run, or it would lie inside the turning circle.
constexpr float NearTarget = 300;
constexpr float RunSeconds = 0.2F;
constexpr float NearTargetRunSeconds = 0.4F;

// Degrees the plane must turn before it may dive, even if it already points at the target.
constexpr float LeastTurn = 30;
constexpr float FullTurn = 360;
/// How far the heading may miss the target, as a distance between unit vectors. Each full turn
/// adds as much again, so no plane circles for ever.
constexpr float AimTolerance = 0.2F;
constexpr float DiveSpeedFactor = 2;
/// A dive with less than this share along an axis does not move on it.
constexpr float StraightShare = 0.01F;

/// Moves one coordinate, stopping on `target`. True once it is there.
bool Approach(float& coordinate, float step, float target) {
    coordinate += step;
    // With a step of 0 this asks for coordinate >= target, so a coordinate below the target would
    // never arrive; StartDive prevents that by snapping the axis.
    const bool hasArrived = step < 0 ? coordinate <= target : coordinate >= target;
    if (hasArrived) coordinate = target;
    return hasArrived;
}

} // namespace

HomingPlane::HomingPlane(Board& board, BoardCell& origin, float speed, bool isCarpet)
    : GameSkillBase(board), _bcOrigin(origin), _fSpeed(speed), _position(origin.DisplayPosition()) {
    IsCarpet = isCarpet;
}

bool HomingPlane::SetTarget() {
    _bcTarget = _board.GetHommingTarget(IsCarpet);
    if (!_bcTarget) {
        isDone = true;
        return false;
    }
    _bcTarget->isTargetingByHomming = true;
    _marker.PlaceOnBoard(EffectLayer::Outer, _bcTarget->DisplayPosition());
    return true;
}

void HomingPlane::ChangeTarget() {
    // Cleared before SetTarget overwrites the pointer to the old cell.
    _bcTarget->isTargetingByHomming = false;
    if (SetTarget() && _leg == Leg::Dive) _leg = Leg::Turn;
}

bool HomingPlane::Launch() {
    // Borrowed before SetTarget, which places the marker on the cell; given back if there is no
    // target.
    _marker.Borrow(WildSkin);
    if (!SetTarget()) {
        _marker.Release();
        return false;
    }

    const bool isNear = (_bcTarget->DisplayPosition() - _position).Length() < NearTarget;
    _fStartDelay = isNear ? NearTargetRunSeconds : RunSeconds;

    _plane.Borrow(WildSkin);
    _plane.PlaceOnBoard(EffectLayer::Outer, _position);
    SetStartRotate();
    _plane.Play("PLANEMOVESTART", [this] {
        _leg = Leg::TakeOff;
        _smoke.Borrow("PLANETRAILCLOUD");
        _smoke.AttachTo(_plane.Object(), SmokeOffset);
    });
    return true;
}

void HomingPlane::SetStartRotate() {
    _turnSense = Platform::GameRandom().Range(0, 2) == 1 ? 1 : -1;

    const GameState& state = GameState::Instance();
    // Points towards the middle: with columns 0 to 8 the middle is 4, so column 3 gives 1 and
    // column 4 gives -1.
    const Vec2Int inwards{_bcOrigin.Col < (state.maxcol + state.mincol) / 2 ? 1 : -1,
                          _bcOrigin.Row < (state.maxrow + state.minrow) / 2 ? 1 : -1};
    _v2MoveVector = Platform::ToVec2(inwards).Normalized();
    // A heading of 45 degrees becomes a rotation of -135; Turn adds the 180 back to get the
    // heading.
    _fStartRotate = _v2MoveVector.Degrees() - PictureHeading;
    _plane.SetRotation(_fStartRotate);
}

void HomingPlane::UpdateMe(float delta) {
    switch (_leg) {
        case Leg::WindUp: break;
        case Leg::TakeOff: TakeOff(delta); break;
        case Leg::Turn: Turn(delta); break;
        case Leg::Dive: Dive(delta); break;
    }
}

void HomingPlane::CutShort() {
    _bcTarget->isTargetingByHomming = false;
}

void HomingPlane::TakeOff(float delta) {
    // Tested before the subtraction, so the run ends on whole frames and may last a little longer
    // than _fStartDelay.
    if (_fStartDelay <= 0) {
        _leg = Leg::Turn;
        return;
    }
    _fStartDelay -= delta;
    MoveBy(_v2MoveVector * (_fSpeed * delta));
}

void HomingPlane::Turn(float delta) {
    _fRatate += GameEngineConfig::PLANE_ROTATE_VELOCITY * delta;
    const float rotation = _fStartRotate + _fRatate * _turnSense;
    _v2MoveVector = Vec2::FromDegrees(PictureHeading + rotation);
    _plane.SetRotation(rotation);

    const Vec2 toTarget = (_bcTarget->DisplayPosition() - _position).Normalized();
    // Within the first turn the tolerance is 0.2, about 11 degrees; at 400 degrees it is 0.4.
    // After nine turns it reaches 2, the greatest distance between two unit vectors.
    const float tolerance = std::ceil(_fRatate / FullTurn) * AimTolerance;
    if (_fRatate >= LeastTurn && (_v2MoveVector - toTarget).Length() <= tolerance) {
        StartDive();
    } else {
        MoveBy(_v2MoveVector * (_fSpeed * delta));
    }
}

void HomingPlane::StartDive() {
    _leg = Leg::Dive;
    const Vec2 target = _bcTarget->DisplayPosition();
    _v2MoveVector = (target - _position).Normalized();
    if (std::abs(_v2MoveVector.x) <= StraightShare) {
        _v2MoveVector.x = 0;
        _position.x = target.x;
    }
    if (std::abs(_v2MoveVector.y) <= StraightShare) {
        _v2MoveVector.y = 0;
        _position.y = target.y;
    }
    _plane.MoveTo(_position);
    OnDiveStarted();
}

void HomingPlane::Dive(float delta) {
    const Vec2 target = _bcTarget->DisplayPosition();
    const Vec2 step = _v2MoveVector * (_fSpeed * delta * DiveSpeedFactor);
    const bool hasArrivedOnX = Approach(_position.x, step.x, target.x);
    const bool hasArrivedOnY = Approach(_position.y, step.y, target.y);
    _plane.MoveTo(_position);
    // The axes stop separately; one that is there waits, held on the target, for the other.
    if (!hasArrivedOnX || !hasArrivedOnY) return;

    isDone = true;
    // Cleared before OnArrival, so the subclass finds the cell no longer marked as a target by
    // this plane.
    _bcTarget->isTargetingByHomming = false;
    Glow(*_bcTarget);
    OnArrival(*_bcTarget);
}

void HomingPlane::MoveBy(Vec2 offset) {
    _position += offset;
    _plane.MoveTo(_position);
}

} // namespace Tolva
