#pragma once

#include "board/objects/BoardPiece.h"

namespace Tolva {

class TileBase;

enum class E_TileLayeredState { STABLE = 0, POPPING = 1, READYTODISPOSE = 2 };

/// A layer on a normal tile, under the cell's block.
class TileLayeredBase : public BoardPiece {
public:
    const TileLayeredPropertyBase& Property() const { return _property; }

    void SetSkin() override;
    void UpdateMe(float delta) override;
    void Destroy() override;

    /// Nothing when the layer already has a tile.
    void AssignTile(TileBase& owner);
    void DetachFromTile() { tile = nullptr; }

    /// Takes one level off. Hits within the pop delay do not add up.
    void SetPop();
    void SetStableState();
    void SetReadyToDispose() { _enumGeneralState = E_TileLayeredState::READYTODISPOSE; }

    bool IsStableState() const { return _enumGeneralState == E_TileLayeredState::STABLE; }
    /// The layer is gone and its last animation has ended.
    bool IsReadyToDisposeState() const;
    bool IsPoppable() const { return _property.isPoppable; }
    bool IsPoppableState() const { return IsPoppable() && IsStableState(); }
    bool IsSingleHammerAble() const { return _property.isSingleHammerable; }

    void PlayMakeAnimation();
    void PlayMakeSound() const;

    const E_TileLayeredType type;
    /// Null once the layer has been popped away.
    TileBase* tile = nullptr;

protected:
    TileLayeredBase(E_TileLayeredType kind, const TileLayeredPropertyBase& property);

    virtual void SetPoppingState();
    virtual std::string GetPopAnimationName() const;
    virtual std::string GetIdleAnimationName() const;
    virtual std::string GetMakeAnimationName() const;

private:
    void SetPoppingStateComplete();
    void OnAnimationComplete() override;
    void PlayIdleAnimation();
    void PlayPopSound() const;

    const TileLayeredPropertyBase& _property;
    E_TileLayeredState _enumGeneralState = E_TileLayeredState::STABLE;
    float _fStateTimer = 0;
};

} // namespace Tolva
