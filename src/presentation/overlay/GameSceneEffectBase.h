#pragma once

#include "framework/Prelude.h"
#include "presentation/BorrowedSkin.h"
#include "presentation/EffectContainer.h"

namespace Tolva {

/// An overlay effect. It starts playing as it is made; freeing it ends its tweens and gives back
/// its skin.
class GameSceneEffectBase {
public:
    /// `overlay` is the object of `GameSceneEffectManager`.
    explicit GameSceneEffectBase(SceneObject& overlay) : _goContainer(&overlay) {}
    GameSceneEffectBase(const GameSceneEffectBase&) = delete;
    GameSceneEffectBase& operator=(const GameSceneEffectBase&) = delete;
    virtual ~GameSceneEffectBase() = default;

    /// Once a frame; most effects are driven by their tweens or their animator alone.
    virtual void UpdateMe(float /*delta*/) {}

    bool isDone = false;

protected:
    EffectContainer _goContainer;
    BorrowedSkin _skin;
    Lifetime _lifetime;
};

} // namespace Tolva
