/*
 * Searches and edits the scene tree, mostly through pointers that may be null. The name searches
 * hand a predicate to SceneObject::FindFirst, while tags are looked up among the active roots and
 * layer changes recurse through the children.
 */
#include "framework/util/SceneObjectFactory.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/scene/Scene.h"

namespace Tolva::Lib::Pattern::SceneObjectFactory {

std::vector<SceneObject*> GetRootSceneObjects() {
    // This is a copy of the child list, so the erase below trims the result and not the scene.
    std::vector<SceneObject*> roots = Platform::TheScene().Root().Children();
    std::erase_if(roots, [](const SceneObject* root) { return !root->IsActiveSelf(); });
    return roots;
}

SceneObject* FindRootSceneObject(std::string_view tag) {
    // An inactive root is not found even when its tag matches, as the list has already been
    // filtered.
    for (SceneObject* root : GetRootSceneObjects()) {
        if (root->tag == tag) return root;
    }
    return nullptr;
}

SceneObject* FindChildSceneObject(SceneObject* object, std::string_view withName) {
    return object ? object->FindFirst([&](const SceneObject& other) { return other.name == withName; })
                  : nullptr;
}

std::vector<SceneObject*> FindChildSceneObjects(SceneObject* object, std::span<const std::string> withNames) {
    std::vector<SceneObject*> found;
    if (!object) return found;
    // The predicate answers false each time, so FindFirst never stops early and serves as a walk
    // over the tree.
    object->FindFirst([&](SceneObject& other) {
        // Inserts one pointer per equal entry: with the names "A", "A" and "B", an object called
        // "A" is added twice, and an object called "C" not at all.
        found.insert(found.end(), std::ranges::count(withNames, other.name), &other);
        return false;
    });
    return found;
}

SceneObject* AddChild(SceneObject* parent, SceneObject* child) {
    if (!parent || !child) return nullptr;
    child->SetParent(parent);
    // The local values are set after the move, so they count from the new parent.
    child->localPosition = {};
    child->localRotation = 0;
    child->SetScale(1);
    child->layer = parent->layer;
    return child;
}

void Destroy(SceneObject* object) {
    if (object) object->Destroy();
}

void DestroyComponent(Component* component) {
    if (component) component->Destroy();
}

std::string SceneObjectFullPath(const SceneObject& object) {
    return object.FullPath();
}

void SetLayer(SceneObject* object, Platform::Layer layer, bool isChildren) {
    if (!object) return;
    object->layer = layer;
    if (!isChildren) return;
    // Descendants take the same layer value, whatever layer they had before.
    for (SceneObject* child : object->Children()) SetLayer(child, layer, true);
}

void SetLayer(SceneObject* object, std::string_view layerName, bool isChildren) {
    if (const auto layer = Platform::LayerByName(layerName)) SetLayer(object, *layer, isChildren);
}

} // namespace Tolva::Lib::Pattern::SceneObjectFactory
