#pragma once

#include "ui/ClosablePopupWidget.h"

namespace Tolva {

/// Says that what the player asked for needs a connection.
class ConnectionLostPopupWidget final : public ClosablePopupWidget {};

} // namespace Tolva
