#pragma once

#include "ui/ScreenPage.h"
#include "ui/lobby/LobbyWidget.h"

namespace Tolva {

/// The page between levels. It also makes the popups that the lobby and the levels share for the run.
class LobbyPage final : public ScreenPage<LobbyWidget> {
public:
    Routine OnEnter(float progress) override;
    /// Plays the stage's story when it is due; else shows the lobby.
    void OnInitialize() override;
    void OnSubscribe(const IBroadcast& message) override;
    void OnAndroidBackKey() override;

private:
    Routine SetLobbyBackground();
    static Routine LoadPopupWidgets();
};

} // namespace Tolva
