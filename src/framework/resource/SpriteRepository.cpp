/*
 * Finds a picture by the lower-cased last part of its path and, on a miss, loads it through the
 * resource manager and files it under its own name.
 */
#include "framework/resource/SpriteRepository.h"

#include "framework/Global.h"
#include "framework/resource/ResourceManager.h"
#include "framework/util/StringUtil.h"
#include "platform/render/Sprite.h"

namespace Tolva::Manager {

std::shared_ptr<Platform::Sprite> SpriteRepository::Get(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // "UI/Coin" and "Shop/Coin" are both looked up as "coin", so whichever is filed first answers
    // for both. A lone slash at the front stays: "/Coin" becomes "/coin".
    const std::string_view name =
        slash == std::string_view::npos || slash == 0 ? path : path.substr(slash + 1);
    if (const auto found = _sprites.find(StringUtil::ToLower(name)); found != _sprites.end())
        return found->second;

    std::shared_ptr<Platform::Sprite> sprite = Load(path);
    Insert(sprite);
    return sprite;
}

void SpriteRepository::Insert(const std::shared_ptr<Platform::Sprite>& sprite) {
    if (!sprite) return;
    std::string key = StringUtil::ToLower(sprite->Name());
    // The key comes from the sprite, not from the path, so Get() finds it again only if the two
    // names agree apart from letter case.
    _sprites.try_emplace(std::move(key), sprite);
}

bool SpriteRepository::Remove(std::string_view name) {
    return _sprites.erase(StringUtil::ToLower(name)) > 0;
}

std::shared_ptr<Platform::Sprite> SpriteRepository::Load(std::string_view path) const {
    const auto unit = Global::ResourceMgr().CreateSpriteResource(path, ePath::Sprite, true);
    return unit ? unit->Sprite() : nullptr;
}

std::shared_ptr<Platform::Sprite> TextureRepository::Load(std::string_view path) const {
    const auto unit = Global::ResourceMgr().CreateTextureResource(path, ePath::Texture, false);
    return unit ? unit->GameTexture() : nullptr;
}

} // namespace Tolva::Manager
