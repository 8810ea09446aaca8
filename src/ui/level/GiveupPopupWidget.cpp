#include "ui/level/GiveupPopupWidget.h"

#include "data/user/UserManager.h"
#include "engine/GameEngine.h"
#include "framework/Constants.h"
#include "framework/GameManager.h"
#include "framework/Global.h"
#include "framework/widget/WidgetManager.h"
#include "platform/scene/Fields.h"
#include "services/analytics/ThirdPartyAdapter.h"
#include "ui/Offers.h"
#include "ui/Screens.h"
#include "ui/controls/UIModuleButton.h"
#include "ui/shop/LifePopupWidget.h"
#include "ui/tutorial/TutorialManager.h"

namespace Tolva {

namespace {

void ReportGiveup() {
    ThirdPartyAdapter::SendAppEvent_LvComplete(/*isGameResult=*/false, 0, /*isFail=*/true, /*isGiveup=*/true);
    ThirdPartyAdapter::SendAppsflyer_FstFail();
}

} // namespace

void GiveupPopupWidget::Load(const Fields& fields) {
    ClosablePopupWidget::Load(fields);
    fields.Read("quitButton", _quitButton);
    fields.Read("retryButton", _retryButton);
}

void GiveupPopupWidget::OnEnter() {
    ClosablePopupWidget::OnEnter();
    _quitButton->Set(*this, &GiveupPopupWidget::OnClickQuitButton);
    _retryButton->Set(*this, &GiveupPopupWidget::OnClickRetryButton);
}

void GiveupPopupWidget::HideWidget() {
    _awaitsInterstitial = false;
    WidgetBase::HideWidget();
}

void GiveupPopupWidget::OnUpdate(float /*dt*/) {
    // The goals are met in the fixed step, perhaps by the cascade of a swap made before the popup opened:
    // the popup goes before the next touch, so that a won level cannot be given up.
    if (Global::GameMgr().IsLevelWon()) OnClickClose();
}

void GiveupPopupWidget::OnSubscribe(const IBroadcast& message) {
    if (message.As<MsgClosedInterstitial>() && _awaitsInterstitial) StartGame();
}

void GiveupPopupWidget::Withdraw() {
    auto* popup = Global::WidgetMgr().FindWidget<GiveupPopupWidget>(Constants::GIVEUP_POPUP_WIDGET_NAME);
    if (popup && popup->IsActive()) popup->OnClickClose();
}

void GiveupPopupWidget::OnClickClose() {
    if (!_awaitsInterstitial) Hide();
}

void GiveupPopupWidget::OnClickQuitButton() {
    if (_awaitsInterstitial || Global::GameMgr().IsLevelWon()) return;
    ReportGiveup();
    Screens::GoToLobby();
    Hide();
}

void GiveupPopupWidget::OnClickRetryButton() {
    if (_awaitsInterstitial || Global::GameMgr().IsLevelWon()) return;
    // Either way this attempt is over. Left running, it could still spend the boosters or offer a continue,
    // or be won and cleared while the interstitial loads, and then be started again all the same.
    if (GameEngine* engine = Global::GameMgr().Engine()) engine->FailGameByQuitRequested();
    if (!Global::UserMgr().UseLife()) {
        // No way leads from there back to this attempt.
        LifePopupWidget::ShowForLevelStart();
        Hide();
        return;
    }
    ReportGiveup();
    _awaitsInterstitial = true;
    ThirdPartyAdapter::ShowInterstitial();
}

void GiveupPopupWidget::StartGame() {
    Offers::ReportInterstitialEnd();
    if (!Screens::IsIngamePage()) return;
    Global::GameMgr().RetryLevel();
    Global::TutorialMgr().CheckIngameLevelTutorial(Global::GameMgr().CurrentLevel);
    Hide();
}

} // namespace Tolva
