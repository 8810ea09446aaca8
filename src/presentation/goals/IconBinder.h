#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/Prelude.h"
#include "framework/Singleton.h"

namespace Tolva::Platform {
class Sprite;
}

namespace Tolva {

class CollectData;
enum class E_Blocktype;

/// The ingame scene's table of icon sprites, named "ICON_" and the icon string of a piece.
/// Every lookup gives null when no sprite bears the name.
class IconBinder : public MonoSingleton<IconBinder> {
public:
    static constexpr bool SurvivesSceneLoads = false;

    using Icon = std::shared_ptr<Platform::Sprite>;

    Icon GetIconSprite(std::string_view name) const;
    /// By a goal as a level file writes it.
    Icon GetIconSpriteFromRawData(std::string_view goalText) const;
    Icon GetIconSpriteFromCollecData(CollectData& goal) const;
    /// `color` -1 is a block of no particular colour.
    Icon GetBlockIconSpriteFromTypeAndColor(E_Blocktype type, int color) const;

protected:
    /// Field: `iconSprites`, from icon name to sprite.
    void Load(const Fields& fields) override;

private:
    std::map<std::string, Icon, std::less<>> iconSprites;
};

} // namespace Tolva
