#include "services/net/Session.h"

#include <utility>

#include "data/user/UserManager.h"
#include "framework/Constants.h"
#include "framework/Global.h"
#include "framework/PlayerPlace.h"
#include "framework/page/PageManager.h"
#include "framework/util/TolvaUtils.h"
#include "framework/widget/WidgetManager.h"

namespace Tolva::Net {
namespace {

/// Leaving for the title now would take what the player has paid or earned, or break a page's transition.
bool IsPlayerBusy() {
    return PlayerPlace::IsBetweenPages() || PlayerPlace::IsInLevel() || PlayerPlace::IsGrantOpen();
}

bool IsDialogUp() {
    const WidgetBase* dialog = Global::WidgetMgr().FindWidget(Constants::SYSTEM_POPUP_WIDGET_NAME);
    return dialog && dialog->IsActive();
}

} // namespace

bool Session::HasToken() const {
    return !Global::UserMgr().ProtocolToken.empty();
}

void Session::Accept(std::string token) {
    Global::UserMgr().UpdateProtocolToken(std::move(token));
    if (_road == eRoad::Due) _road = eRoad::None;
}

void Session::Refused(std::string_view bearer) {
    auto& user = Global::UserMgr();
    // Refused already, or replaced by a newer one: that refusal has been told of, or will be.
    if (!bearer.empty() && bearer != user.ProtocolToken) return;
    user.UpdateProtocolToken({});
    SendToTitle();
}

void Session::SendToTitle() {
    if (_road == eRoad::None) _road = eRoad::Due;
    // Told at once when nothing holds the player.
    OnUpdate();
}

void Session::GoOnOnceTold(Callback<> onward) {
    _onward = std::move(onward);
}

void Session::OnUpdate() {
    if (_road == eRoad::Due && !IsPlayerBusy()) {
        ShowNotice();
    } else if (_road == eRoad::Shown && !IsDialogUp()) {
        LeaveForTitle();
    } else if (_road == eRoad::None && _onward) {
        _onward.CallOnce();
    }
}

void Session::ShowNotice() {
    _road = eRoad::Shown;
    Global::WidgetMgr().ShowSystemPopup(eSystemPopupType::OK, "string_notice", "string_auth_dec",
                                        "string_btn_ok",
                                        {*this, [this](bool /*choice*/) { LeaveForTitle(); }});
}

void Session::LeaveForTitle() {
    if (_road != eRoad::Shown) return;
    _road = eRoad::None;
    if (_onward) {
        _onward.CallOnce();
    } else {
        _onward = {};
        Global::PageMgr().Transition(TolvaUtils::PAGE_TITLE_DEFAULT);
    }
}

} // namespace Tolva::Net
