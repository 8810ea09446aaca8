/*
 * Pairs the icons below the row with the loaded level's goals by index. The show and bind methods
 * share one loop, which first clears an icon's old callback, so binding again replaces the earlier
 * binding.
 */
#include "ui/level/GoalIconRow.h"

#include "engine/CollectData.h"
#include "engine/GameState.h"
#include "platform/scene/SceneObject.h"
#include "presentation/goals/IconGoal.h"

namespace Tolva {

void GoalIconRow::OnCreate() {
    // Inactive icons are collected too, since a hidden one may be needed for a goal.
    for (IconGoal* icon : Object().GetComponentsInChildren<IconGoal>(Platform::Inactive::Include)) {
        _icons.emplace_back(icon);
    }
}

template <class Show>
void GoalIconRow::ForEachGoal(Show show) const {
    const auto& goals = GameState::Instance().collectTargets;
    for (std::size_t index = 0; index < _icons.size(); ++index) {
        IconGoal& icon = *_icons[index];
        icon.ClearCallback();
        // With two goals and four icons, icons 0 and 1 are shown and 2 and 3 hidden. Goals beyond
        // the last icon are not shown.
        icon.Object().SetActive(index < goals.size());
        if (index < goals.size()) show(icon, goals[index]);
    }
}

void GoalIconRow::ShowGoals() const {
    ForEachGoal([](IconGoal& icon, const auto& goal) { icon.SetIconForImage(goal); });
}

void GoalIconRow::Bind() const {
    ForEachGoal([](IconGoal& icon, const auto& goal) { icon.SetIcon(goal); });
}

void GoalIconRow::BindAsFlightTargets() const {
    ForEachGoal([](IconGoal& icon, const auto& goal) {
        goal->targetUI = &icon.Object();
        icon.SetIcon(goal);
    });
}

void GoalIconRow::Unbind() const {
    for (const auto& icon : _icons) icon->ClearCallback();
}

} // namespace Tolva
