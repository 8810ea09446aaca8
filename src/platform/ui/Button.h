#pragma once

#include <optional>

#include "platform/core/Signal.h"
#include "platform/ui/Control.h"

namespace Tolva::Platform {

/// A control that squashes under the finger and springs back, and is dimmed while not interactable.
/// Both change only the picture.
class Pressable : public Control {
public:
    /// The scale while held; 1 for a control that does not move.
    float pressedScale = 0.92F;
    Color disabledColor{0.72F, 0.72F, 0.72F, 1};

    void OnPose(std::uint32_t drawing) override;

protected:
    void Load(const Fields& fields) override;
    void OnDisable() override;
    void OnPressed(bool pressed) override;

private:
    /// 0 at rest, 1 fully squashed; below 0 while it overshoots.
    float Squash() const;

    bool _pressed = false;
    std::optional<double> _changeTime;
};

class Button : public Pressable {
public:
    Signal<> onClick;

protected:
    void OnClick() override { onClick.Emit(); }
};

} // namespace Tolva::Platform
