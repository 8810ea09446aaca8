/*
 * Holds one reward from SetInfo until the player claims it, and adds it to the user data only
 * then. SetInfo has to come before the claim, since the item and count start at 0.
 */
#include "ui/shop/EffGetCoinClamWidget.h"

#include "data/user/UserManager.h"
#include "framework/Global.h"
#include "framework/anim/KavoroAnimationManager.h"
#include "framework/sound/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Text.h"
#include "ui/controls/UIModuleButton.h"

namespace Tolva {

void EffGetCoinClamWidget::Load(const Fields& fields) {
    WidgetBase::Load(fields);
    fields.Read("aniReward", _aniReward);
    fields.Read("clamButton", _clamButton);
    fields.Read("txtValue", _txtValue);
}

void EffGetCoinClamWidget::OnEnter() {
    _clamButton->Set(*this, &EffGetCoinClamWidget::OnClickClaimItem);
}

// One reward is held at a time: a new call replaces the previous values. A count of 50 reads as "x
// 50".
void EffGetCoinClamWidget::SetInfo(int itemID, int itemCnt, std::string type, std::string summary) {
    _rewardItemID = itemID;
    _rewardItemCnt = itemCnt;
    _type = std::move(type);
    _summary = std::move(summary);
    _txtValue->text = Platform::Format("x {0}", itemCnt);
}

void EffGetCoinClamWidget::ShowWidget() {
    Global::SoundMgr().PlayUISFX("sfx_daily_spin_reward_get");
    KavoroAnimationManager::PlayKinema(_aniReward, "DailySpinReward");
}

void EffGetCoinClamWidget::OnClickClaimItem() {
    // The grant comes before the sync request, so that the user data already holds the reward when
    // the sync is asked for.
    Global::UserMgr().AddItem(_rewardItemID, _rewardItemCnt, _type, _summary);
    Global::RequestSyncPost();
    Hide();
}

} // namespace Tolva
