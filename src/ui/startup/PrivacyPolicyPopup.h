#pragma once

#include <string>

#include "framework/Prelude.h"

namespace Tolva {

namespace Platform {
class Button;
class TextField;
} // namespace Platform

/// Asks the player's age. It is an object of the title scene, not a widget, and the age gate runs it.
class PrivacyPolicyPopup final : public Component {
public:
    /// Forgets the entered age and listens to the field.
    void Init();
    /// `callback` runs when the popup closes.
    void SetCompleteCallback(Callback<> callback) { _completeCallback = std::move(callback); }
    void ShowPopup() const;
    void ClosePopup();

    int InputAge() const { return _inputAge; }
    /// Only an age above 0 can be accepted.
    void SetInputAge(int age);

protected:
    void Load(const Fields& fields) override;
    void OnCreate() override;

private:
    void OnCompleteTextField(const std::string& text);
    void OnClickAcept();
    static void OnClickPrivacyPolicy();
    static void OnClickTermsOfUse();

    Ref<Platform::TextField> _inputField;
    Ref<Platform::Button> _acceptButton;
    /// Stands in the accept button's place until there is an age.
    Ref<SceneObject> _disAcceptButtonGO;
    Ref<Platform::Button> _privacyPolicyButton;
    Ref<Platform::Button> _termsOfUseButton;
    Ref<SceneObject> _viewGO;
    int _inputAge = 0;
    Callback<> _completeCallback;
};

} // namespace Tolva
