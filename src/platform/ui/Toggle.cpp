/*
 * Holds an on/off state and shows it by activating one of two optional objects; a click goes
 * through SetIsOn, which signals when the state really changes.
 */
#include "platform/ui/Toggle.h"

#include "platform/scene/Fields.h"

namespace Tolva::Platform {

void Toggle::Load(const Fields& fields) {
    Pressable::Load(fields);
    fields.Read("isOn", _isOn);
    fields.Read("on", _whenOn);
    fields.Read("off", _whenOff);
}

void Toggle::SetIsOn(bool isOn) {
    if (isOn == _isOn) return;
    SetIsOnWithoutNotify(isOn);
    onValueChanged.Emit(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    // An unchanged state is applied too, because OnCreate passes the current one to bring both
    // objects in line.
    _isOn = isOn;
    if (_whenOn) _whenOn->SetActive(isOn);
    if (_whenOff) _whenOff->SetActive(!isOn);
}

} // namespace Tolva::Platform
