#include "framework/Components.h"

#include "platform/scene/Template.h"

namespace Tolva {

void RegisterFrameworkComponents(Platform::ComponentRegistry& /*registry*/) {}

} // namespace Tolva
