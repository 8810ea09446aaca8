#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Maths.h"
#include "platform/scene/SceneObject.h"

namespace Tolva::Platform {

class Assets;

/// One object of a template, with every include and override resolved.
struct TemplateNode {
    struct ComponentEntry {
        std::string type;
        std::string place; ///< file, object and type, for error messages
        std::shared_ptr<const Json> fields;
        mutable std::shared_ptr<const void> shared; ///< see `Fields::Shared`
        mutable bool checked = false;               ///< for misspelt fields, which the first instance does
    };

    /// Reads the template file at `path`; null when there is none. Throws `ContentError`.
    static std::shared_ptr<const TemplateNode> Read(Assets& assets, const std::string& path);

    std::string name;
    std::string tag;
    Layer layer = Layer::Default;
    Vec3 position;
    Vec2 scale{1, 1};
    float rotation = 0;
    float opacity = 1;
    bool active = true;
    bool hidden = false;
    std::vector<ComponentEntry> components;
    std::vector<std::shared_ptr<const TemplateNode>> children;
};

} // namespace Tolva::Platform
