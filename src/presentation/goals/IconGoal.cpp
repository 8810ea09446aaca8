/*
 * Shows one goal by switching on the matching child of the icon container and writing the
 * remaining count. SetIcon draws the goal through SetIconForImage and then connects to its count
 * signal, so later changes arrive in UpdateCurrentCount, which redraws and plays the feedback.
 * `_prevCnt` carries the last shown count between those calls and decides whether a change is
 * still worth an animation and a sound.
 */
#include "presentation/goals/IconGoal.h"

#include <algorithm>
#include <array>
#include <string>

#include "board/objects/Properties.h"
#include "engine/CollectData.h"
#include "framework/anim/KavoroAnimationManager.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Text.h"
#include "presentation/IngameSound.h"

namespace Tolva {

namespace {

/// A picture of the icon, and the icon string that it stands for.
struct Picture {
    std::string_view child;
    // Held by reference, so the table refers to the property's own string and reads it only when
    // StandsFor runs. Bind it to objects of static lifetime only.
    const std::string_view& iconNameBase;
    std::string_view colorSuffix;

    bool StandsFor(std::string_view iconString) const {
        // The match is exact: with base "X" and suffix "_2" only "X_2" fits, while a picture
        // without a suffix fits only "X" itself.
        return iconString == std::string(iconNameBase).append(colorSuffix);
    }
};

// Only normal blocks are told apart by colour, with suffixes 1 to 5. A new goal type needs a row
// here and a child of the same name in the container.
constexpr auto Pictures = std::to_array<Picture>({
    {"Goal_red", Properties::NORMAL_BLOCK.iconnamebase, "_1"},
    {"Goal_yellow", Properties::NORMAL_BLOCK.iconnamebase, "_2"},
    {"Goal_white", Properties::NORMAL_BLOCK.iconnamebase, "_3"},
    {"Goal_purple", Properties::NORMAL_BLOCK.iconnamebase, "_4"},
    {"Goal_blue", Properties::NORMAL_BLOCK.iconnamebase, "_5"},
    {"Goal_1x4line", Properties::VERTICAL_BLOCK.iconnamebase},
    {"Goal_4x1line", Properties::HORIZONTAL_BLOCK.iconnamebase},
    {"Goal_3x3bomb", Properties::BOMB_BLOCK.iconnamebase},
    {"Goal_5x1wild", Properties::RAINBOW_BLOCK.iconnamebase},
    {"Goal_2x2roket", Properties::BOOMERANG_BLOCK.iconnamebase},
    {"Goal_bringdown", Properties::BRINGDOWN_BLOCK.iconnamebase},
    {"Goal_jelly", Properties::BOX_BLOCK.iconnamebase},
    {"Goal_woodenbox", Properties::WOODBLOCK_BLOCK.iconnamebase},
    {"Goal_cusion", Properties::SHIELD_BLOCK.iconnamebase},
    {"Goal_sand", Properties::BUBBLE_BLOCK.iconnamebase},
    {"Goal_truck", Properties::JACKINTHEBOX_BLOCK.iconnamebase},
    {"Goal_2x2lip", Properties::BIGPLATE_BLOCK.iconnamebase},
    {"Goal_gamcho", Properties::GAMCHO_BLOCK.iconnamebase},
    {"Goal_carpet", Properties::CARPET_TILELAYERED.iconnamebase},
    {"Goal_rope", Properties::ROPE_BLOCKLAYERED.iconnamebase},
    {"Goal_jellyfake", Properties::SLIME_BLOCKLAYERED.iconnamebase},
    {"Goal_ice", Properties::ICE_BLOCKLAYERED.iconnamebase},
    {"Goal_hidden", Properties::HIDDEN_OBJECT.iconnamebase},
});

} // namespace

void IconGoal::Load(const Fields& fields) {
    fields.Read("_countText", _countText);
    fields.Read("_goIconCheck", _goIconCheck);
    fields.Read("_aniCollect", _aniCollect);
    fields.Read("_iconContainer", _iconContainer);
}

void IconGoal::SetIcon(const std::shared_ptr<CollectData>& goal) {
    SetIconForImage(goal);
    // Connect only after SetIconForImage, which resets `_binding` and would cut a connection made
    // earlier.
    goal->VALUE_CHANGED.Connect(_binding, [this](int count) { UpdateCurrentCount(count); });
}

void IconGoal::SetIconForImage(const std::shared_ptr<CollectData>& goal) {
    // Drops the link to the earlier goal first, so that its changes can no longer overwrite the
    // count shown here. `goal` must not be null.
    _binding.Reset();
    _goalData = goal;
    _prevCnt = goal->currentcount();
    ShowCount(_prevCnt);

    const std::string iconString = goal->GetIconPrefabString();
    // Every listed child is set, not just the match, so that the previous goal's picture goes
    // away. Children the container lacks are skipped, and a goal that matches no row leaves all
    // listed pictures hidden.
    for (const Picture& picture : Pictures) {
        if (SceneObject* child = _iconContainer->Find(picture.child))
            child->SetActive(picture.StandsFor(iconString));
    }
}

void IconGoal::UpdateCurrentCount(int currentCount) {
    ShowCount(currentCount);
    // Tests the count before this change: 3 to 2 plays the collect sound, 1 to 0 the clear sound,
    // and 0 to -1 nothing, as the goal was already met.
    if (_prevCnt > 0) {
        KavoroAnimationManager::PlayKinema(_aniCollect, "IconContainer_Get", {});
        PlayIngameSound(currentCount > 0 ? "sfx_level_mission_collect" : "sfx_level_mission_clear");
    }
    _prevCnt = currentCount;
}

void IconGoal::ClearCallback() {
    _binding.Reset();
    _goalData.reset();
}

void IconGoal::ShowCount(int count) {
    // Collecting more than was asked can take the count below zero; -2 is shown as 0, with the
    // check mark on.
    _countText->text = std::to_string(std::max(count, 0));
    _goIconCheck->SetActive(count <= 0);
}

} // namespace Tolva
