#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Prelude.h"
#include "platform/scene/SceneObject.h"

/// Operations on the scene tree that accept a missing object.
namespace Tolva::Lib::Pattern::SceneObjectFactory {

/// The active objects at the top of the scene.
std::vector<SceneObject*> GetRootSceneObjects();
SceneObject* FindRootSceneObject(std::string_view tag);
/// The first active object of that name, searching `object` itself and then its descendants depth first.
SceneObject* FindChildSceneObject(SceneObject* object, std::string_view withName);
/// Every such object, once for each entry of `withNames` that it matches.
std::vector<SceneObject*> FindChildSceneObjects(SceneObject* object, std::span<const std::string> withNames);

/// Puts `child` under `parent`, at its origin, unturned, unscaled and on its layer. Null when either is.
SceneObject* AddChild(SceneObject* parent, SceneObject* child);
/// The same, giving a component of the child.
template <class T>
T* AddChild(SceneObject* parent, SceneObject* child) {
    return AddChild(parent, child) ? child->GetComponent<T>() : nullptr;
}

/// Both take effect at the end of the frame.
void Destroy(SceneObject* object);
void DestroyComponent(Component* component);

std::string SceneObjectFullPath(const SceneObject& object);
/// With `isChildren` for every descendant too, active or not.
void SetLayer(SceneObject* object, Platform::Layer layer, bool isChildren);
/// Does nothing for an unknown name.
void SetLayer(SceneObject* object, std::string_view layerName, bool isChildren);

} // namespace Tolva::Lib::Pattern::SceneObjectFactory

namespace Tolva {
namespace SceneObjectFactory = Lib::Pattern::SceneObjectFactory;
} // namespace Tolva
