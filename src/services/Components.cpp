#include "services/Components.h"

#include "platform/scene/Template.h"

namespace Tolva {

void RegisterServicesComponents(Platform::ComponentRegistry& /*registry*/) {}

} // namespace Tolva
