/*
 * Picks the toast for a combo and plays a toast from its recipe. An empty recipe yields an effect
 * that is done from the start, so callers can pass on the result of ComboToastFor unchecked.
 */
#include "presentation/overlay/ToastEffect.h"

#include <array>

#include "presentation/IngameSound.h"

namespace Tolva {

namespace {

struct ComboGrade {
    int leastCombo;
    /// The template, its animated child and the state all bear this name.
    std::string_view name;
    std::string_view sound;
};

// Must stay sorted from the highest grade down, since the first one reached wins: a combo of 6
// misses 8 and takes 5, "TOAST_GREAT".
constexpr std::array<ComboGrade, 3> ComboGrades{{
    {8, "TOAST_PERFECT", "sfx_level_combo_text_amazing"},
    {5, "TOAST_GREAT", "sfx_level_combo_text_fantastic"},
    {3, "TOAST_GOOD", "sfx_level_combo_text_good"},
}};

} // namespace

std::optional<ToastRecipe> ComboToastFor(int combo) {
    for (const ComboGrade& grade : ComboGrades) {
        if (combo < grade.leastCombo) continue;
        return ToastRecipe{.skin = {grade.name, grade.name}, .state = grade.name, .sound = grade.sound};
    }
    return std::nullopt;
}

ToastEffect::ToastEffect(SceneObject& overlay, const std::optional<ToastRecipe>& recipe)
    : GameSceneEffectBase(overlay) {
    if (!recipe) {
        isDone = true;
        return;
    }
    _skin.Borrow(recipe->skin);
    _skin.AttachTo(&*_goContainer);
    PlayIngameSound(recipe->sound);
    _skin.Play(recipe->state, [this] { isDone = true; });
}

} // namespace Tolva
