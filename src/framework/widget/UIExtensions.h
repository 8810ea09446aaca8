#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/Prelude.h"

namespace Tolva::Platform {
class Button;
class Image;
class RawImage;
class RectTransform;
class ScrollBar;
class Text;
class Toggle;
} // namespace Tolva::Platform

namespace Tolva {
class LocalizationText;
}

namespace Tolva::UIModule {
class UIModuleButton;
} // namespace Tolva::UIModule

/// Short calls for wiring a screen. Each accepts a missing target and then does nothing or gives null, so a
/// screen may wire a part that its template lacks. Listeners are removed by their owner.
namespace Tolva::Extension {

/// Lookups by a path of child names below `root`; an empty path means `root` itself.
namespace FindExtension {

SceneObject* FindSceneObject(const SceneObject* root, std::string_view path);
Platform::Button* FindButton(const SceneObject* root, std::string_view path = {});
/// Wraps a plain button that has no wrapper yet.
UIModule::UIModuleButton* FindUIModuleButton(const SceneObject* root, std::string_view path = {});
Platform::Text* FindText(const SceneObject* root, std::string_view path = {});
/// The first text on the object or its active descendants.
Platform::Text* FindTextChild(SceneObject* target);
LocalizationText* FindLocalizationText(const SceneObject* root, std::string_view path = {});
Platform::Image* FindImage(const SceneObject* root, std::string_view path = {});
Platform::RawImage* FindRawImage(const SceneObject* root, std::string_view path = {});
Platform::RectTransform* FindRectTransform(const SceneObject* root, std::string_view path = {});
Platform::ScrollBar* FindScrollBar(const SceneObject* root, std::string_view path = {});
Platform::Toggle* FindToggle(const SceneObject* root, std::string_view path = {});

} // namespace FindExtension

namespace ButtonExtension {

/// Also recolours the button's first text, and with the second form its outline.
void SetInteractable(Platform::Button* button, bool interactable, Color textColor);
void SetInteractable(Platform::Button* button, bool interactable, Color textColor, Color outlineColor);
void AddOnClick(Platform::Button* button, const Tracked& owner, std::function<void()> call);
void RemoveOnClick(Platform::Button* button, const Tracked& owner);
void RemoveAllOnClick(Platform::Button* button);
void SetActive(Platform::Button* button, bool isActive);

} // namespace ButtonExtension

namespace ToggleExtension {

void SetInteractable(Platform::Toggle* toggle, bool interactable);
void AddOnChange(Platform::Toggle* toggle, const Tracked& owner, std::function<void(bool)> call);
void RemoveOnChange(Platform::Toggle* toggle, const Tracked& owner);
void RemoveAllOnChange(Platform::Toggle* toggle);
/// Sets the toggle's first text.
void SetToggleText(Platform::Toggle* toggle, std::string text);

} // namespace ToggleExtension

namespace TextExtension {

void SetText(Platform::Text* target, std::string text);
/// At once, or with `crossFade` over half a second of real time.
void SetColor(Platform::Text* target, Color targetColor, bool crossFade);
void SetActive(Platform::Text* target, bool isActive);

} // namespace TextExtension
} // namespace Tolva::Extension
