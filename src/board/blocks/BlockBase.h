#pragma once

#include <vector>

#include "board/blocks/BlockState.h"
#include "board/objects/BoardPiece.h"

namespace Tolva {

class BlockLayeredBase;
class SpecialBlockBase;

/// What every kind of block has in common: two independent state machines, one for what the block is
/// busy with and one for how it moves, and the hits that it can take.
///
/// A block belongs to its destination from the moment that it starts to move. Speeds are display units
/// per second, accelerations units per second squared.
class BlockBase : public BoardPiece {
public:
    const BlockPropertyBase& Property() const { return _property; }
    E_BlockState GeneralState() const { return _enumGeneralState; }
    E_BlockMovingState MovingState() const { return _enumMovingState; }
    /// Null unless the block is a special one.
    virtual SpecialBlockBase* AsSpecial() { return nullptr; }
    virtual bool IsSpecial() const { return false; }

    void SetSkin() override;
    void UpdateMe(float delta) override;
    void Destroy() override;
    /// Shows the block anew after its colour was changed.
    virtual void RefreshSkin() {}
    /// Called once every cell of a new board has its objects.
    virtual void SetAdditionalData() {}

    // Links. These change only the block's side of the link to its cell.

    /// Nothing when the block already has a cell.
    void AssignBoardCell(BoardCell& cell);
    void DetachFromBoardCell() { boardcell = nullptr; }
    /// Nothing when the block already has a cover.
    void AttachBlockLayered(BlockLayeredBase& cover);
    /// The cover is gone for good: counts it for the goals, and the block may fall.
    void DetachBlockLayered();

    // Motion (BlockMotion.cpp)

    /// Falls if it can; otherwise has its cell checked for a match.
    void CheckDrop();
    /// Leaves its cell and falls into `target`, keeping its speed.
    void SetDropTo(BoardCell& target);
    /// Fades in and falls into its cell, a little slower than `speed`.
    void SetNewBlock(float speed);
    /// Moves to a point in board coordinates after `delay` seconds.
    void SetCustomTargetMove(Vec2 targetpoint, float initialspeed, float acceleration, float delay = 0);
    void SetMoveToMyBoardCellPosition(float initialspeed, float acceleration);
    /// Jolts a block at rest along `vector`, starting at the speed `power`; it comes back by itself.
    void SetKnockBack(Vec2 vector, float power);
    /// While set, the block starts no further fall.
    void SetSuspendMoving(bool value) { _bSuspendMoving = value; }
    /// Sets alpha and scale, and brings those that are not 1 back to 1 as the block nears its cell.
    /// With `recordstartposition` they are also 1 where the block starts.
    void PlayAlphaScale(float initalpha, float initscale, bool recordstartposition);
    void StopAlphaScale();

    // Swaps and merges. The trails may be empty; `isfirst` passes the block in front of its partner.

    /// Moves into the cell that the engine has already given it.
    void SetSwap(Ref<SceneObject> swapeffect, bool isfirst);
    /// Moves to `targetpoint` and back without leaving its cell.
    void SetFakeSwap(Vec2 targetpoint, Ref<SceneObject> swapeffect, Ref<SceneObject> swapeffectback,
                     bool isfirst);
    /// Takes a hit, and flies into the special block that is made in `target`.
    void SetMerging(BoardCell& target);
    /// The hit on the block that the special block replaces; it plays nothing.
    void SetPreProcessForMergingOrigin();

    // Waiting states

    void SetStableState() { SetGeneralState(E_BlockState::STABLE); }
    /// For `timer` seconds, or INVINCIBLE_TIME when that is 0; then the block may fall.
    void SetInvincible(float timer = 0);
    /// A held block may fall, but is neither matched, swapped nor hit by skills.
    void SetHoldBySkill() { SetGeneralState(E_BlockState::HOLDINGBYSKILL); }
    void SetUnholdBySkill() { ReplaceState(E_BlockState::HOLDINGBYSKILL, E_BlockState::STABLE); }
    void SetInvinsibleByExternal() { ReplaceState(E_BlockState::STABLE, E_BlockState::INVINCIBLEBYEXTERNAL); }
    void SetUninvinsibleByExternal() {
        ReplaceState(E_BlockState::INVINCIBLEBYEXTERNAL, E_BlockState::STABLE);
    }
    void SetReserved() { SetGeneralState(E_BlockState::RESERVED); }
    void SetReleased() { ReplaceState(E_BlockState::RESERVED, E_BlockState::STABLE); }
    void SetObstacelActionState() { SetGeneralState(E_BlockState::OBSTACLEACTION); }

    // Hits (BlockPop.cpp). There is one entry for each cause, so that a kind can treat causes apart.
    // `isCarpet` tells that the cause lays carpet, which a special block then does too.

    /// The hit itself. A cover takes it instead, and a block that is popping ignores it.
    /// `affectnear` passes it on to the neighbours as a match does, `byskill` as a skill does.
    virtual void SetPop(bool affectnear, bool byskill);
    /// `sweep` is the line's step in columns and rows.
    virtual void SetPopByLineRemove(bool isCarpet, Vec2Int sweep);
    /// The blast of two bombs swapped together.
    virtual void SetPopByBomb(bool isCarpet);
    /// The blast of a single bomb.
    virtual void SetPopByBomb2(bool isCarpet);
    void SetPopByBombItem(bool isCarpet) { SetPopFromCarpet(isCarpet, false); }
    virtual void SetPopByFinale() { SetPop(false, false); }
    /// A plane lands on the block, or a toy ball rolls over it.
    virtual void SetPopByMarble() { SetPop(false, true); }
    virtual void SetPopByRainbow() { SetPop(true, true); }
    virtual void SetPopBySkill() { SetPop(false, true); }
    /// A double tap, or the end of a special block's swap.
    virtual void SetPopByUser() { SetPop(false, false); }
    virtual void SetPopByHammer() { SetPop(false, false); }
    void SetPopByCombine() { SetPop(false, true); }
    virtual void SetPopByETC() { SetPop(false, false); }
    /// Only bonus bombs answer to this.
    virtual void SetPopByEngine() {}
    /// A neighbour was matched.
    virtual void SetAffectedByNear();
    /// A neighbour was popped by a skill.
    void SetAffectedByPoppedBySkill();

    // Removal without a pop

    /// Leaves the board at once and starts no skill. With `iscollect` it is counted and scored.
    virtual void SetTerminate(bool iscollect);
    /// Leaves the board at once with its cover. Both are counted, and a special block goes off.
    void SetSoftTerminate();
    /// Has the block retired once its animation has ended. A cover still on it goes too, uncounted.
    void SetReadyToDispose();

    // Tests (BlockPredicates.cpp). Those ending in State also ask whether the block is free right now.

    bool IsStableState() const;
    bool IsPoppingState() const { return _enumGeneralState == E_BlockState::POPPING; }
    bool IsReadyToDisposeState() const;
    bool IsDroppable() const;
    bool IsDroppableState() const;
    bool IsSwappable() const;
    bool IsSwappableState() const;
    bool IsMatchable() const;
    bool IsMatchableState() const;
    bool IsPoppable() const { return IsLayered() || _property.isPoppable; }
    bool IsPoppableState() const;
    virtual bool IsKnockBackable() const { return true; }
    bool IsKnockBackableState() const { return IsKnockBackable() && IsStableState(); }
    bool IsSwapForced() const { return _property.isSwapForced; }
    bool IsLayered() const { return layered != nullptr; }
    bool IsObstacle() const;
    bool IsPreventCarpet() const;
    bool IsSingleHammerAble() const;
    bool IsCrossHammerAble() const { return true; }
    bool IsRainbowAble() const;
    bool IsShufflable() const { return !IsLayered() && _property.isShufflable; }
    bool IsJackInTheBoxable() const { return _property.isJackInTheBoxable; }
    bool IsCollectEffectNeeded() const { return _property.IsCollectEffect; }
    bool IsPopAffactTile() const { return _property.isPopAffectNear; }

    // Animations (BlockAnimation.cpp)

    virtual void PlayIdleAnimation();
    void PlayMakeAnimation();
    void PlayHintAnimation();
    /// The block was just turned into its kind and is about to go off.
    void PlayCountdownAnimaiton();
    void PlayTouchAnimation();
    /// Stops waiting for the running one-shot animation.
    void StopAnimation();

    const E_Blocktype type;
    BlockLayeredBase* layered = nullptr;
    /// The projectiles aimed at the block. While there are any it neither falls, matches nor is hit.
    int countTargeted = 0;
    /// A special block was fired by the player and its skill has not started yet.
    bool isPopByUser = false;
    /// The skill that this block starts lays carpet.
    bool IsPopBySomthingCarpeted = false;
    /// The block reports neither the end of its swap nor that of a move to a point.
    bool IsFurtherActionPrevented = false;

protected:
    BlockBase(E_Blocktype kind, const BlockPropertyBase& property);

    AbstractGameBoardObject* Attachment() const override;

    /// Nothing once the block is ready to dispose. Leaving a swap hides its trails.
    void SetGeneralState(E_BlockState state);
    /// Enters a state that ends by itself after `seconds`.
    void SetTimedState(E_BlockState state, float seconds);
    virtual void UpdateGeneralState(float delta);
    virtual void UpdateObstacelActionState() { SetObstacelActionStateComplete(); }
    void SetObstacelActionStateComplete() { SetStableState(); }
    virtual void SetSwapStateComplete();
    void HideSwapTrails();

    bool IsMoving() const { return _enumMovingState != E_BlockMovingState::IDLE; }
    void SetIdleMState();
    virtual void SetDropMStateComplete();
    virtual void SetCustomTargetMStateComplete();

    /// Starts the pop delay and takes one point of health.
    virtual void SetPoppingState();
    virtual void SetPoppingStateComplete();
    /// Tells the board that the block is destroyed; a second report is dropped.
    void ReportPop();
    /// Clears the link to the cell on both sides and has the cell refilled.
    virtual void LeaveBoardCell();
    virtual void CountScore(bool byskill);

    virtual std::string GetIdleAnimationName() const;
    virtual std::string GetPopAnimationName() const;
    virtual std::string GetBounceAnimationName() const;
    /// The name of the make, hint or countdown animation that the kind's record calls `name`.
    virtual std::string GetStateAnimationName(std::string_view name) const;
    virtual void PlayPopAnimation();
    /// The particles of a hit, shown after the health has fallen.
    virtual void PlayExternalPopAnimation() {}
    void OnAnimationComplete() override;

private:
    /// A fade of alpha or scale that follows the block's distance from its cell.
    struct Fade {
        bool isPlaying = false;
        bool drivesAlpha = false;
        bool drivesScale = false;
        Vec2 origin{};
    };

    void ReplaceState(E_BlockState from, E_BlockState to);
    bool IsCoverStable() const;

    /// Counts the timer of a timed state down; true once it has run out.
    bool RunStateTimer(float delta);
    void SetInvincibleStateComplete();
    void SetPreProcessForMerging();
    void SetMergingStateComplete();
    void UpdateSwapState();
    void UpdateFakeSwapState();
    void SetFakeSwapStateComplete();
    void StartSwapMove(E_BlockState state, Vec2 targetpoint, bool isfirst);
    void MoveSwapTrails();

    void UpdateAlphaScale();
    void UpdateMovingState(float delta);
    bool Advance(Vec2 target, float acceleration, bool correctDiagonal, float delta);
    void SetMovingVector(Vec2 target);
    void SetDropMState();
    void SetBounceMState();
    void SetBounceMStateComplete();
    BoardCell* FindDropTarget() const;
    bool TryDropOn();

    bool TakesHitItself();
    void LoseHealth();
    void AffectNear();
    void SetPopFromCarpet(bool isCarpet, bool byskill);

    void PlayMergeAnimation();
    void PlayBounceAnimation();
    void PlayPopSound() const;
    void PlayBounceSound() const;

    const BlockPropertyBase& _property;
    E_BlockState _enumGeneralState = E_BlockState::STABLE;
    float _fStateTimer = 0;
    bool _isPopReported = false;

    E_BlockMovingState _enumMovingState = E_BlockMovingState::IDLE;
    bool _bSuspendMoving = false;
    /// A unit vector. The speed along it is negative while a bounce carries the block backwards.
    Vec2 _v2MovingVector{};
    /// The cells that its falls have led through, in order, since anything else last moved it.
    std::vector<const BoardCell*> _fallTrail;
    float _fMovingSpeed = 0;
    Vec2 _v2CustomTargetPosition{};
    float _fCustomAcceleration = 0;
    float _fCustomDelay = 0;
    Fade _fade;

    /// Lent by the engine for the length of one swap.
    Ref<SceneObject> _goSwapEffect;
    Ref<SceneObject> _goSwapEffectBack;
};

} // namespace Tolva
