#pragma once

#include "ui/ScreenPage.h"
#include "ui/startup/TitleWidget.h"

namespace Tolva {

/// The title screen; showing its widget starts the login.
class TitlePage final : public ScreenPage<TitleWidget> {
public:
    Routine OnEnter(float progress) override;
    void OnInitialize() override;
};

} // namespace Tolva
