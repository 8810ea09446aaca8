#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Assets.h"
#include "platform/core/Maths.h"

namespace Tolva::Platform {

class AtlasPage;
class SpriteIndex;

/// Distances inwards from the four sides of a rectangle.
struct Borders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Borders&) const = default;
};

/// A picture on an atlas page. The page stays in memory for as long as one of its sprites does.
class Sprite : public Asset {
public:
    static constexpr std::string_view Folder = "Sprite";
    static std::shared_ptr<Sprite> Load(Assets& assets, const std::string& path);
    /// The resident pages, and those of which a sprite is held.
    static std::vector<std::shared_ptr<AtlasPage>> Pages(Assets& assets);

    /// A rectangle of `extent` with the sprite's pivot at the origin.
    Rect Around(Vec2 extent) const { return {-pivot * extent, extent - pivot * extent}; }

    Vec2 size;              ///< display units
    Vec2 pivot{0.5F, 0.5F}; ///< 0 to 1 from the bottom left
    Borders slice;          ///< display units that keep their size when the sprite is stretched
    std::shared_ptr<AtlasPage> page;
    Rect uv; ///< `min` belongs to the picture's bottom left, `max` to its top right

private:
    /// Held so that releasing unused assets does not read the index again.
    std::shared_ptr<SpriteIndex> _index;
};

} // namespace Tolva::Platform
