#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Assets.h"
#include "platform/scene/Component.h"

namespace Tolva::Platform {

class SceneObject;
struct TemplateNode;

/// The component types that templates can name.
class ComponentRegistry {
public:
    template <class T>
    void Add(std::string name) {
        _factories[std::move(name)] = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }

    bool Knows(const std::string& name) const { return _factories.contains(name); }
    std::unique_ptr<Component> Make(const std::string& name) const { return _factories.at(name)(); }

    /// For tools that show content without the game: unknown types are left out instead of refused.
    bool skipUnknown = false;

private:
    std::map<std::string, std::unique_ptr<Component> (*)(), std::less<>> _factories;
};

/// A tree of objects and components to make copies of, with its includes and overrides resolved.
class Template : public Asset {
public:
    static std::shared_ptr<Template> Load(Assets& assets, const std::string& path);

    /// Builds a copy as the last child of `parent`, or at the top of the scene. Throws `ContentError`.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;

private:
    friend class Scene;
    friend class SceneObject;

    using Nodes = std::vector<std::shared_ptr<const TemplateNode>>;

    /// Builds the nodes side by side, so that their fields can refer to each other.
    static std::vector<SceneObject*> Build(const Nodes& nodes, SceneObject* parent);
    static SceneObject& BuildObject(const std::shared_ptr<const TemplateNode>& node, SceneObject* parent);
    static void LoadComponents(SceneObject& object);
    const Nodes& RootChildren() const;

    std::shared_ptr<const TemplateNode> _root;
};

} // namespace Tolva::Platform
