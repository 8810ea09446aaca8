#include "engine/Components.h"

#include "platform/scene/Template.h"

namespace Tolva {

void RegisterEngineComponents(Platform::ComponentRegistry& /*registry*/) {}

} // namespace Tolva
