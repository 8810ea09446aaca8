#pragma once

#include <string_view>

#include "presentation/BorrowedSkin.h"
#include "presentation/EffectContainer.h"

namespace Tolva {

/// One kind of on-board effect.
struct EffectRecipe {
    SkinName skin;
    EffectLayer layer = EffectLayer::Outer;
    /// The effect ends with this animator state. Without one, it ends after `seconds` of fixed
    /// steps, and the skin plays by itself on activation.
    std::string_view state;
    float seconds = 1;
    std::string_view sound;
    /// Added to the skin's depth.
    float depth = 0;
    bool shakesBoard = false;
};

/// An on-board effect while it plays. Freeing it gives back its skin.
class GameEffect {
public:
    /// Starts playing at the board-local `point`.
    GameEffect(const EffectRecipe& recipe, Vec2 point, float scale);

    void UpdateMe(float delta);

    bool isDone = false;

private:
    EffectContainer _goContainer;
    BorrowedSkin _skin;
    bool _isTimed;
    float _fTimer;
};

} // namespace Tolva
