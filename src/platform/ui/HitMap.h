#pragma once

#include <optional>
#include <vector>

#include "platform/core/Maths.h"
#include "platform/render/DrawContext.h"

namespace Tolva::Platform {

class Control;
class SceneObject;

/// Where the UI stops touches at the moment the map is made. Points are in world units.
class HitMap {
public:
    struct Area {
        SceneObject* object = nullptr;
        /// The nearest on or above the object within its canvas; null where touches are only stopped.
        Control* control = nullptr;
        Rect rect; ///< in the object's units
        Affine toWorld;
        std::optional<Rect> clip;
        DrawOrder order;
        size_t treeOrder = 0;

        /// `reach` is the least width and height that the rectangle counts as having.
        bool Contains(Vec2 point, float reach) const;
    };

    HitMap();

    /// Back to front.
    const std::vector<Area>& Areas() const { return _areas; }
    /// The area that takes a touch at that point; null when the touch passes through the UI.
    const Area* At(Vec2 point) const;

private:
    void Collect(SceneObject& object, Area area, bool inCanvas);

    std::vector<Area> _areas;
};

} // namespace Tolva::Platform
