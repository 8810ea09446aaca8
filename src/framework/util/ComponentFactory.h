#pragma once

#include <string_view>
#include <vector>

#include "framework/Prelude.h"
#include "platform/core/Format.h"
#include "platform/scene/SceneObject.h"

namespace Tolva::Lib::Pattern {

/// What a lookup does when the component is missing.
enum class IfNotExist { AddNew = 0, ReturnNull = 1 };

/// Component lookups. Each gives null, or nothing, for a missing object.
namespace ComponentFactory {

template <class T>
T& AddComponent(SceneObject& object) {
    return object.AddComponent<T>();
}

/// Adds the component on a new child that is named after its type and stands upright in the world.
template <class T>
T& AddChildComponent(SceneObject* parent) {
    SceneObject& child = SceneObject::Create(Platform::FullTypeName(typeid(T)), parent);
    if (parent) child.localRotation = -parent->LocalToWorld().xAxis.Degrees();
    return child.AddComponent<T>();
}

template <class T>
T* GetComponent(SceneObject* object, IfNotExist ifNotExist) {
    if (!object) return nullptr;
    return ifNotExist == IfNotExist::AddNew ? &object->GetOrAddComponent<T>() : object->GetComponent<T>();
}

template <class T>
T* GetComponent(const SceneObject* object, std::string_view path) {
    return object ? object->FindComponent<T>(path) : nullptr;
}

/// The first on `parent` or its active descendants, depth first.
template <class T>
T* GetChildComponent(SceneObject* parent, IfNotExist ifNotExist) {
    if (!parent) return nullptr;
    T* found = parent->GetComponentInChildren<T>();
    return found || ifNotExist == IfNotExist::ReturnNull ? found : &AddChildComponent<T>(parent);
}

template <class T>
std::vector<T*> GetChildComponents(SceneObject* parent, bool includeInactive, IfNotExist ifNotExist) {
    if (!parent) return {};
    std::vector<T*> found = parent->GetComponentsInChildren<T>(includeInactive ? Platform::Inactive::Include
                                                                               : Platform::Inactive::Skip);
    if (found.empty() && ifNotExist == IfNotExist::AddNew) found.push_back(&AddChildComponent<T>(parent));
    return found;
}

template <class T>
std::vector<T*> GetChildComponents(SceneObject* parent, IfNotExist ifNotExist) {
    return GetChildComponents<T>(parent, false, ifNotExist);
}

/// On the object, else on the nearest ancestor that has one.
template <class T>
T* FindInAncestors(const SceneObject* object) {
    return object ? object->GetComponentInParents<T>() : nullptr;
}

/// On the first direct child of that name that has one.
template <class T>
T* FindInChildrenByName(const SceneObject* parent, std::string_view childName) {
    if (!parent) return nullptr;
    for (SceneObject* child : parent->Children()) {
        if (T* found = child->name == childName ? child->GetComponent<T>() : nullptr) return found;
    }
    return nullptr;
}

/// On the first descendant of that name that has one, depth first.
template <class T>
T* FindInDescendantsByName(SceneObject* parent, std::string_view childName) {
    const auto hasIt = [&](const SceneObject& object) {
        return &object != parent && object.name == childName && object.GetComponent<T>();
    };
    const SceneObject* found = parent ? parent->FindFirst(hasIt, Platform::Inactive::Include) : nullptr;
    return found ? found->GetComponent<T>() : nullptr;
}

/// Among the object's children of that name, then those of each ancestor in turn.
template <class T>
T* FindInParentSiblingsByName(const SceneObject* object, std::string_view childName) {
    for (; object; object = object->Parent()) {
        if (T* found = FindInChildrenByName<T>(object, childName)) return found;
    }
    return nullptr;
}

/// The first descendant of that name, depth first, active or not.
inline SceneObject* FindDescendantByName(SceneObject* parent, std::string_view childName) {
    const auto isIt = [&](const SceneObject& object) {
        return &object != parent && object.name == childName;
    };
    return parent ? parent->FindFirst(isIt, Platform::Inactive::Include) : nullptr;
}

} // namespace ComponentFactory
} // namespace Tolva::Lib::Pattern

namespace Tolva {
namespace ComponentFactory = Lib::Pattern::ComponentFactory;
using Lib::Pattern::IfNotExist;
} // namespace Tolva
