#pragma once

namespace Tolva::Manager {

/// The player's five records. A member's name is the record's key in the preference store.
enum class eDataKeyType { ACCOUNT = 0, OPTION = 1, LIFE = 2, TUTORIAL = 3, EPISODE = 4 };

} // namespace Tolva::Manager

namespace Tolva {
using Manager::eDataKeyType;
} // namespace Tolva
