/*
 * `Gather` walks the scene tree and notes an item for each submitted graphic and a pass for each
 * camera or canvas; `Draw` then sorts the passes and sends each one's items to the batch. While
 * components run `OnDraw`, `_state` points at the state of their object, which their calls change.
 * Items point to graphics and poses in the scene, so these must live until `Draw` is done.
 */
#include "platform/render/DrawContext.h"

#include <tuple>

#include "platform/core/Runtime.h"
#include "platform/render/Bounds.h"
#include "platform/render/Graphic.h"
#include "platform/scene/Camera.h"

namespace Tolva::Platform {

void DrawContext::Submit(Graphic& graphic) {
    _items.push_back({&graphic});
}

void DrawContext::AddCamera(const Camera& camera) {
    _passes.push_back({{camera.depth}, static_cast<int>(_passes.size()), &camera});
}

void DrawContext::BeginCanvas(DrawOrder order) {
    // The index is taken before the pass is added, so it is the new pass's own.
    _state->canvas = static_cast<int>(_passes.size());
    _passes.push_back({order, _state->canvas});
}

void DrawContext::MultiplyOpacity(float opacity) {
    _state->tint.a *= opacity;
}

void DrawContext::Clip(const Rect& area) {
    const Rect bounds = BoundsOf(area, _state->toWorld);
    // Clips intersect with the inherited one, so a child can narrow the area but not widen it.
    _state->clip = _state->clip ? Intersection(*_state->clip, bounds) : bounds;
}

void DrawContext::Gather(SceneObject& root) {
    ++_drawing;
    _items.clear();
    _passes.clear();
    Visit(root, {});
    _state = nullptr;
}

void DrawContext::Visit(SceneObject& object, const State& inherited) {
    for (const auto& component : object.Components()) component->OnPose(_drawing);
    const Pose& pose = object.PoseFor(_drawing);
    // A pose that sets visibility overrides `hidden`. Returning here leaves out the descendants
    // too.
    if (!pose.visible.value_or(!object.hidden)) return;

    State state = inherited;
    state.toWorld = inherited.toWorld * Affine::From(object.localPosition.XY() + pose.offset,
                                                     object.localRotation + pose.rotation,
                                                     object.localScale.XY() * pose.scale);
    state.tint = inherited.tint * pose.tint;
    state.tint.a *= object.opacity;
    state.z += object.localPosition.z;
    if (object.layer != Layer::Default) state.layer = object.layer;

    // Graphics take the state only when every component has had its say, whatever their order.
    _state = &state;
    const size_t firstItem = _items.size();
    for (const auto& component : object.Components()) {
        if (component->IsLive()) component->OnDraw(*this);
    }
    // Alpha is multiplied on the way down, so children of a fully transparent object are skipped.
    // Passes its components added stay.
    if (state.tint.a <= 0) {
        _items.resize(firstItem);
        return;
    }
    // No child has been visited yet, so everything from `firstItem` on belongs to this object.
    for (Item& item : std::span(_items).subspan(firstItem)) item = {item.graphic, &pose, state};

    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = *object.Child(i);
        if (child.IsActiveSelf()) Visit(child, state);
    }
}

void DrawContext::SelectItems(const Pass& pass) {
    _selected.clear();
    for (const Item& item : _items) {
        // A camera takes items of its layer that lie in no canvas; a canvas takes its own.
        const bool shown = pass.camera
                               ? item.state.canvas == NoCanvas && item.state.layer == pass.camera->shownLayer
                               : item.state.canvas == pass.index;
        if (shown) _selected.push_back(&item);
    }
    if (!pass.camera) return;
    // The items lie in tree order, so their addresses break ties.
    std::ranges::sort(_selected, [](const Item* a, const Item* b) {
        // Greater z is drawn first and so ends up beneath.
        return a->state.z != b->state.z ? a->state.z > b->state.z : a < b;
    });
}

void DrawContext::Draw(Batch& batch, const Affine& screenToPixels) {
    // Sorting moves the passes, so items are matched by the stored `index`, which also keeps equal
    // orders as added.
    std::ranges::sort(_passes, {}, [](const Pass& pass) { return std::tie(pass.order, pass.index); });
    for (const Pass& pass : _passes) {
        SelectItems(pass);
        const Affine worldToPixels =
            screenToPixels * (pass.camera ? pass.camera->WorldToScreen() : CanvasToScreen());
        for (const Item* item : _selected) {
            const State& state = item->state;
            batch.SetClip(state.clip ? std::optional(BoundsOf(*state.clip, worldToPixels)) : std::nullopt);
            item->graphic->Draw(batch, {worldToPixels * state.toWorld, worldToPixels,
                                        state.tint * item->graphic->color, item->pose, state.tint});
        }
    }
}

Affine CanvasToScreen() {
    const Vec2 screen = ToVec2(TheDevice().screenSize);
    // The height alone sets the scale: if the reference view were 10 units high, 1080 pixels would
    // give 108 per unit, with the origin at the screen's centre.
    const float pixelsPerUnit = screen.y / ReferenceViewSize().y;
    return Affine::From(screen / 2, 0, {pixelsPerUnit, pixelsPerUnit});
}

} // namespace Tolva::Platform
