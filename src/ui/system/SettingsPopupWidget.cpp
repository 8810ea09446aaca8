/*
 * Connects the settings controls to the user manager and fills them anew at each showing. OnEnter
 * gives the toggles and the quit button their handlers, while ShowWidget calls SetOption to read
 * the current values, so a change made while the popup was hidden appears the next time.
 */
#include "ui/system/SettingsPopupWidget.h"

#include "data/user/UserManager.h"
#include "framework/Global.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Toggle.h"
#include "services/settings/BuildInfoSettings.h"
#include "ui/Screens.h"
#include "ui/controls/LocalizationText.h"
#include "ui/controls/UIModuleButton.h"
#include "ui/controls/UIModuleToggle.h"

namespace Tolva {

void SettingsPopupWidget::Load(const Fields& fields) {
    ClosablePopupWidget::Load(fields);
    fields.Read("quitButton", _quitButton);
    fields.Read("bgmToggle", _bgmToggle);
    fields.Read("SfxToggle", _sfxToggle);
    fields.Read("userIDText", _userIDText);
    fields.Read("versionText", _versionText);
}

void SettingsPopupWidget::OnEnter() {
    ClosablePopupWidget::OnEnter();
    _bgmToggle->Set(*this, [](bool isOn) { Global::UserMgr().SetBGM(isOn); });
    _sfxToggle->Set(*this, [](bool isOn) { Global::UserMgr().SetSFX(isOn); });
    _quitButton->Set(*this, &Screens::ConfirmQuit);
}

void SettingsPopupWidget::ShowWidget() {
    WidgetBase::ShowWidget();
    SetOption();
}

void SettingsPopupWidget::SetOption() const {
    const auto& user = Global::UserMgr();
    // A player without an id yet is shown as 0.
    _userIDText->SetTextKey("string_userid", {user.TryGetUserID().value_or(0)});
    _versionText->SetTextKey("string_ver", {BuildInfoSettings::Instance().BuildVersion});
    // Set without notifying, so that displaying the stored state does not run the handlers above
    // and write it back as if the player had changed it.
    _bgmToggle->Toggle->SetIsOnWithoutNotify(user.IsOnBGM());
    _sfxToggle->Toggle->SetIsOnWithoutNotify(user.IsOnSFX());
}

} // namespace Tolva
