#include "platform/ui/Button.h"

#include "platform/scene/Fields.h"

namespace Tolva::Platform {
namespace {

/// How far it is squashed in the very frame of the touch.
constexpr float FirstSquash = 0.6F;
constexpr float SquashTime = 0.06F;

// The spring that brings it back.
constexpr float SpringTime = 0.4F;
constexpr float SpringDamping = 12;
constexpr float SpringRadiansPerSecond = 30;

} // namespace

void Pressable::Load(const Fields& fields) {
    Control::Load(fields);
    fields.Read("pressedScale", pressedScale);
    fields.Read("disabledColor", disabledColor);
}

void Pressable::OnDisable() {
    _pressed = false;
    _changeTime.reset();
}

void Pressable::OnPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) != pressed) _changeTime = TheClock().RealTime();
}

float Pressable::Squash() const {
    if (!_changeTime) return 0;
    const auto age = static_cast<float>(TheClock().RealTime() - *_changeTime);
    if (_pressed) return Lerp(FirstSquash, 1.0F, Clamp01(age / SquashTime));
    return age < SpringTime ? std::exp(-SpringDamping * age) * std::cos(SpringRadiansPerSecond * age) : 0;
}

void Pressable::OnPose(std::uint32_t drawing) {
    Pose& pose = Object().PoseFor(drawing);
    pose.scale = pose.scale * Lerp(1.0F, pressedScale, Squash());
    if (!interactable) pose.tint = pose.tint * disabledColor;
}

} // namespace Tolva::Platform
