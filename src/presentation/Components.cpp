#include "presentation/Components.h"

#include "platform/scene/Template.h"

namespace Tolva {

void RegisterPresentationComponents(Platform::ComponentRegistry& /*registry*/) {}

} // namespace Tolva
