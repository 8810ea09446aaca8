#pragma once

#include "skills/GameSkillBase.h"

namespace Tolva {

/// A plane in flight. It takes off diagonally towards the middle of the board, turns until it
/// points at its target and dives there at double speed. The target is a cell, chosen at launch
/// and barred to other planes; without one the plane is done at once.
class HomingPlane : public GameSkillBase {
public:
    void UpdateMe(float delta) override;
    void CutShort() override;

    /// Gives up the target of a plane in flight and turns it towards a newly chosen one.
    void ChangeTarget();

protected:
    /// `speed` is in display units per second.
    HomingPlane(Board& board, BoardCell& origin, float speed, bool isCarpet);

    /// Chooses the target and takes off. False when there is no target.
    bool Launch();
    virtual void OnDiveStarted() {}
    virtual void OnArrival(BoardCell& target) = 0;

    BoardCell& _bcOrigin;
    /// The mark on the target; the subclass starts its animation.
    BorrowedSkin& _marker = AddSkin();

private:
    enum class Leg { WindUp, TakeOff, Turn, Dive };

    /// Chooses a cell and marks it. False, and the plane is done, when there is none.
    bool SetTarget();
    void SetStartRotate();
    void TakeOff(float delta);
    void Turn(float delta);
    void StartDive();
    void Dive(float delta);
    void MoveBy(Vec2 offset);

    BorrowedSkin& _plane = AddSkin();
    BorrowedSkin& _smoke = AddSkin();
    BoardCell* _bcTarget = nullptr;
    Leg _leg = Leg::WindUp;
    float _fSpeed;
    Vec2 _position;
    Vec2 _v2MoveVector;
    /// Seconds of the take-off run still to fly.
    float _fStartDelay = 0;
    /// The plane's rotation at take-off, and the degrees it has turned since.
    float _fStartRotate = 0;
    float _fRatate = 0;
    /// The sign of the turn.
    float _turnSense = 1;
};

} // namespace Tolva
