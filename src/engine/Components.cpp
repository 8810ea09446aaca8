/*
 * Adds the engine's component type to the registry under the name "GameEngine".
 */
#include "engine/Components.h"

#include "engine/GameEngine.h"
#include "platform/scene/Template.h"

namespace Tolva {

void RegisterEngineComponents(Platform::ComponentRegistry& registry) {
    registry.Add<GameEngine>("GameEngine");
}

} // namespace Tolva
