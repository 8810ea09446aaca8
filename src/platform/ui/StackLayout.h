#pragma once

#include <optional>

#include "platform/core/Maths.h"
#include "platform/scene/Component.h"

namespace Tolva::Platform {

/// Lines up the active children of its object in a row or a column, late in every frame.
/// Templates call it "Stack".
class StackLayout : public Behaviour {
public:
    enum class Direction { Down, Right };

    /// Lines them up now, for code that reads a place in the frame in which it changed the children.
    void Arrange();

protected:
    void Load(const Fields& fields) override;
    void OnCreate() override { Arrange(); }
    void OnLateFrame(float /*dt*/) override { Arrange(); }

private:
    /// The room that a child takes, around its origin.
    Rect RoomOf(const SceneObject& child) const;

    Direction _direction = Direction::Down;
    float _spacing = 0;
    /// Left free at both ends.
    float _padding = 0;
    /// Where the line lies when it is shorter than the rectangle: 0 at its start, 1 at its end.
    float _alignment = 0.5F;
    /// Whether the rectangle takes the length of the line.
    bool _fit = false;
    /// The room of every child, in place of its own rectangle.
    std::optional<Vec2> _cell;
};

} // namespace Tolva::Platform
