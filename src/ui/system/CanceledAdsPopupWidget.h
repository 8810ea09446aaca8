#pragma once

#include "ui/ClosablePopupWidget.h"

namespace Tolva {

/// Says that the rewarded ad asked for could not be shown.
class CanceledAdsPopupWidget final : public ClosablePopupWidget {};

} // namespace Tolva
