/*
 * Finds the sprite for a goal or a block by building an icon name and looking it up in the table
 * that Load fills from the scene. All the lookups end in GetIconSprite, so a name that is not in
 * the table gives null whichever way it was reached.
 */
#include "presentation/goals/IconBinder.h"

#include "board/BoardTypes.h"
#include "board/objects/Properties.h"
#include "engine/CollectData.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Fields.h"

namespace Tolva {

namespace {

constexpr std::string_view IconPrefix = "ICON_";

} // namespace

void IconBinder::Load(const Fields& fields) {
    // Without the table the map stays empty and every lookup gives null.
    const std::optional<Fields> table = fields.Member("iconSprites");
    if (!table) return;
    // On a duplicate name emplace keeps the entry that came first.
    for (const Fields& entry : table->Members()) iconSprites.emplace(entry.Key(), entry.As<Icon>());
}

IconBinder::Icon IconBinder::GetIconSprite(std::string_view name) const {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    const auto found = iconSprites.find(name);
    return found != iconSprites.end() ? found->second : nullptr;
}

IconBinder::Icon IconBinder::GetIconSpriteFromRawData(std::string_view goalText) const {
    // Malformed text is turned away before ParseData sees it.
    if (!CollectData::IsWellFormed(goalText)) return nullptr;
    CollectData goal;
    goal.ParseData(goalText);
    return GetIconSpriteFromCollecData(goal);
}

IconBinder::Icon IconBinder::GetIconSpriteFromCollecData(CollectData& goal) const {
    return GetIconSprite(std::string(IconPrefix) + goal.GetIconPrefabString());
}

IconBinder::Icon IconBinder::GetBlockIconSpriteFromTypeAndColor(E_Blocktype type, int color) const {
    const BlockPropertyBase* property = Properties::Of(type);
    if (!property) return nullptr;

    std::string name = std::string(IconPrefix).append(property->iconnamebase);
    // With base "X", colour 3 gives "ICON_X_3" and AnyColor gives "ICON_X". BRINGDOWN has no
    // coloured icons, so its colour is ignored.
    if (color != CollectData::AnyColor && type != E_Blocktype::BRINGDOWN) name += "_" + std::to_string(color);
    return GetIconSprite(name);
}

} // namespace Tolva
