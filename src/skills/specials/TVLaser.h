#pragma once

#include "framework/Prelude.h"
#include "presentation/BorrowedSkin.h"

namespace Tolva {

class BlockBase;

/// One laser of a rainbow: it holds its target, flies to it and marks it until it is popped.
class TVLaser {
public:
    /// The three skins are empty places of the skill that fires the laser.
    TVLaser(BlockBase& target, BorrowedSkin& laser, BorrowedSkin& front, BorrowedSkin& back);

    /// Holds the target and starts the flight at the board-local point `origin`.
    void Play(Vec2 origin);
    void UpdateMe(float delta);
    /// Pops the target, whether or not the laser has reached it, and gives back the skins.
    void Pop();

    BlockBase& Target() const { return _target; }

private:
    void Fly(float delta);

    BlockBase& _target;
    BorrowedSkin& _skinLaser;
    BorrowedSkin& _skinFront;
    BorrowedSkin& _skinBack;
    Vec2 _position;
    bool _isLocked = false;
};

} // namespace Tolva
