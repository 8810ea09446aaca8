/*
 * On the ingame page closing only asks for the lobby; elsewhere it hides the popup.
 */
#include "ui/system/ComingSoonPopupWidget.h"

#include "ui/Screens.h"

namespace Tolva {

void ComingSoonPopupWidget::OnClickClose() {
    if (Screens::IsIngamePage()) {
        Screens::GoToLobby();
    } else {
        Hide();
    }
}

} // namespace Tolva
