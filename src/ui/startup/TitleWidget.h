#pragma once

#include "framework/NetResult.h"
#include "framework/widget/WidgetBase.h"

namespace Tolva {

/// Takes the player from the title to the lobby: login, version gate, record sync, age gate. When the
/// server cannot be had, the lobby opens with the local record; only a required update bars the way.
class TitleWidget final : public WidgetBase {
protected:
    void OnEnter() override;
    void ShowWidget() override;
    void HideWidget() override;

private:
    void OnCallBackLoginResult(eStatusCode status);
    void ShowUpdateDialog(bool isRequired);
    void RequestSync();
    void OnCallbackSyncResult();
    static void LoggedinBefore();

    /// Owns the pending step, so that an answer to an earlier showing leads nowhere.
    Lifetime _road;
};

} // namespace Tolva
