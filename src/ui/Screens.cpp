/*
 * Small stateless helpers for changing pages, quitting, opening links and dressing a widget.
 * OpenLink checks an address with IsWebOrStoreLink before the device sees it, so links should go
 * through it and not straight to the device.
 */
#include "ui/Screens.h"

#include <algorithm>
#include <array>

#include "framework/Constants.h"
#include "framework/Global.h"
#include "framework/page/PageManager.h"
#include "framework/util/StringUtil.h"
#include "framework/util/TolvaUtils.h"
#include "framework/widget/WidgetManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "services/analytics/FirebaseManager.h"

namespace Tolva::Screens {

bool IsIngamePage() {
    return Global::PageMgr().CurrentPageName() == Constants::INGAME_PAGE_NAME;
}

void GoToLobby() {
    Global::PageMgr().Transition(TolvaUtils::PAGE_LOBBY_DEFAULT);
}

void ConfirmQuit() {
    const auto quit = [](bool confirmed) {
        if (!confirmed) return;
        // Firebase is shut down before the quit is requested, while the game is still running.
        Global::FirebaseMgr().Shutdown();
        Platform::Runtime::Current().RequestQuit();
    };
    auto& widgets = Global::WidgetMgr();
    widgets.ShowSystemPopup(eSystemPopupType::OKAndCancel, "string_exit", "string_gameoff_dec", {},
                            {widgets, quit});
}

bool IsWebOrStoreLink(std::string_view link) {
    static constexpr std::array<std::string_view, 4> Schemes{"https://", "http://", "market://",
                                                             "itms-apps://"};
    // The parameter is unsigned on purpose. As a signed char, a UTF-8 byte such as 0xC3 would be
    // -61, fall below the blank and have the link refused; unsigned it is 195 and passes.
    const auto isBlankOrControl = [](unsigned char letter) { return letter <= ' ' || letter == '\x7f'; };
    const auto leadsLink = [link](std::string_view scheme) {
        return link.size() > scheme.size() &&
               StringUtil::EqualsIgnoreCase(link.substr(0, scheme.size()), scheme);
    };
    // A blank or control character anywhere refuses the whole link, even behind a valid scheme.
    return std::ranges::any_of(Schemes, leadsLink) && std::ranges::none_of(link, isBlankOrControl);
}

void OpenLink(const std::string& link) {
    if (IsWebOrStoreLink(link)) Platform::TheDevice().openUrl(link);
}

void ChooseHeroineIdle(const SceneObject& widget) {
    if (auto* heroine = widget.FindComponent<Platform::Skeleton>("Canvas/Popup/Behind/Velisa")) {
        heroine->SetStartingAnimation(TolvaUtils::GetRandomAnimation_VelisaSpine());
    }
}

} // namespace Tolva::Screens
