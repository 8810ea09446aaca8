#pragma once

#include "ui/ClosablePopupWidget.h"

namespace Tolva {

/// A notice that outlives the page it opened on, and so sits with the system dialog above every popup.
/// Unlike the dialog it opens and closes with the popup sounds.
class NoticePopupWidget : public ClosablePopupWidget {
protected:
    void ShowWidget() override;
    void HideWidget() override;

private:
    /// The widget manager hides the notices once when it makes them; that is no closing.
    bool _isShown = false;
};

} // namespace Tolva
