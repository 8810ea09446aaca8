/*
 * Keeps a string that typed keys edit at its end and shows it through an optional label and
 * placeholder. The keys of a frame pass through Typed, which filters them, and then SetText, which
 * stores the result, refreshes the look and signals a change. Focus arrives from the touch router
 * through OnSelected.
 */
#include "platform/ui/TextField.h"

#include <utf8cpp/utf8.h>

#include "platform/scene/Fields.h"
#include "platform/ui/Text.h"
#include "platform/ui/TouchRouter.h"

namespace Tolva::Platform {

void TextField::Load(const Fields& fields) {
    Control::Load(fields);
    fields.Read("label", _label);
    fields.Read("placeholder", _placeholder);
    fields.Read("characterLimit", characterLimit);
    fields.Read("digitsOnly", digitsOnly);
    fields.Read("autoFocus", _autoFocus);
}

void TextField::OnEnable() {
    // Select calls OnSelected(true) even on the control that is already selected, so a field that
    // lost its focus in OnDisable regains it here.
    if (_autoFocus) TheTouchRouter().Select(this);
}

void TextField::OnSelected(bool selected) {
    _focused = selected;
    RefreshLook();
}

void TextField::OnFrame(float /*dt*/) {
    const std::string& keys = TheInput().CurrentKeys().typed;
    if (_focused && !keys.empty() && AcceptsInput()) SetText(Typed(_text, keys));
}

void TextField::SetText(const std::string& text) {
    std::string accepted = Typed("", text);
    if (accepted == _text) return;
    _text = accepted;
    RefreshLook();
    onValueChanged.Emit(accepted);
}

std::string TextField::Typed(const std::string& text, const std::string& keys) const {
    std::u32string characters = utf8::utf8to32(text);
    for (const char32_t key : utf8::utf8to32(utf8::replace_invalid(keys))) {
        const bool allowed = digitsOnly ? key >= U'0' && key <= U'9' : key >= U' ';
        // Tested anew for each key: with a limit of 3, "ab" and the keys c, d, backspace, e give
        // "abc", drop the d, then give "ab" and "abe". Characters are code points, not bytes.
        const bool full = characterLimit > 0 && std::ssize(characters) >= characterLimit;
        if (key == U'\b' && !characters.empty()) characters.pop_back();
        if (allowed && !full) characters += key;
    }
    return utf8::utf32to8(characters);
}

void TextField::RefreshLook() {
    if (_placeholder) _placeholder->SetActive(_text.empty() && !_focused);
    if (!_label) return;
    _label->text = _text;
    _label->showCaret = _focused;
}

} // namespace Tolva::Platform
