#pragma once

#include <optional>
#include <string_view>

#include "presentation/overlay/GameSceneEffectBase.h"

namespace Tolva {

struct ToastRecipe {
    SkinName skin;
    std::string_view state;
    std::string_view sound;
};

/// The toast that a cascade of `combo` matches earns; none below three.
std::optional<ToastRecipe> ComboToastFor(int combo);

/// A picture in the middle of the screen that lasts for one animator state. One that has nothing
/// to play is done at once.
class ToastEffect final : public GameSceneEffectBase {
public:
    ToastEffect(SceneObject& overlay, const std::optional<ToastRecipe>& recipe);
};

} // namespace Tolva
