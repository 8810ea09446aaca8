/*
 * Hashes a unit's name and casts its asset to the type that its kind stands for, at run time on
 * each call, so an accessor gives null once Release() has emptied the unit or when the asset is of
 * another type.
 */
#include "framework/resource/ResourceUnits.h"

#include "platform/audio/AudioClip.h"
#include "platform/render/Font.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Template.h"

namespace Tolva::Resource::Unit {

std::uint32_t IResource::Hashcode() const {
    // FNV-1a.
    std::uint32_t hash = 2166136261U;
    // Without the cast, a name byte above 127 would be sign-extended where char is signed, and the
    // hash would differ between platforms.
    for (const char character : Name()) hash = (hash ^ static_cast<unsigned char>(character)) * 16777619U;
    return hash;
}

std::shared_ptr<Platform::Template> PrefabResource::ResourceSceneObject() const {
    return std::dynamic_pointer_cast<Platform::Template>(ResourceData());
}

std::shared_ptr<Platform::Sprite> SpriteResource::Sprite() const {
    return std::dynamic_pointer_cast<Platform::Sprite>(ResourceData());
}

std::shared_ptr<Platform::Sprite> TextureResource::GameTexture() const {
    return std::dynamic_pointer_cast<Platform::Sprite>(ResourceData());
}

std::shared_ptr<Platform::AudioClip> AudioResource::AudioClip() const {
    return std::dynamic_pointer_cast<Platform::AudioClip>(ResourceData());
}

std::shared_ptr<Platform::TextAsset> TextAssetResource::TexObject() const {
    return std::dynamic_pointer_cast<Platform::TextAsset>(ResourceData());
}

std::shared_ptr<Platform::Font> FontResource::Font() const {
    return std::dynamic_pointer_cast<Platform::Font>(ResourceData());
}

} // namespace Tolva::Resource::Unit
