#pragma once

#include "platform/core/Signal.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace Tolva::Platform {

/// A switch that a click turns over.
class Toggle : public Pressable {
public:
    /// Raised on every change, by a click or by `SetIsOn`.
    Signal<bool> onValueChanged;

    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);

protected:
    void Load(const Fields& fields) override;
    void OnCreate() override { SetIsOnWithoutNotify(_isOn); }
    void OnClick() override { SetIsOn(!_isOn); }

private:
    bool _isOn = false;
    /// Active in the one state and not in the other; either may be missing.
    Ref<SceneObject> _whenOn;
    Ref<SceneObject> _whenOff;
};

} // namespace Tolva::Platform
