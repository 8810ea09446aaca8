#pragma once

#include "board/DropDirection.h"
#include "board/blocks/BlockBase.h"

namespace Tolva {

/// The truck. Each hit gives it one step, which it drives in the obstacle turn: it takes the block
/// ahead and leaves a normal block behind. When its way is blocked it is collected and drives off.
class JackInTheBoxBlock final : public BlockBase {
public:
    JackInTheBoxBlock();

    /// The S parameter is the direction.
    void SetParam(const OptionalParameter& param) override;
    void SetSkin() override;
    void Destroy() override;

    /// Every hit goes to the truck itself, even under a cover.
    void SetPop(bool, bool) override { Collect(); }
    void SetTerminate(bool) override { SetReadyToDispose(); }
    void PlayIdleAnimation() override;

    /// Adds a step, and collects the truck at once if it is parked and its way is blocked.
    void Collect();
    /// Starts the truck's turn; false when it has nothing to do.
    bool Run();
    /// Drives one step without regard for other driving trucks; false at a dead end or without steps.
    bool Move();
    void PlayCollectAnimation() { _skin.Play(Facing("POP2")); }
    void ClearCount() { _intCount = 0; }

    bool IsInAction() const { return GeneralState() == E_BlockState::OBSTACLEACTION; }
    /// The cell ahead; null off the grid.
    BoardCell* GetNextTarget() const;

private:
    using Continuation = void (JackInTheBoxBlock::*)();

    void SetDirectionVector();
    void SetReady(bool value);
    bool CanEnterNextTarget() const;

    // Driving
    void UpdateObstacelActionState() override;
    bool CheckAndMove();
    bool CheckDeadLockSituation(const BoardCell* target) const;
    bool IsTargetJackIntheBoxNotTowardsMe(const BoardCell* target) const;
    void MoveToTargetPosition(BoardCell& target);
    void CreateNewNormalBlockOnOldPosition(BoardCell& old);

    // Collected while parked: it celebrates, and leaves in the next obstacle turn.
    void CheckPreCollect();
    void StartPreCollectStep();
    void OnPreFinishStep1AnimationComplete();
    void OnPreFinishStep2AnimationComplete();

    // The exit.
    void StartCollectStep();
    void OnFinishStep1AnimationComplete();
    void OnFinishStep2AnimationComplete();
    void OnOutAnimationComplete();

    /// The animation of the truck's direction that is called `name`.
    std::string Facing(std::string_view name) const;
    /// Plays `state`, and goes on with `next` when it has ended.
    void PlayThen(std::string_view state, Continuation next);
    void PlayHitAnimation();
    void PlayMoveAnimation();
    std::string GetPopAnimationName() const override { return Facing(Property().animation_pop) + "2"; }
    void OnAnimationComplete() override;

    Vec2Int _v2Direction{};
    /// The steps still to drive.
    int _intCount = 0;
    /// The way that the art points; down for a truck that cannot drive.
    DropDirection _facing = DropDirection::S;
    ObjectSkin _readyEffect;
    Continuation _afterAnimation = nullptr;
    bool _bReachDeadEnd = false;
    /// The truck has left its cell at the end of its exit.
    bool _bFinishStepDone = false;
    bool _bAlreadyCollected = false;
};

} // namespace Tolva
