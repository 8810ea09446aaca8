/*
 * Positions the content from three sources: the finger during a drag, the remaining speed
 * afterwards, and the scroll bars. OnDrag measures a speed that Coast then spends, and OnWheel
 * only sets that speed. OnLateFrame runs Coast when no drag is on, updates the bars and reports a
 * move once. The private helpers from Limits to MoveTo use the content unchecked, so their callers
 * test it first.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/render/Bounds.h"
#include "platform/scene/Fields.h"

namespace Tolva::Platform {
namespace {

/// The rate at which coasting dies away: a flick travels its speed divided by this.
constexpr float Friction = 3;
/// The same beyond an end, and the rate at which the content is drawn back from there.
constexpr float EdgeFriction = 30;
constexpr float EdgePull = 14;
/// The rate at which the measured speed follows the finger's.
constexpr float SpeedFollowing = 25;
/// Beyond an end the content follows this share of the finger's way.
constexpr float OverdragShare = 0.35F;
/// Units a second.
constexpr float RestingSpeed = 5;
/// A touch on content faster than this only stops it, and clicks nothing.
constexpr float CatchingSpeed = 300;
// Nearer to an end than this, the content is put right on it, since an exponential approach alone
// would keep creeping.
constexpr float RestingDistance = 0.1F;
constexpr float WheelNotchDistance = 140;

Vec2 ClampTo(const Rect& limits, Vec2 point) {
    return Max(limits.min, Min(limits.max, point));
}

float ShareOf(float part, float whole, float whenEmpty) {
    return whole > 0 ? part / whole : whenEmpty;
}

} // namespace

void ScrollRect::Load(const Fields& fields) {
    Control::Load(fields);
    if (!fields.Read("content", content)) fields.Refuse("needs a \"content\"");
    fields.Read("horizontal", horizontal);
    fields.Read("vertical", vertical);
    fields.Read("horizontalScrollbar", horizontalScrollbar);
    fields.Read("verticalScrollbar", verticalScrollbar);
}

void ScrollRect::OnCreate() {
    if (horizontalScrollbar) {
        horizontalScrollbar->onValueChanged.Connect(*this,
                                                    [this](float x) { SetHorizontalNormalizedPosition(x); });
    }
    if (verticalScrollbar) {
        verticalScrollbar->onValueChanged.Connect(*this,
                                                  [this](float y) { SetVerticalNormalizedPosition(y); });
    }
}

void ScrollRect::OnDisable() {
    // Without this, the old drag or speed would carry on when the component is enabled again.
    _drag.reset();
    StopMovement();
}

RectTransform& ScrollRect::Viewport() const {
    // The search starts above the content, so its own rectangle is never taken for the viewport.
    const SceneObject* parent = content ? content->Object().Parent() : nullptr;
    auto* viewport = (parent ? *parent : Object()).GetComponentInParents<RectTransform>();
    TOLVA_ASSERT(viewport);
    return *viewport;
}

// With centred pivots, a 300 by 400 view and 300 by 1000 content line up at the top at y = -300.
// The excess of 600 lets y rise to 300, where the bottom shows.
Rect ScrollRect::Limits() const {
    const Rect& view = Viewport().Area();
    const Vec2 atTopLeft{view.min.x - content->Area().min.x, view.max.y - content->Area().max.y};
    const Vec2 excess = Max(content->Size() - view.Size(), {});
    return {atTopLeft - Vec2{excess.x, 0}, atTopLeft + Vec2{0, excess.y}};
}

Vec2 ScrollRect::Position() const {
    return content->Object().localPosition.XY();
}

void ScrollRect::MoveTo(Vec2 position) {
    Vec3& place = content->Object().localPosition;
    if (horizontal) place.x = position.x;
    if (vertical) place.y = position.y;
}

Vec2 ScrollRect::ToViewport(Vec2 worldPoint) const {
    return Viewport().Object().LocalToWorld().Inverse().Point(worldPoint);
}

Vec2 ScrollRect::NormalizedPosition() const {
    if (!content) return {0, 1};
    const Rect limits = Limits();
    const Vec2 travelled = limits.max - Position();
    // With nothing to scroll this gives the left and top ends. Beyond an end the result leaves the
    // range 0 to 1.
    return {ShareOf(travelled.x, limits.Size().x, 0), ShareOf(travelled.y, limits.Size().y, 1)};
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    if (!content) return;
    const Rect limits = Limits();
    // The ends are swapped because the content moves left to show its right end.
    MoveTo({Lerp(limits.max.x, limits.min.x, position), Position().y});
    _velocity.x = 0;
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    if (!content) return;
    const Rect limits = Limits();
    MoveTo({Position().x, Lerp(limits.max.y, limits.min.y, position)});
    _velocity.y = 0;
}

bool ScrollRect::OnGrab() {
    // Stops the content whatever the answer; only the speed it had decides whether the drag starts
    // at once.
    return std::exchange(_velocity, {}).Length() > CatchingSpeed;
}

void ScrollRect::OnDragBegin(Vec2 point) {
    // Measured in the viewport, which stays put while the content moves under the finger.
    if (content) _drag = {ToViewport(point), Position()};
}

void ScrollRect::OnDrag(Vec2 point) {
    if (!_drag || !content) return;
    const Vec2 before = Position();
    const Vec2 wanted = _drag->contentStart + ToViewport(point) - _drag->fingerStart;
    // Within the limits both ends of the Lerp are the same point, so the content follows fully;
    // 100 units beyond an end it goes only 35. Working from the start of the drag keeps errors
    // from adding up.
    MoveTo(Lerp(ClampTo(Limits(), wanted), wanted, OverdragShare));

    if (const float dt = TheClock().RealDeltaTime(); dt > 0) {
        // The exponential makes the smoothing independent of the frame rate. A finger held still
        // feeds in zeros, so letting go after a pause does not flick.
        _velocity = Lerp((Position() - before) / dt, _velocity, std::exp(-SpeedFollowing * dt));
    }
}

void ScrollRect::OnWheel(float notches) {
    if (!content) return;
    // Given as the speed that coasts that far, and never beyond an end.
    const Vec2 step = (vertical ? Vec2{0, -notches} : Vec2{notches, 0}) * WheelNotchDistance;
    // Speed divided by friction is the way still to go, so quick notches add up. From rest, one
    // notch of 140 units gives a speed of 420.
    _velocity = (ClampTo(Limits(), Position() + _velocity / Friction + step) - Position()) * Friction;
}

void ScrollRect::OnLateFrame(float /*dt*/) {
    if (!content) return;
    if (!_drag) Coast(TheClock().RealDeltaTime());
    ShowOnScrollBars();
    if (std::exchange(_reportedPosition, Position()) != Position()) onValueChanged.Emit(NormalizedPosition());
}

// Also needed at zero speed: it brings the content back after a drag that ended beyond an end, or
// when a change of size has moved the limits.
void ScrollRect::Coast(float dt) {
    Vec2 position = Position() + _velocity * dt;
    const Vec2 inside = ClampTo(Limits(), position);
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        const float beyond = position.*axis - inside.*axis;
        _velocity.*axis *= std::exp(-(beyond == 0 ? Friction : EdgeFriction) * dt);
        if (std::abs(_velocity.*axis) < RestingSpeed) _velocity.*axis = 0;
        position.*axis =
            inside.*axis + (std::abs(beyond) < RestingDistance ? 0 : beyond * std::exp(-EdgePull * dt));
    }
    MoveTo(position);
}

void ScrollRect::ShowOnScrollBars() const {
    if (horizontalScrollbar) {
        // A 300 wide view of 1000 wide content gives a handle of 0.3. Empty content fills the
        // track, and Show clamps larger shares.
        horizontalScrollbar->Show(NormalizedPosition().x, ShareOf(Viewport().Size().x, content->Size().x, 1));
    }
    if (verticalScrollbar) {
        verticalScrollbar->Show(NormalizedPosition().y, ShareOf(Viewport().Size().y, content->Size().y, 1));
    }
}

} // namespace Tolva::Platform
