#include "framework/widget/UIExtensions.h"

#include "framework/util/EngineAssist.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/controls/LocalizationText.h"
#include "ui/controls/UIModuleButton.h"

namespace Tolva::Extension {

using EngineAssist::FindChildComponent;
using Platform::Button;
using Platform::Text;
using Platform::Toggle;

namespace {

Text* LabelOf(const Component* control) {
    return control ? FindExtension::FindTextChild(&control->Object()) : nullptr;
}

} // namespace

SceneObject* FindExtension::FindSceneObject(const SceneObject* root, std::string_view path) {
    return EngineAssist::FindChildSceneObject(root, path);
}

UIModule::UIModuleButton* FindExtension::FindUIModuleButton(const SceneObject* root, std::string_view path) {
    if (auto* wrapper = FindChildComponent<UIModule::UIModuleButton>(root, path)) return wrapper;
    Button* button = FindButton(root, path);
    if (!button) return nullptr;
    auto& wrapper = button->Object().AddComponent<UIModule::UIModuleButton>();
    wrapper.Button = button;
    return &wrapper;
}

Text* FindExtension::FindTextChild(SceneObject* target) {
    return target ? target->GetComponentInChildren<Text>() : nullptr;
}

Button* FindExtension::FindButton(const SceneObject* root, std::string_view path) {
    return FindChildComponent<Button>(root, path);
}

Text* FindExtension::FindText(const SceneObject* root, std::string_view path) {
    return FindChildComponent<Text>(root, path);
}

LocalizationText* FindExtension::FindLocalizationText(const SceneObject* root, std::string_view path) {
    return FindChildComponent<LocalizationText>(root, path);
}

Platform::Image* FindExtension::FindImage(const SceneObject* root, std::string_view path) {
    return FindChildComponent<Platform::Image>(root, path);
}

Platform::RawImage* FindExtension::FindRawImage(const SceneObject* root, std::string_view path) {
    return FindChildComponent<Platform::RawImage>(root, path);
}

Platform::RectTransform* FindExtension::FindRectTransform(const SceneObject* root, std::string_view path) {
    return FindChildComponent<Platform::RectTransform>(root, path);
}

Platform::ScrollBar* FindExtension::FindScrollBar(const SceneObject* root, std::string_view path) {
    return FindChildComponent<Platform::ScrollBar>(root, path);
}

Toggle* FindExtension::FindToggle(const SceneObject* root, std::string_view path) {
    return FindChildComponent<Toggle>(root, path);
}

void ButtonExtension::SetInteractable(Button* button, bool interactable, Color textColor) {
    if (button) button->interactable = interactable;
    TextExtension::SetColor(LabelOf(button), textColor, false);
}

void ButtonExtension::SetInteractable(Button* button, bool interactable, Color textColor,
                                      Color outlineColor) {
    SetInteractable(button, interactable, textColor);
    if (Text* label = LabelOf(button)) label->outlineColor = outlineColor;
}

void ButtonExtension::AddOnClick(Button* button, const Tracked& owner, std::function<void()> call) {
    if (button) button->onClick.Connect(owner, std::move(call));
}

void ButtonExtension::RemoveOnClick(Button* button, const Tracked& owner) {
    if (button) button->onClick.Disconnect(owner);
}

void ButtonExtension::RemoveAllOnClick(Button* button) {
    if (button) button->onClick.Clear();
}

void ButtonExtension::SetActive(Button* button, bool isActive) {
    if (button) button->Object().SetActive(isActive);
}

void ToggleExtension::SetInteractable(Toggle* toggle, bool interactable) {
    if (toggle) toggle->interactable = interactable;
}

void ToggleExtension::AddOnChange(Toggle* toggle, const Tracked& owner, std::function<void(bool)> call) {
    if (toggle) toggle->onValueChanged.Connect(owner, std::move(call));
}

void ToggleExtension::RemoveOnChange(Toggle* toggle, const Tracked& owner) {
    if (toggle) toggle->onValueChanged.Disconnect(owner);
}

void ToggleExtension::RemoveAllOnChange(Toggle* toggle) {
    if (toggle) toggle->onValueChanged.Clear();
}

void ToggleExtension::SetToggleText(Toggle* toggle, std::string text) {
    TextExtension::SetText(LabelOf(toggle), std::move(text));
}

void TextExtension::SetText(Text* target, std::string text) {
    if (target) target->text = std::move(text);
}

void TextExtension::SetColor(Text* target, Color targetColor, bool crossFade) {
    constexpr float CrossFadeSeconds = 0.5F;
    if (!target) return;
    if (crossFade) {
        target->CrossFadeColor(targetColor, CrossFadeSeconds);
    } else {
        target->color = targetColor;
    }
}

void TextExtension::SetActive(Text* target, bool isActive) {
    if (target) target->Object().SetActive(isActive);
}

} // namespace Tolva::Extension
