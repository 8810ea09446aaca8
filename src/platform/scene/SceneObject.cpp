/*
 * Keeps the scene tree in order: who owns a node, where it stands, whether it is active and how it
 * ends. A parent's child list holds the owning pointer and the child keeps a plain pointer back,
 * so every move takes the node out of one list before it enters the next. A change of activity
 * runs in two passes, first the flags of the whole subtree and then the components, so that hooks
 * find the flags settled. Destroy only queues a node with the scene, and FinishComponents later
 * winds down its components and descendants.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"

// Hooks may add, move or deactivate objects and components, so the lists here are walked by index.

namespace Tolva::Platform {

std::optional<Layer> LayerByName(std::string_view name) {
    if (name == "Default") return Layer::Default;
    if (name == "Background") return Layer::Background;
    if (name == "Overlay") return Layer::Overlay;
    if (name == "UI") return Layer::UI;
    return std::nullopt;
}

// The new object takes over its parent's active state directly. It has no components or children
// yet, so there is nobody to tell.
SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    if (!parent) parent = &TheScene().Root();
    SceneObject& object = *parent->_children.emplace_back(new SceneObject(std::move(name)));
    object._parent = parent;
    object._activeInHierarchy = parent->_activeInHierarchy;
    return object;
}

// Only the fields assigned below are carried over from the original. Everything else comes from
// the template piece as it was read, and an object without one yields a copy with no components or
// children.
SceneObject& SceneObject::Clone(SceneObject* parent) const {
    // Built beside the original, so that fields which point out of the copy find the same objects.
    SceneObject& copy = _source ? *Template::Build({_source}, _parent).front() : Create(name, _parent);
    // Build has already called Create and RefreshLive on the copy's components, so those ran with
    // the template's placement, not with this one.
    copy.name = name;
    copy.localPosition = localPosition;
    copy.localScale = localScale;
    copy.localRotation = localRotation;
    copy.SetParent(parent);
    copy.SetActive(_activeSelf);
    return copy;
}

SceneObject::~SceneObject() {
    ExpireRefs();
}

// The flag lets an object into the queue once. FinishComponents sets it too, so a hook that
// destroys an object already being finished adds nothing.
void SceneObject::Destroy() {
    if (!std::exchange(_doomed, true)) TheScene()._doomedObjects.emplace_back(this);
}

Affine SceneObject::LocalToWorld() const {
    return _parent ? _parent->LocalToWorld() * LocalToParent() : Affine{};
}

// Depths are added while x and y pass through each parent's transform. Under a parent at (100, 0,
// 3) with scale 2, a local (10, 0, 2) gives (120, 0, 5).
Vec3 SceneObject::WorldPosition() const {
    Vec3 position = localPosition;
    for (const SceneObject* above = _parent; above; above = above->_parent) {
        position = WithZ(above->LocalToParent().Point(position.XY()), position.z + above->localPosition.z);
    }
    return position;
}

void SceneObject::SetWorldPosition(Vec3 position) {
    localPosition = WithZ(_parent->LocalToWorld().Inverse().Point(position.XY()),
                          position.z - _parent->WorldPosition().z);
}

// Under an inactive parent this only stores the flag, because RefreshActive finds the combined
// state unchanged. The flag takes effect once the parent is active.
void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) RefreshActive();
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (!parent) parent = &TheScene().Root();
    // A parent from this object's own subtree would leave that subtree owning itself, cut off from
    // the root.
    for (const SceneObject* above = parent; above; above = above->_parent) TOLVA_ASSERT(above != this);

    if (keep == Keep::World) {
        // This has to come before the move, while _parent is still the old parent. Going from a
        // parent with scale 2 to one with scale 1, the x axis has length 2, so a local scale of 1
        // becomes 2.
        const Affine oldToNew = parent->LocalToWorld().Inverse() * _parent->LocalToWorld();
        const float depth = WorldPosition().z - parent->WorldPosition().z;
        localPosition = WithZ(oldToNew.Point(localPosition.XY()), depth);
        localRotation += oldToNew.xAxis.Degrees();
        localScale.x *= oldToNew.xAxis.Length();
        localScale.y *= oldToNew.yAxis.Length();
    }
    std::unique_ptr<SceneObject> self = Detach();
    parent->_children.push_back(std::move(self));
    _parent = parent;

    const Vec3 position = localPosition;
    AnnounceMove();
    // An anchored rectangle has just followed its anchors.
    if (keep == Keep::World) localPosition = position;
    RefreshActive();
}

void SceneObject::AnnounceMove() {
    for (const auto& component : _components) component->OnMoved();
    for (const auto& child : _children) child->AnnounceMove();
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

// SetAsLastSibling passes the count from before Detach. With four siblings that is 4, which is
// clamped to 3, the end of the shortened list.
void SceneObject::SetSiblingIndex(int index) {
    std::unique_ptr<SceneObject> self = Detach();
    _parent->_children.insert(_parent->_children.begin() + std::clamp(index, 0, _parent->ChildCount()),
                              std::move(self));
}

SceneObject* SceneObject::Find(std::string_view path) const {
    auto* object = const_cast<SceneObject*>(this);
    while (object && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // The last step has no slash after it, so the length is capped: for "a" it removes one
        // character, not two.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (step == "..") {
            object = object->_parent;
        } else if (step != ".") {
            // Among children of the same name the first one wins, even if only a later one has the
            // rest of the path below it.
            const auto child =
                std::ranges::find_if(object->_children, [&](const auto& c) { return c->name == step; });
            object = child == object->_children.end() ? nullptr : child->get();
        }
    }
    return object;
}

std::string SceneObject::FullPath() const {
    return Parent() ? _parent->FullPath() + "/" + name : name;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->_object = this;
    return *_components.emplace_back(std::move(component));
}

void SceneObject::Awaken(Component& component) {
    component.Create();
    component.RefreshLive();
}

// The result is the only owner, so dropping it destroys the object. _parent still points to the
// old parent, which SetSiblingIndex relies on to put the object back.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = std::ranges::find(_parent->_children, this, &std::unique_ptr<SceneObject>::get);
    std::unique_ptr<SceneObject> self = std::move(*place);
    _parent->_children.erase(place);
    return self;
}

void SceneObject::RefreshActive() {
    // If the combined state of this object stays the same, nothing below it can change either.
    if (_activeInHierarchy == (_activeSelf && _parent->_activeInHierarchy)) return;
    PropagateActive();
    RefreshComponents();
}

// No hooks run in this pass, so the lists cannot change under the iterators.
void SceneObject::PropagateActive() {
    _activeInHierarchy = _activeSelf && _parent->_activeInHierarchy;
    for (const auto& child : _children) child->PropagateActive();
}

// Children first, here and in CreateComponents: a component can rely on what lies below it.
void SceneObject::RefreshComponents() {
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshComponents();
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->RefreshLive();
}

void SceneObject::CreateComponents() {
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->CreateComponents();
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->Create();
}

void SceneObject::FinishComponents() {
    _doomed = true;
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->Finish();
    // A hook may rescue a child by moving it elsewhere, or move one here.
    for (std::vector<SceneObject*> done; done != Children();) {
        // Passes repeat until one leaves the list as it found it. Children that stay are visited
        // again in each further pass, so Finish has to bear repeated calls.
        done = Children();
        for (SceneObject* child : done) {
            if (child->_parent == this) child->FinishComponents();
        }
    }
}

} // namespace Tolva::Platform
