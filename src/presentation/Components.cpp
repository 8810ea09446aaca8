/*
 * Registers the presentation layer's component classes under the names by which the registry knows
 * them. Each name is a string separate from its class, so renaming a class leaves the name, and
 * whatever refers to it, as it was.
 */
#include "presentation/Components.h"

#include "platform/scene/Template.h"
#include "presentation/goals/IconBinder.h"
#include "presentation/goals/IconGoal.h"
#include "presentation/hud/IngameItemSlot.h"
#include "presentation/hud/IngameWidget.h"
#include "presentation/hud/UIItems.h"
#include "presentation/overlay/GameSceneEffectManager.h"

namespace Tolva {

void RegisterPresentationComponents(Platform::ComponentRegistry& registry) {
    registry.Add<GameSceneEffectManager>("GameSceneEffectManager");
    registry.Add<IconBinder>("IconBinder");
    registry.Add<IconGoal>("IconGoal");
    registry.Add<IngameWidget>("IngameWidget");
    registry.Add<UIItems>("UIItems");
    registry.Add<IngameItemSlot>("IngameItemSlot");
}

} // namespace Tolva
