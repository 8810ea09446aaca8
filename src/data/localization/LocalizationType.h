/*
 * Numbers the languages that texts can come in; 4, 5 are unassigned.
 */
#pragma once

namespace Tolva::Manager {

enum class eLocalizationType { EN = 0, FR = 1, ES = 2, DE = 3, KR = 6, PT = 7, JP = 8 };

} // namespace Tolva::Manager

namespace Tolva {
using Manager::eLocalizationType;
} // namespace Tolva
