#pragma once

#include "framework/widget/WidgetBase.h"
#include "ui/controls/CountingText.h"

namespace Tolva {

class GoalIconRow;
class UIItems;
namespace Platform {
class Image;
class Toggle;
} // namespace Platform
namespace UIModule {
class UIModuleButton;
}

/// The HUD: moves, goals, the item bar, the settings menu and the level's background. It learns of the
/// level through widget messages and the game state only.
class IngameWidget final : public WidgetBase {
public:
    void OnSubscribe(const IBroadcast& message) override;
    /// The back key: disarms an armed item, or else opens or closes the settings menu.
    void SettingMenu();
    void FinalizeWidget() override;

protected:
    void Load(const Fields& fields) override;
    void OnEnter() override;
    void ShowWidget() override;
    void HideWidget() override;
    void OnUpdate(float dt) override;

private:
    void SettingGoalIcon() const;
    void SettingBG() const;
    void ShowTapHint(bool isShown) const;
    void ShowSettingMenu(bool isShown);
    /// The menu may not open: the level is over, or its goals are met and it may end only as won.
    static bool IsSettingMenuLocked();
    /// Puts the top bar beneath the item bar's backdrop, or the item bar beneath the top bar's menu.
    void SelectItem(bool bSelect) const;
    void OnClickSettingMenu();
    void OnClickQuitBtn();
    void OnClickRandomBoosterAds() const;
    static void OnClickBgmToggle(bool isOn);
    static void OnClickSfxToggle(bool isOn);

    CountingText _txtMoves;
    Ref<UIItems> _uiitems;
    Ref<GoalIconRow> _lstClearCondition;
    Ref<UIModule::UIModuleButton> _settingButton;
    Ref<UIModule::UIModuleButton> _adsButton;
    Ref<UIModule::UIModuleButton> _quitButton;
    Ref<UIModule::UIModuleButton> _optionBgButton;
    Ref<Platform::Toggle> _bgmToggle;
    Ref<Platform::Toggle> _sfxToggle;
    Ref<Platform::Image> _spriteBGBot;
    Ref<Platform::Image> _spriteBGTop;
    Ref<SceneObject> _goSettingMenu;
    Ref<SceneObject> _go5MovesLeft;
    Ref<SceneObject> _goBtnTap;
    Ref<SceneObject> _goBG;
    Ref<SceneObject> _goUIItems;
    Ref<SceneObject> _goUITop;
    Ref<SceneObject> _goBannerText;
    bool _bShowSettingMenu = false;
};

} // namespace Tolva
