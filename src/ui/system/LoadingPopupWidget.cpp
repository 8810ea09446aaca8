/*
 * Switches between four views under one canvas, of which no more than one is active. Both
 * SetLoadingType overloads hide everything first and then activate the view that fits the page
 * being left or the kind of wait.
 */
#include "ui/system/LoadingPopupWidget.h"

#include <array>

#include "framework/Constants.h"
#include "framework/util/TolvaUtils.h"
#include "platform/scene/SceneObject.h"

namespace Tolva {

namespace {
constexpr std::array TipNames{"Tip_Rocket", "Tip_Bomb", "Tip_Color", "Tip_Apple"};
}

void LoadingPopupWidget::OnEnter() {
    _splashToTitle = Object().Find("Canvas/SplashToTitle");
    _titleToLobby = Object().Find("Canvas/TitleLoading");
    _toIngame = Object().Find("Canvas/TipObject");
    _common = Object().Find("Canvas/Common");
    for (const char* name : TipNames) {
        // Tips that are not found are left out, so the list holds no null entries.
        if (SceneObject* tip = _toIngame->Find(name)) _ingameObj.emplace_back(tip);
    }
    HideAll();
}

void LoadingPopupWidget::SetLoadingType(std::string_view currentPageName, std::string_view /*nextPageName*/) {
    HideAll();
    if (currentPageName.empty()) return;
    // The names are searched for as parts of the page name, so a longer name that contains one
    // also matches. Any page that is neither splash nor title gets a tip.
    if (currentPageName.find(Constants::SPLASH_PAGE_NAME) != std::string_view::npos) {
        _splashToTitle->SetActive(true);
    } else if (currentPageName.find(Constants::TITLE_PAGE_NAME) != std::string_view::npos) {
        _titleToLobby->SetActive(true);
    } else {
        ChangeRandomIngameView();
        _toIngame->SetActive(true);
    }
}

void LoadingPopupWidget::SetLoadingType(eLoadingType type) {
    HideAll();
    _common->SetActive(type == eLoadingType::COMMON);
}

void LoadingPopupWidget::HideAll() const {
    for (const auto& view : {_splashToTitle, _titleToLobby, _toIngame, _common}) view->SetActive(false);
}

void LoadingPopupWidget::ChangeRandomIngameView() const {
    // The upper bound is exclusive, so the draw gives 0 to 3. The loop also switches the others
    // off, which removes the tip of the last showing.
    const int chosen = TolvaUtils::Int_Random_Exclusive_Max(0, static_cast<int>(TipNames.size()));
    for (int index = 0; index < std::ssize(_ingameObj); ++index)
        _ingameObj[index]->SetActive(index == chosen);
}

} // namespace Tolva
