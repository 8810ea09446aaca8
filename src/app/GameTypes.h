#pragma once

namespace Tolva {

/// Tells the current runtime which components templates can name, and which pages transitions can.
void RegisterGameTypes();

} // namespace Tolva
