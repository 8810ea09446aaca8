/*
 * Takes the player from choosing boosters to the start of a level in three phases: choosing,
 * awaiting the interstitial, leaving. Showing the popup binds the Play button, the goal icons, the
 * progress bar and the boosters; hiding it releases the goals and the bar and returns to the
 * choosing phase. Play spends a life and asks for the interstitial, and the level starts when the
 * message that it has closed arrives in the waiting phase. The phase is checked by both click
 * handlers, so a second press cannot spend another life.
 */
#include "ui/level/GameStartPopupWidget.h"

#include "data/user/UserManager.h"
#include "framework/GameManager.h"
#include "framework/Global.h"
#include "framework/bus/Messages.h"
#include "framework/page/PageManager.h"
#include "framework/util/TolvaUtils.h"
#include "platform/scene/Fields.h"
#include "services/analytics/ThirdPartyAdapter.h"
#include "ui/Offers.h"
#include "ui/Screens.h"
#include "ui/controls/LocalizationText.h"
#include "ui/controls/UIModuleButton.h"
#include "ui/level/BoosterButton.h"
#include "ui/level/GiveupPopupWidget.h"
#include "ui/level/GoalIconRow.h"
#include "ui/lobby/StageProgress.h"
#include "ui/shop/LifePopupWidget.h"
#include "ui/tutorial/TutorialManager.h"

namespace Tolva {

void GameStartPopupWidget::Load(const Fields& fields) {
    WidgetBase::Load(fields);
    fields.Read("playLevelText", _playLevelText);
    fields.Read("popupCloseButton", _popupCloseButton);
    fields.Read("playButton", _playButton);
    fields.Read("goalIconList", _goalIconList);
    fields.Read("boosterButtonList", _boosterButtonList);
    fields.Read("stageProgress", _stageProgress);
}

void GameStartPopupWidget::OnEnter() {
    _popupCloseButton->Set(*this, &GameStartPopupWidget::OnClickClose);
    Screens::ChooseHeroineIdle(Object());
}

void GameStartPopupWidget::ShowWidget() {
    WidgetBase::ShowWidget();
    GiveupPopupWidget::Withdraw();
    // Bound at each show and not once in `OnEnter`, because `OnClickPlay` removes the handler
    // after a life is spent.
    _playButton->Set(*this, &GameStartPopupWidget::OnClickPlay);
    _stageProgress->Init(true);
    _stageProgress->Progress();
    SetPopupTitle();
    _goalIconList->Bind();
    SetBooster();
}

void GameStartPopupWidget::SetPopupTitle() const {
    _playLevelText->SetTextKey("string_level_count", {Global::GameMgr().CurrentLevel});
}

void GameStartPopupWidget::SetBooster() const {
    int boosterId = static_cast<int>(eItemsType::BOOSTER_1);
    // Ids run on from BOOSTER_1 in list order: the third button gets BOOSTER_1 + 2. The order of
    // the loaded list therefore decides which booster a button stands for.
    for (const auto& button : _boosterButtonList) button->Init(boosterId++);
}

void GameStartPopupWidget::HideWidget() {
    // The same widget can be shown again, and `OnClickPlay` and `OnClickClose` do nothing outside
    // this phase.
    _phase = Phase::Choosing;
    _goalIconList->Unbind();
    _stageProgress->Clear();
    WidgetBase::HideWidget();
}

void GameStartPopupWidget::OnSubscribe(const IBroadcast& message) {
    // The message carries no hint here of who asked for the interstitial, so the phase tells
    // whether it was this popup.
    if (message.As<MsgClosedInterstitial>() && _phase == Phase::AwaitingInterstitial) StartGame();
}

void GameStartPopupWidget::OnClickPlay() {
    if (_phase != Phase::Choosing) return;
    // Without a life the phase stays at choosing and the handler stays bound, so Play can be
    // pressed again later.
    if (!Global::UserMgr().UseLife()) {
        LifePopupWidget::ShowForLevelStart();
        return;
    }
    _playButton->Remove();
    // Set before the interstitial is requested, so that its closing message is accepted however
    // soon it comes.
    _phase = Phase::AwaitingInterstitial;
    ThirdPartyAdapter::ShowInterstitial();
}

void GameStartPopupWidget::StartGame() {
    _phase = Phase::Leaving;
    Offers::ReportInterstitialEnd();
    const std::string boosters = GetSelectBooster();
    ThirdPartyAdapter::SendAppEvent_LvPlay(boosters);
    ThirdPartyAdapter::InitRecordLvAppEvent(boosters);

    if (!Screens::IsIngamePage()) {
        Global::PageMgr().Transition(TolvaUtils::PAGE_INGAME_DEFAULT);
        return;
    }
    Global::GameMgr().StartLevel();
    Global::TutorialMgr().CheckIngameLevelTutorial(Global::GameMgr().CurrentLevel);
    Hide();
}

void GameStartPopupWidget::OnClickClose() {
    if (_phase != Phase::Choosing) return;
    if (Screens::IsIngamePage()) {
        // Leaving keeps Play from spending a life while the way to the lobby is under way.
        _phase = Phase::Leaving;
        Screens::GoToLobby();
    } else {
        Hide();
    }
}

std::string GameStartPopupWidget::GetSelectBooster() const {
    std::string names;
    for (const auto& button : _boosterButtonList) {
        if (!button->isEquip) continue;
        // The separator goes before the second and later names only; with nothing equipped the
        // result is "[]".
        if (!names.empty()) names += ", ";
        names += EventText(ThirdPartyAdapter::GetItemName(button->BoosterId));
    }
    return "[" + names + "]";
}

} // namespace Tolva
