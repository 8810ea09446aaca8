#pragma once

namespace Tolva {

namespace Platform {
class ComponentRegistry;
}

/// Adds the component types of this folder that templates can name.
void RegisterFrameworkComponents(Platform::ComponentRegistry& registry);

} // namespace Tolva
