#pragma once

#include <string>

#include "platform/core/Signal.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Control.h"

namespace Tolva::Platform {

class Text;

/// One line that the player types into once it has been touched.
class TextField : public Control {
public:
    /// Raised on every change, by typing or by `SetText`.
    Signal<const std::string&> onValueChanged;
    /// In characters; 0 for no limit.
    int characterLimit = 0;
    bool digitsOnly = false;

    const std::string& text() const { return _text; }
    /// Keeps of `text` what could have been typed.
    void SetText(const std::string& text);

protected:
    void Load(const Fields& fields) override;
    void OnCreate() override { RefreshLook(); }
    void OnEnable() override;
    void OnDisable() override { OnSelected(false); }
    void OnFrame(float dt) override;
    void OnSelected(bool selected) override;

private:
    /// `text` after `keys` have been typed at its end.
    std::string Typed(const std::string& text, const std::string& keys) const;
    void RefreshLook();

    std::string _text;
    bool _focused = false;
    bool _autoFocus = false;
    Ref<Text> _label;
    /// Active while the field is empty and not focused.
    Ref<SceneObject> _placeholder;
};

} // namespace Tolva::Platform
