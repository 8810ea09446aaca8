#include "presentation/Components.h"

#include "platform/scene/Template.h"
#include "presentation/goals/IconBinder.h"
#include "presentation/goals/IconGoal.h"
#include "presentation/overlay/GameSceneEffectManager.h"

namespace Tolva {

void RegisterPresentationComponents(Platform::ComponentRegistry& registry) {
    registry.Add<GameSceneEffectManager>("GameSceneEffectManager");
    registry.Add<IconBinder>("IconBinder");
    registry.Add<IconGoal>("IconGoal");
}

} // namespace Tolva
