#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Maths.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Pose.h"

namespace Tolva::Platform {

struct TemplateNode;

/// Which camera draws an object. One on `Default` is drawn with its parent.
enum class Layer { Default, Background, Overlay, UI };

std::optional<Layer> LayerByName(std::string_view name);

/// Which of its two placements an object keeps when it changes parents.
enum class Keep { Local, World };

/// Whether a search also visits objects that are not active in the hierarchy.
enum class Inactive { Skip, Include };

/// A node of the scene tree, with its transform and components. Its parent owns it.
class SceneObject final : public Tracked {
public:
    /// Makes an empty, active object; at the top of the scene without a parent.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// A fresh instance of the piece of template that this object came from, under `parent`, with this
    /// object's name, placement and active flag.
    SceneObject& Clone(SceneObject* parent) const;
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    /// Removes the object and its descendants at the end of the frame. May be called twice.
    void Destroy();
    /// Whether `Destroy` has been called.
    bool IsDoomed() const { return _doomed; }

    std::string name;
    std::string tag;
    Layer layer = Layer::Default;
    /// An object at the top of the scene with this flag outlives scene loads.
    bool survivesSceneLoads = false;

    Vec3 localPosition;
    Vec3 localScale{1, 1, 1}; ///< z has no effect: depths add up unscaled
    float localRotation = 0;  ///< degrees, counter-clockwise
    float opacity = 1;        ///< children inherit it
    bool hidden = false;      ///< not drawn, nor are its children, unless a clip shows it

    void SetScale(float scale) { localScale = {scale, scale, scale}; }
    Affine LocalToParent() const {
        return Affine::From(localPosition.XY(), localRotation, {localScale.x, localScale.y});
    }
    Affine LocalToWorld() const;
    /// The world has its origin in the middle of the screen; z is the sum of the local depths.
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 position);

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Null at the top of the scene.
    SceneObject* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    /// Becomes the last child of `parent`, or goes to the top of the scene for null.
    void SetParent(SceneObject* parent, Keep keep = Keep::Local);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Null when out of range.
    SceneObject* Child(int index) const {
        return index >= 0 && index < ChildCount() ? _children[index].get() : nullptr;
    }
    /// A copy, safe to walk while children move.
    std::vector<SceneObject*> Children() const;
    /// Later siblings of a canvas are drawn over earlier ones. The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(_parent->ChildCount()); }

    /// Follows child names separated by "/", active or not; ".." is the parent, "." and "" this object.
    SceneObject* Find(std::string_view path) const;
    /// The names from the top of the scene down to this object, joined by "/".
    std::string FullPath() const;

    /// This object, then its descendants depth first; stops at the first for which `accept` is true.
    template <class Predicate>
    SceneObject* FindFirst(Predicate&& accept, Inactive inactive = Inactive::Skip) {
        if (!_activeInHierarchy && inactive == Inactive::Skip) return nullptr;
        if (accept(*this)) return this;
        for (const auto& child : _children) {
            if (SceneObject* found = child->FindFirst(accept, inactive)) return found;
        }
        return nullptr;
    }

    /// Adds a component and runs its `OnCreate` and `OnEnable`.
    template <class T>
    T& AddComponent() {
        auto& component = static_cast<T&>(Attach(std::make_unique<T>()));
        Awaken(component);
        return component;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }
    /// The component on the object at `path`; null when either is missing.
    template <class T>
    T* FindComponent(std::string_view path) const {
        const SceneObject* found = Find(path);
        return found ? found->GetComponent<T>() : nullptr;
    }
    /// The first on this object or below it, depth first.
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) {
        T* found = nullptr;
        FindFirst([&](SceneObject& object) { return (found = object.GetComponent<T>()) != nullptr; },
                  inactive);
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) {
        std::vector<T*> all;
        const auto collect = [&](SceneObject& object) {
            for (const auto& component : object._components) {
                if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
            }
            return false;
        };
        FindFirst(collect, inactive);
        return all;
    }
    /// The nearest on this object or above it.
    template <class T>
    T* GetComponentInParents() const {
        if (T* found = GetComponent<T>()) return found;
        return _parent ? _parent->GetComponentInParents<T>() : nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The pose for the drawing with that number; neutral until a clip writes to it.
    Pose& PoseFor(std::uint32_t drawing) {
        if (std::exchange(_posedFor, drawing) != drawing) _pose = {};
        return _pose;
    }

private:
    friend class Component;
    friend class Scene;
    friend class Template;

    explicit SceneObject(std::string objectName) : name(std::move(objectName)) {}

    Component& Attach(std::unique_ptr<Component> component);
    static void Awaken(Component& component);
    /// Takes this object out of its parent's list.
    std::unique_ptr<SceneObject> Detach();
    /// Passes a change of the active flags down, then tells the components.
    void RefreshActive();
    void PropagateActive();
    void AnnounceMove();
    void RefreshComponents();
    void CreateComponents();
    void FinishComponents();

    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::shared_ptr<const TemplateNode> _source;
    Pose _pose;
    std::uint32_t _posedFor = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _doomed = false;
};

} // namespace Tolva::Platform
