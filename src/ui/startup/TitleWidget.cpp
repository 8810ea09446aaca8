#include "ui/startup/TitleWidget.h"

#include "data/user/UserManager.h"
#include "framework/Global.h"
#include "framework/widget/WidgetManager.h"
#include "services/analytics/ThirdPartyAdapter.h"
#include "services/net/NetManager.h"
#include "services/privacy/PrivacyPolicyAdapter.h"
#include "ui/Screens.h"

namespace Tolva {

void TitleWidget::OnEnter() {
    PrivacyPolicyAdapter::Instance().Init();
}

void TitleWidget::ShowWidget() {
    WidgetBase::ShowWidget();
    ThirdPartyAdapter::SendAppEvent_AppOpen(true);
    Global::RequestLogin({_road, [this](eStatusCode status) { OnCallBackLoginResult(status); }}, true);
}

void TitleWidget::HideWidget() {
    _road.Reset();
    WidgetBase::HideWidget();
}

void TitleWidget::OnCallBackLoginResult(eStatusCode status) {
    // The notice of the refusal leads to the title again, for a new login.
    if (status == eStatusCode::Fail_401) return;
    if (status != eStatusCode::Success) {
        LoggedinBefore();
        return;
    }
    const eUpdateState update = Global::UserMgr().GetUpdateState();
    if (update == eUpdateState::NONE) {
        RequestSync();
    } else {
        ShowUpdateDialog(update == eUpdateState::REQUIRED);
    }
}

void TitleWidget::ShowUpdateDialog(bool isRequired) {
    const auto answered = [this, isRequired](bool wantsUpdate) {
        if (wantsUpdate) Screens::OpenLink(Global::UserMgr().GetStoreLink());
        // Only the update leads on from a required one, so a player who comes back from the store without
        // it, or whom the link did not take there, finds the notice again.
        if (isRequired) {
            ShowUpdateDialog(true);
        } else {
            RequestSync();
        }
    };
    Global::WidgetMgr().ShowSystemPopup(isRequired ? eSystemPopupType::OK : eSystemPopupType::OKAndCancel,
                                        "string_update_title", "string_update_dec", "string_btn_update",
                                        {_road, answered});
}

void TitleWidget::RequestSync() {
    // A push that waits for a full disk answers at once, so the road goes on as after a failed one. A
    // refusal, though the login has just succeeded, would meet the same at the title again: the road goes
    // on once its notice is over.
    Global::NetMgr().Sync.SyncRecord({_road, [this](eStatusCode status) {
                                          if (status != eStatusCode::Fail_401) {
                                              OnCallbackSyncResult();
                                          } else {
                                              Global::NetMgr().Sync.OnTitleSyncRefused(
                                                  {_road, [this] { OnCallbackSyncResult(); }});
                                          }
                                      }});
}

void TitleWidget::OnCallbackSyncResult() {
    if (!Global::UserMgr().IsOpenAgeGate()) {
        LoggedinBefore();
        return;
    }
    auto& ageGate = PrivacyPolicyAdapter::Instance();
    ageGate.InitPopup();
    ageGate.CheckSettingAndShowPolicyPopup({_road, &LoggedinBefore});
}

void TitleWidget::LoggedinBefore() {
    const auto& ageGate = PrivacyPolicyAdapter::Instance();
    if (ageGate.IsShowPopup && ageGate.IsChildPrivacy) ThirdPartyAdapter::SendAppsflyer_TolvaUnderTeen();
    Screens::GoToLobby();
}

} // namespace Tolva
