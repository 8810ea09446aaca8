#pragma once

#include "presentation/hud/IngameWidget.h"
#include "ui/ScreenPage.h"

namespace Tolva {

/// The page of a level: makes the HUD and the level's popups, starts the level, and hands the results of
/// rewarded ads to whoever asked for them.
class IngamePage final : public ScreenPage<IngameWidget> {
public:
    Routine OnEnter(float progress) override;
    void OnInitialize() override;
    void OnFinalize() override;
    void OnAndroidBackKey() override;
    void OnSubscribe(const IBroadcast& message) override;
};

} // namespace Tolva
