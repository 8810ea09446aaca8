#pragma once

#include "ui/ClosablePopupWidget.h"

namespace Tolva {

/// Says that there is no further level. Closed on the ingame page, it leads to the lobby.
class ComingSoonPopupWidget final : public ClosablePopupWidget {
protected:
    void OnClickClose() override;
};

} // namespace Tolva
