#pragma once

#include <string_view>
#include <vector>

#include "framework/Prelude.h"
#include "framework/Singleton.h"

namespace Tolva {

class CollectData;
enum class E_Blocktype;

/// The ingame scene's table of icon sprites, named "ICON_" and the icon string of a piece.
/// Every lookup gives null when no sprite bears the name.
class IconBinder : public MonoSingleton<IconBinder> {
public:
    /// Field: `iconSprites`, a list of sprites.
    void Load(const Fields& fields) override;

    const Platform::Sprite* GetIconSprite(std::string_view name) const;
    /// By a goal as a level file writes it.
    const Platform::Sprite* GetIconSpriteFromRawData(std::string_view goalText) const;
    const Platform::Sprite* GetIconSpriteFromCollecData(CollectData& goal) const;
    /// `color` -1 is a block of no particular colour.
    const Platform::Sprite* GetBlockIconSpriteFromTypeAndColor(E_Blocktype type, int color) const;

    std::vector<const Platform::Sprite*> iconSprites;
};

} // namespace Tolva
