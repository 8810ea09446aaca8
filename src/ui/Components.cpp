#include "ui/Components.h"

#include "platform/scene/Template.h"

namespace Tolva {

void RegisterUIComponents(Platform::ComponentRegistry& /*registry*/) {}

} // namespace Tolva
