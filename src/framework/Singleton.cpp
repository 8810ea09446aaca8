/*
 * Creates the scene object that a singleton lives on, named after the full type, and asserts that
 * the runtime is not shutting down.
 */
#include "framework/Singleton.h"

#include "platform/core/Format.h"

namespace Tolva::Lib::Pattern {

SceneObject& CreateSingletonHost(const std::type_info& type, bool survivesSceneLoads) {
    TOLVA_ASSERT(!Platform::Runtime::Current().IsShuttingDown());
    SceneObject& host = SceneObject::Create(Platform::FullTypeName(type));
    host.survivesSceneLoads = survivesSceneLoads;
    return host;
}

} // namespace Tolva::Lib::Pattern
