#pragma once

#include "ui/ClosablePopupWidget.h"

namespace Tolva {

/// Explains something new at the start of a level, while the engine waits. Only its buttons close it.
class TutorialPopupWidget final : public ClosablePopupWidget {
public:
    void OnAndroidBackKey() override {}

protected:
    void OnEnter() override;
    void OnClickClose() override;
};

} // namespace Tolva
