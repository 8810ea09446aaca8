#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/Assets.h"
#include "platform/core/Maths.h"

namespace Tolva::Platform {

/// A picture on an atlas page.
class Sprite : public Asset {
public:
    static constexpr std::string_view Folder = "Sprite";
    static std::shared_ptr<Sprite> Load(Assets& assets, const std::string& path);

    Vec2 size;              ///< display units
    Vec2 pivot{0.5F, 0.5F}; ///< 0 to 1 from the bottom left
};

} // namespace Tolva::Platform
