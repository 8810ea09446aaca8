/*
 * Pays out the win and decides where the player goes next. ShowWidget resets the total, grants the
 * level's jewels and starts the delayed progress; a watched ad grants the same amount again.
 * Closing queues the review request if it is due and steps through the queue, and once that is
 * empty it leads to the lobby, the coming-soon popup or the start popup. A queued popup has to
 * call back when it is done, as that call starts the next step.
 */
#include "ui/level/GameClearPopupWidget.h"

#include "data/tables/GameDataManager.h"
#include "data/user/UserManager.h"
#include "engine/GameState.h"
#include "framework/Constants.h"
#include "framework/GameManager.h"
#include "framework/Global.h"
#include "framework/anim/KavoroAnimationManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/widget/WidgetManager.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Text.h"
#include "services/analytics/ThirdPartyAdapter.h"
#include "ui/Offers.h"
#include "ui/Screens.h"
#include "ui/controls/LocalizationText.h"
#include "ui/controls/UIModuleButton.h"
#include "ui/level/GiveupPopupWidget.h"
#include "ui/lobby/StageProgress.h"
#include "ui/system/ReviewUsPopupWidget.h"

namespace Tolva {

namespace {
constexpr float ProgressDelay = 0.5F;
}

void GameClearPopupWidget::Load(const Fields& fields) {
    WidgetBase::Load(fields);
    fields.Read("playLevelText", _playLevelText);
    fields.Read("txtJewel", _txtJewel);
    fields.Read("doubleBtn", _doubleBtn);
    fields.Read("closeButtons", _closeButtons);
    fields.Read("goAdsRewardBefore", _goAdsRewardBefore);
    fields.Read("goAdsRewardAfter", _goAdsRewardAfter);
    fields.Read("aniFlash", _aniFlash);
    fields.Read("stageProgress", _stageProgress);
}

void GameClearPopupWidget::OnEnter() {
    _doubleBtn->Set(*this, &GameClearPopupWidget::OnClickDoubleButton);
    for (const auto& button : _closeButtons) button->Set(*this, &GameClearPopupWidget::ClosePopup);
}

void GameClearPopupWidget::ShowWidget() {
    WidgetBase::ShowWidget();
    GiveupPopupWidget::Withdraw();
    // Worked out once and kept, so the ad repeats exactly this sum: a reward of 20 shows 20 at
    // first and 40 after the ad.
    _reward = GameState::Instance().CalcGameClearJewel();
    _jewelCnt = 0;
    Offers::LevelRecord().SetPlayTime();
    _playLevelText->SetTextKey("string_level_count", {Global::GameMgr().CurrentLevel});
    _doubleBtn->SetActive(true);
    ThirdPartyAdapter::SendAppsflyer_RvPrompt(eRvScene::INGAME_GAMECLEAR, eRvRewardType::JEWEL, _reward,
                                              "RV");
    IncJewelItem(_reward);
    ShowDoubleOffer(true);
    _stageProgress->InitLevelClear();
    StartRoutine(GrowProgress());
}

void GameClearPopupWidget::HideWidget() {
    _stageProgress->Clear();
    // SetOrderPopup adds at most one entry, and StartOrderPopup has taken it by the time
    // ClosePopup hides, so nothing still due is dropped. A second queued popup would be lost here.
    _popupOpenOrders.clear();
    WidgetBase::HideWidget();
}

Routine GameClearPopupWidget::GrowProgress() {
    co_yield Seconds{ProgressDelay};
    _stageProgress->Progress();
}

void GameClearPopupWidget::IncJewelItem(int count) {
    _jewelCnt += count;
    _txtJewel->text = std::to_string(_jewelCnt);
    KavoroAnimationManager::PlayKinema(_aniFlash, "Popup_Flash_1");
    // The user gets just this grant, not the running total, or the ad's call would pay the first
    // reward again.
    Global::UserMgr().IncJewel(count);
    Global::RequestSyncPost();
}

void GameClearPopupWidget::ShowDoubleOffer(bool isOpen) const {
    _goAdsRewardBefore->SetActive(isOpen);
    _goAdsRewardAfter->SetActive(!isOpen);
}

void GameClearPopupWidget::OnClickDoubleButton() {
    if (!Offers::CheckAdReady(eRewardedAds::GAME_CLEAR)) return;
    _doubleBtn->SetActive(false);
    Global::WidgetMgr().HideEffGetCoin();
    Offers::StartAd(eRewardedAds::GAME_CLEAR, eAppEventVideoRewardType::REWARD_JEWEL);
    Offers::ReportAdRequested(eRvScene::INGAME_GAMECLEAR, eRvRewardType::JEWEL, _reward);
}

void GameClearPopupWidget::EarnedReward() {
    ShowDoubleOffer(false);
    Offers::ReportAdEnd(eAppEventVideoRewardType::REWARD_JEWEL);
    IncJewelItem(_reward);
}

void GameClearPopupWidget::ClosePopup() {
    Global::SoundMgr().PlayMainBGM(eBGMType::INGAME_BGM);
    SetOrderPopup();
    StartOrderPopup();
    // The total covers all grants of this showing, so a doubled reward is reported doubled.
    ThirdPartyAdapter::SendAppEvent_LvComplete(/*isGameResult=*/true, _jewelCnt, /*isFail=*/false,
                                               /*isGiveup=*/false);
    Hide();
}

void GameClearPopupWidget::SetOrderPopup() {
    const auto& game = Global::GameMgr();
    // Due only on the first clear of the review level itself; a replay of it, or a clear of
    // another level, queues nothing.
    if (!game.FirstClear || game.CurrentLevel != Global::GameDataMgr().REVIEW_LEVEL()) return;
    auto* review =
        Global::WidgetMgr().FindWidget<ReviewUsPopupWidget>(Constants::REVIEW_US_POPUP_WIDGET_NAME);
    if (!review) return;
    review->SetInfo({*this, [this] { CloseOrderPoup(); }});
    _popupOpenOrders.emplace_back().Set(review);
}

void GameClearPopupWidget::CloseOrderPoup() {
    _currentPopupItem.Clear();
    StartOrderPopup();
}

void GameClearPopupWidget::StartOrderPopup() {
    if (!_popupOpenOrders.empty()) {
        // The entry is copied and removed before Show, so a callback that came during the show
        // would find the queue already moved on.
        _currentPopupItem = _popupOpenOrders.front();
        _popupOpenOrders.pop_front();
        _currentPopupItem.PopupWidget->Show();
    } else if (Global::GameDataMgr().IsExistStageEvent(Global::GameMgr().CurrentLevel)) {
        // A stage event at this level goes first, even when all levels are cleared.
        Screens::GoToLobby();
    } else if (Global::GameDataMgr().IS_ALL_CLEAR_LEVEL()) {
        Global::WidgetMgr().ShowComingSoonPopup();
    } else {
        // The user's own level counts here, not the one just played: replaying level 3 as a level
        // 10 player offers level 10.
        Global::WidgetMgr().ShowGameStartPopup(Global::UserMgr().GetLevel());
    }
}

} // namespace Tolva
