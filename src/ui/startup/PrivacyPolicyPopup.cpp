/*
 * Turns the typed text into an age, lets that age decide which of two accept objects is visible,
 * and hands it to the privacy adapter when accepted. OnCreate connects the buttons and hides the
 * view, Init resets the age and listens to the field, and ShowPopup makes the view visible.
 * Accepting stores the age before closing, and closing runs the completion callback before the
 * adapter is told to destroy the popup.
 */
#include "ui/startup/PrivacyPolicyPopup.h"

#include "platform/core/Format.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "services/privacy/PrivacyPolicyAdapter.h"
#include "services/settings/BuildInfoSettings.h"
#include "ui/Screens.h"

namespace Tolva {

void PrivacyPolicyPopup::Load(const Fields& fields) {
    fields.Read("inputField", _inputField);
    fields.Read("acceptButton", _acceptButton);
    fields.Read("disAcceptButtonGO", _disAcceptButtonGO);
    fields.Read("privacyPolicyButton", _privacyPolicyButton);
    fields.Read("termsOfUseButton", _termsOfUseButton);
}

void PrivacyPolicyPopup::OnCreate() {
    _viewGO = Object().Find("UI_Canvas");
    _viewGO->SetActive(false);
    _acceptButton->onClick.Connect(*this, [this] { OnClickAcept(); });
    _privacyPolicyButton->onClick.Connect(*this, &OnClickPrivacyPolicy);
    _termsOfUseButton->onClick.Connect(*this, &OnClickTermsOfUse);
}

void PrivacyPolicyPopup::Init() {
    SetInputAge(0);
    // Cleared first, so a second Init leaves one listener on the field instead of two.
    _inputField->onValueChanged.Clear();
    _inputField->onValueChanged.Connect(*this,
                                        [this](const std::string& text) { OnCompleteTextField(text); });
}

void PrivacyPolicyPopup::ShowPopup() const {
    _viewGO->SetActive(true);
}

void PrivacyPolicyPopup::ClosePopup() {
    _completeCallback.CallOnce();
    PrivacyPolicyAdapter::Instance().DestroyPopup();
}

void PrivacyPolicyPopup::SetInputAge(int age) {
    _inputAge = age;
    _acceptButton->Object().SetActive(age > 0);
    _disAcceptButtonGO->SetActive(age <= 0);
}

void PrivacyPolicyPopup::OnCompleteTextField(const std::string& text) {
    // Text that gives no number counts as 0, so emptying the field takes the accept button away
    // again.
    SetInputAge(Platform::ParseInt(text).value_or(0));
}

void PrivacyPolicyPopup::OnClickAcept() {
    PrivacyPolicyAdapter::Instance().SetChildPrivacy(_inputAge);
    ClosePopup();
}

void PrivacyPolicyPopup::OnClickPrivacyPolicy() {
    Screens::OpenLink(BuildInfoSettings::Instance().PolicyHost + "/policy/privacy_2018.html");
}

void PrivacyPolicyPopup::OnClickTermsOfUse() {
    Screens::OpenLink(BuildInfoSettings::Instance().PolicyHost + "/policy/terms_of_service_2018.htm");
}

} // namespace Tolva
