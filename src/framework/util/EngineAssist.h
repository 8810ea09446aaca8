#pragma once

#include <string>
#include <string_view>

#include "framework/Prelude.h"
#include "platform/scene/SceneObject.h"

namespace Tolva::Platform {
class Template;
}

/// Attaching and finding scene objects, and the texts of paths. A missing object gives null.
namespace Tolva::EngineAssist {

/// Puts the object, or with `instantiate` a copy of it, under `parent`: at its origin, unturned, unscaled and
/// on its layer. Without a parent it stays as it is.
SceneObject* AttachObject(SceneObject* parent, SceneObject* object, bool instantiate);
/// The same for a fresh copy of a template.
SceneObject& AttachObject(SceneObject* parent, const Platform::Template& source);

/// The first child.
SceneObject* NextChildTransform(const SceneObject* object);
/// By a path of child names.
SceneObject* FindChildSceneObject(const SceneObject* object, std::string_view path);
/// Tries the path below the object, then below each child in turn, at any depth.
SceneObject* FindChildDeep(const SceneObject* object, std::string_view path);

template <class T>
T* FindChildComponent(const SceneObject* object, std::string_view path) {
    return object ? object->FindComponent<T>(path) : nullptr;
}

template <class T>
T* GetComponent(const SceneObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}

/// On the same object as `component`.
template <class T>
T* GetComponent(const Component* component) {
    return component ? component->Object().GetComponent<T>() : nullptr;
}

/// A copy of the template to read from. It is inactive and goes at the end of the frame.
SceneObject& Sample(const Platform::Template& source);

/// A field of a component at the template's root; empty when there is no such component.
template <class T, class Value>
Value ReadTemplateField(const Platform::Template& source, Value T::* field) {
    const T* component = Sample(source).GetComponent<T>();
    return component ? component->*field : Value{};
}

/// Whether the component is enabled on an object that is active in the hierarchy.
bool GetActive(const Component* component);

// Both kinds of slash separate the parts of a path.
std::string GetFileName(std::string_view srcPath, bool bRemoveExtension);
/// With its dot; empty when the last part has none.
std::string GetFileExt(std::string_view srcPath);
std::string GetDirectory(std::string_view srcPath);
/// Joins with a slash unless the left part ends in one or either part is empty.
std::string CombinePath(std::string_view lhPath, std::string_view rhPath);

} // namespace Tolva::EngineAssist
