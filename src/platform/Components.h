#pragma once

namespace Tolva::Platform {

class ComponentRegistry;

/// Adds the layer's own component types. The runtime does this when it starts.
void RegisterPlatformComponents(ComponentRegistry& registry);

} // namespace Tolva::Platform
