#pragma once

#include "ui/system/NoticePopupWidget.h"

namespace Tolva {

/// Says that the rewarded ad asked for could not be shown.
class CanceledAdsPopupWidget final : public NoticePopupWidget {};

} // namespace Tolva
