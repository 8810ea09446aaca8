#pragma once

#include "board/objects/BoardPiece.h"

namespace Tolva {

class BlockBase;

enum class E_BlockLayeredState { STABLE = 0, POPPING = 1, READYTODISPOSE = 2, INVINCIBLE = 3 };

/// A cover over one block. It takes the hits meant for the block and restricts what the block may do.
class BlockLayeredBase : public BoardPiece {
public:
    const BlockLayeredPropertyBase& Property() const { return _property; }

    void SetSkin() override;
    void UpdateMe(float delta) override;
    void Destroy() override;

    /// Nothing when the cover already has a block.
    void AssignBlock(BlockBase& owner);
    void DetachFromBlock() { block = nullptr; }

    /// Takes one layer off. A hit on a cover that is still popping is lost.
    void SetPop();
    void SetStableState();
    void SetInvincibleState();
    /// Leaves the block at once, and counts for the goals.
    void SetSoftTerminate();
    void SetReadyToDispose() { _enumGeneralState = E_BlockLayeredState::READYTODISPOSE; }

    bool IsStableState() const { return _enumGeneralState == E_BlockLayeredState::STABLE; }
    /// The cover is gone and its last animation has ended.
    bool IsReadyToDisposeState() const;
    bool IsPreventDrop() const { return _property.isPreventDrop; }
    bool IsPreventSwap() const { return _property.isPreventSwap; }
    bool IsPreventMatch() const { return _property.isPreventMatch; }
    bool IsAffectableByNear() const { return _property.isAffectableByNear; }
    bool IsAffectableByNearPoppedBySkill() const { return _property.isAffectableByNearPoppedBySkill; }
    bool IsSingleHammerAble() const { return _property.isSingleHammerable; }
    bool IsObstacle() const { return _property.IsObstacle; }
    bool IsCollectEffectNeeded() const { return _property.IsCollectEffect; }

    void PlayBounceAnimation();

    const E_BlockLayeredType type;
    /// Null once the cover has left it.
    BlockBase* block = nullptr;

protected:
    /// `startHealth` holds for a cover that is made without a parameter record.
    BlockLayeredBase(E_BlockLayeredType kind, const BlockLayeredPropertyBase& property, int startHealth);

    /// The sound and the particles of one hit.
    virtual void PlayExternalPopAnimation() = 0;
    virtual std::string GetBounceAnimationName() const;

private:
    void OnAnimationComplete() override;
    void PlayIdleAnimation();

    const BlockLayeredPropertyBase& _property;
    E_BlockLayeredState _enumGeneralState = E_BlockLayeredState::STABLE;
    float _fStateTimer = 0;
};

} // namespace Tolva
