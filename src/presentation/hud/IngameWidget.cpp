#include "presentation/hud/IngameWidget.h"

#include <algorithm>

#include "data/tables/GameDataManager.h"
#include "data/user/UserManager.h"
#include "engine/GameState.h"
#include "framework/Constants.h"
#include "framework/GameManager.h"
#include "framework/Global.h"
#include "framework/widget/WidgetManager.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "presentation/hud/UIItems.h"
#include "ui/Offers.h"
#include "ui/controls/UIModuleButton.h"
#include "ui/level/GoalIconRow.h"

namespace Tolva {

namespace {

constexpr float MovesPauseSeconds = 0.2F;
/// The stages after the fourth share its background.
constexpr int LastBackground = 3;

bool IsLevelEnding(E_EngineState state) {
    return state == E_EngineState::WAITFORSTABLETOSTARTFINALE || state == E_EngineState::PREFINALE ||
           state == E_EngineState::FINALE || state == E_EngineState::END;
}

/// Nothing may give the level up: its goals are met, from the swap that met them on, or it is over.
bool IsQuitLocked() {
    return Global::GameMgr().IsLevelWon() || Global::GameMgr().GetEngineState() == E_EngineState::END;
}

} // namespace

void IngameWidget::Load(const Fields& fields) {
    WidgetBase::Load(fields);
    fields.Read("txtMoves", _txtMoves.text);
    fields.Read("uiitems", _uiitems);
    fields.Read("lstClearCondition", _lstClearCondition);
    fields.Read("settingButton", _settingButton);
    fields.Read("adsButton", _adsButton);
    fields.Read("quitButton", _quitButton);
    fields.Read("optionBgButton", _optionBgButton);
    fields.Read("bgmToggle", _bgmToggle);
    fields.Read("sfxToggle", _sfxToggle);
    fields.Read("spriteBGBot", _spriteBGBot);
    fields.Read("spriteBGTop", _spriteBGTop);
    fields.Read("goSettingMenu", _goSettingMenu);
    fields.Read("go5MovesLeft", _go5MovesLeft);
    fields.Read("goBtnTap", _goBtnTap);
    fields.Read("goBG", _goBG);
    fields.Read("goUIItems", _goUIItems);
    fields.Read("goUITop", _goUITop);
    fields.Read("goBannerText", _goBannerText);
}

void IngameWidget::OnEnter() {
    _settingButton->Set(*this, &IngameWidget::OnClickSettingMenu);
    _optionBgButton->Set(*this, &IngameWidget::OnClickSettingMenu);
    _adsButton->Set(*this, &IngameWidget::OnClickRandomBoosterAds);
    _quitButton->Set(*this, &IngameWidget::OnClickQuitBtn);
    _bgmToggle->onValueChanged.Connect(*this, OnClickBgmToggle);
    _sfxToggle->onValueChanged.Connect(*this, OnClickSfxToggle);
}

void IngameWidget::ShowWidget() {
    WidgetBase::ShowWidget();
    _uiitems->Init();
    _txtMoves.Set(GameState::Instance().CurrentMove);
    ShowSettingMenu(false);
    SettingGoalIcon();
    SettingBG();
    _go5MovesLeft->SetActive(false);
    ShowTapHint(false);
    _goBannerText->SetActive(true);
    _bgmToggle->SetIsOnWithoutNotify(Global::UserMgr().IsOnBGM());
    _sfxToggle->SetIsOnWithoutNotify(Global::UserMgr().IsOnSFX());
    _goBG->SetActive(true);
    SelectItem(true);
}

void IngameWidget::HideWidget() {
    WidgetBase::HideWidget();
    _lstClearCondition->Unbind();
    _uiitems->ClearEvent();
}

void IngameWidget::OnUpdate(float /*dt*/) {
    // The goals are met in the fixed step, by a swap or by its cascade: the menu, whose Quit could throw
    // the win away, is shut before the next touch.
    if (_bShowSettingMenu && IsSettingMenuLocked()) ShowSettingMenu(false);
}

void IngameWidget::FinalizeWidget() {
    // Closing the game finalises the HUD without hiding it. An item at work is spent all the same, while
    // the player's record is still open: the widgets leave before the player's data does.
    if (_uiitems) _uiitems->ClearEvent();
    WidgetBase::FinalizeWidget();
}

void IngameWidget::OnSubscribe(const IBroadcast& message) {
    if (const auto* moves = message.As<MsgIngameMoveCnt>()) {
        if (moves->IsTween) {
            _txtMoves.CountTo(moves->Cnt, MovesPauseSeconds);
        } else {
            _txtMoves.Set(moves->Cnt);
        }
    } else if (const auto* items = message.As<MsgIngameItemEnable>()) {
        _uiitems->SetEnable(items->Enable);
    } else if (const auto* ads = message.As<MsgIngameAdsDisable>()) {
        _adsButton->SetActive(!ads->Disable);
    } else if (message.As<MsgIngameItemClear>()) {
        _uiitems->Clear();
        _uiitems->Init();
    } else if (message.As<MsgIngameItemRefresh>()) {
        _uiitems->RefreshItems();
    } else if (message.As<MsgShow5MovesLeft>()) {
        // The banner stays active after its clip has taken it away; activating it anew plays the clip again.
        _go5MovesLeft->SetActive(false);
        _go5MovesLeft->SetActive(true);
    } else if (message.As<MsgShowIngameBtnTap>()) {
        ShowTapHint(true);
    } else if (message.As<MsgHideIngameBtnTap>()) {
        ShowTapHint(false);
    } else if (message.As<MsgSettingGoalIcon>()) {
        SettingGoalIcon();
        SettingBG();
        // A menu opened during the last move of the level before would keep the new board from taking input.
        ShowSettingMenu(false);
    }
}

void IngameWidget::SettingGoalIcon() const {
    _lstClearCondition->BindAsFlightTargets();
}

void IngameWidget::SettingBG() const {
    const int stage = Global::GameDataMgr().GetStageIdxByLevel(GameState::Instance().CurrentLevel);
    const int index = std::clamp(stage - 1, 0, LastBackground);
    _spriteBGBot->sprite = Global::WidgetMgr().GetSprite(Platform::Format("Ingame/ingame_bg_b{0:00}", index));
    _spriteBGTop->sprite = Global::WidgetMgr().GetSprite(Platform::Format("Ingame/ingame_bg_t{0:00}", index));
}

void IngameWidget::ShowTapHint(bool isShown) const {
    _goBtnTap->SetActive(isShown);
    if (isShown) _goBtnTap->SetAsLastSibling();
    _goUIItems->SetActive(!isShown);
}

void IngameWidget::SelectItem(bool bSelect) const {
    (bSelect ? _goUITop : _goUIItems)->SetSiblingIndex(0);
}

void IngameWidget::ShowSettingMenu(bool isShown) {
    _bShowSettingMenu = isShown;
    _goSettingMenu->SetActive(isShown);
    Global::GameMgr().SetShowSettingMenu(isShown);
}

void IngameWidget::SettingMenu() {
    if (Global::GameMgr().GetEngineState() == E_EngineState::ITEM) {
        _uiitems->CancleNowItem();
    } else {
        OnClickSettingMenu();
    }
}

bool IngameWidget::IsSettingMenuLocked() {
    // The step between the finale and the clear road lets the menu open; its Quit is locked there.
    const E_EngineState state = Global::GameMgr().GetEngineState();
    return IsLevelEnding(state) || (state != E_EngineState::POSTFINALE && Global::GameMgr().IsLevelWon());
}

void IngameWidget::OnClickSettingMenu() {
    const E_EngineState state = Global::GameMgr().GetEngineState();
    if (IsSettingMenuLocked() && !_bShowSettingMenu) return;
    if (state == E_EngineState::ITEM) _uiitems->CancleNowItem();
    ShowSettingMenu(!_bShowSettingMenu);
    _uiitems->ItemSelectAction = {*this, [this](bool bSelect) { SelectItem(bSelect); }};
    SelectItem(false);
}

void IngameWidget::OnClickQuitBtn() {
    if (IsQuitLocked()) return;
    Global::WidgetMgr().ShowWidget(Constants::GIVEUP_POPUP_WIDGET_NAME);
    ShowSettingMenu(false);
}

void IngameWidget::OnClickRandomBoosterAds() const {
    if (Global::GameMgr().GetEngineState() != E_EngineState::USERTURN) return;
    if (!Offers::CheckAdReady(eRewardedAds::GAME_BOOSTER)) return;
    _adsButton->SetActive(false);
    Offers::StartAd(eRewardedAds::GAME_BOOSTER, eAppEventVideoRewardType::REWARD_BOOSTER);
    Offers::ReportAdRequested(eRvScene::LOBBY_BOOSTER, eRvRewardType::BOOSTER, 1);
}

void IngameWidget::OnClickBgmToggle(bool isOn) {
    Global::UserMgr().SetBGM(isOn);
}

void IngameWidget::OnClickSfxToggle(bool isOn) {
    Global::UserMgr().SetSFX(isOn);
}

} // namespace Tolva
