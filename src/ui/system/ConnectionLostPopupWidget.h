#pragma once

#include "ui/system/NoticePopupWidget.h"

namespace Tolva {

/// Says that what the player asked for needs a connection.
class ConnectionLostPopupWidget final : public NoticePopupWidget {};

} // namespace Tolva
