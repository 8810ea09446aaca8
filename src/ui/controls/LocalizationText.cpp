/*
 * Turns a stored key and its arguments into the shown text and font. Creation, enabling, a new key
 * and a language message all end in UpdateValue, which does the whole job again from what is
 * stored. Text from SetNormalText is not stored, so the next update replaces it.
 */
#include "ui/controls/LocalizationText.h"

#include "data/localization/LocalizationManager.h"
#include "framework/Global.h"
#include "framework/bus/Messages.h"
#include "framework/resource/ResourceManager.h"
#include "platform/anim/Tween.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Text.h"

namespace Tolva {

void LocalizationText::Load(const Fields& fields) {
    fields.Read("TextKey", TextKey);
}

Platform::Text& LocalizationText::Label() {
    // The text component is fetched, or added if the object has none, on first use and then kept.
    if (!_text) _text = &Object().GetOrAddComponent<Platform::Text>();
    return *_text;
}

void LocalizationText::SetTextKey(std::string key, std::vector<Platform::FormatArg> args) {
    TextKey = std::move(key);
    _args = std::move(args);
    UpdateValue();
}

void LocalizationText::SetNormalText(const std::string& msg, bool isForceUpdate) {
    if (isForceUpdate || Label().text != msg) Label().text = msg;
}

void LocalizationText::UpdateValue() {
    // Before the globals are up nothing is shown, but the key and arguments are kept for a later
    // update.
    if (!Global::IsInitialized()) return;
    const auto& localization = Global::LocalizationMgr();
    const std::string value = TextKey.empty() ? "EMPTY" : localization.Get(TextKey);
    // Without arguments the text skips formatting, so placeholders in it appear as written.
    Label().text = _args.empty() ? value : Platform::FormatWith(value, _args);

    const std::string fontName = GetTTFName(localization.CurLocalization());
    // With no special font named, or none loaded, the label keeps the font it has.
    if (fontName.empty()) return;
    if (const auto font = Global::ResourceMgr().CreateFontResource(fontName, ePath::Font, true)) {
        Label().font = font->Font();
    }
}

std::string LocalizationText::GetTTFName(eLocalizationType language) {
    return language == eLocalizationType::KR ? "BMJUA_ttf" : "";
}

void LocalizationText::OnSubscribe(const IBroadcast& message) {
    if (message.As<MsgChangeLanguage>()) UpdateValue();
}

void LocalizationText::HideAlpha() {
    Label().color = Color{}.WithAlpha(0);
}

void LocalizationText::FadeTo(float alpha, float duration) {
    // Stops a running fade so that two do not write the alpha at once. The new one starts from the
    // current value: a fade-out interrupted at 0.4 fades in from 0.4.
    Platform::KillTweens(*this);
    Platform::TweenValue(*this, Label().color.a, alpha, duration, [this](float value) {
        Label().color.a = value;
    }).SetEase(Platform::Ease::InOutSine);
}

} // namespace Tolva
