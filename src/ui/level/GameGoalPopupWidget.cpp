/*
 * Shows the level's goals until the intro animation ends or the background is pressed, while the
 * engine waits. Two flags decide who releases the engine: a hide does so unless an ad is running,
 * a cancelled ad sees to it itself, and a rewarded ad leaves it to the moves effect.
 */
#include "ui/level/GameGoalPopupWidget.h"

#include "framework/GameManager.h"
#include "framework/Global.h"
#include "framework/anim/KavoroAnimationManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/widget/WidgetManager.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Fields.h"
#include "ui/Offers.h"
#include "ui/controls/UIModuleButton.h"
#include "ui/level/GoalIconRow.h"

namespace Tolva {

namespace {
constexpr float FadeOutSeconds = 0.5F;
}

void GameGoalPopupWidget::Load(const Fields& fields) {
    WidgetBase::Load(fields);
    fields.Read("aniGetCoin", _aniGetCoin);
    fields.Read("adsMoveButton", _adsMoveButton);
    fields.Read("btnBG", _btnBG);
    fields.Read("lstClearCondition", _lstClearCondition);
}

void GameGoalPopupWidget::OnEnter() {
    _adsMoveButton->Set(*this, &GameGoalPopupWidget::OnClickAddMoveAds);
    _btnBG->Set(*this, &GameGoalPopupWidget::OnClickClose);
}

void GameGoalPopupWidget::ShowWidget() {
    _holdsEngine = true;
    _isRewardAdsPlay = false;
    _adsMoveButton->SetActive(true);
    _lstClearCondition->ShowGoals();
    // The end of an earlier intro that was cut short must not close this showing.
    KavoroAnimationManager::ClearAnimator(_aniGetCoin);
    KavoroAnimationManager::PlayKinema(_aniGetCoin, "GameGoalPopup", {*this, [this] { OnClickClose(); }});
    Global::SoundMgr().PlayIngameSFX("sfx_level_start");
    Global::BroadCast(eBroadcastHandlerType::WIDGET, MsgIngameAdsDisable{false});
}

void GameGoalPopupWidget::OnClickClose() {
    if (IsActive()) Hide(FadeOutSeconds);
}

void GameGoalPopupWidget::ReleaseEngine() {
    // If the intro ends and hides the popup during an ad, the engine stays held until the ad's
    // result arrives.
    if (!_holdsEngine || _isRewardAdsPlay) return;
    _holdsEngine = false;
    Global::GameMgr().SetPopupClosed();
}

void GameGoalPopupWidget::OnClickAddMoveAds() {
    if (!Offers::CheckAdReady(eRewardedAds::GAME_START)) return;
    _isRewardAdsPlay = true;
    _adsMoveButton->SetActive(false);
    Offers::StartAd(eRewardedAds::GAME_START, eAppEventVideoRewardType::REWARD_MOVE);
    Offers::ReportAdRequested(eRvScene::INGAME_MOVE, eRvRewardType::MOVE, 1);
}

void GameGoalPopupWidget::EarnedReward() {
    // Must come before OnClickClose, or the hide could release the engine before the moves effect
    // has added its moves.
    _holdsEngine = false;
    Global::WidgetMgr().ShowEffGetMove(ADD_MOVE_CNT);
    Offers::ReportAdEnd(eAppEventVideoRewardType::REWARD_MOVE);
    OnClickClose();
}

void GameGoalPopupWidget::CancelRewarded() {
    _isRewardAdsPlay = false;
    OnClickClose();
    // If the intro has already hidden the popup, OnClickClose does nothing and this call makes the
    // release. Otherwise both this and the hide reach ReleaseEngine, and the hold flag lets only
    // the first one through.
    ReleaseEngine();
}

} // namespace Tolva
