#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/resource/ResourceTypes.h"

namespace Tolva::Platform {
class Asset;
class AudioClip;
class Font;
class Sprite;
class Template;
class TextAsset;
} // namespace Tolva::Platform

namespace Tolva::Resource::Unit {

/// A loaded asset in the resource manager's cache. Releasing the unit empties it; whoever holds the asset
/// itself keeps it.
class IResource {
public:
    /// What a unit is made from.
    struct Origin {
        eResourceType type;
        std::string name;
        std::string assetpath;
        std::shared_ptr<Platform::Asset> asset;
        bool dontDestroy;
    };

    explicit IResource(Origin origin) : _origin(std::move(origin)) {}
    virtual ~IResource() = default;

    eResourceType Type() const { return _origin.type; }
    /// The name that it was requested by.
    const std::string& Name() const { return _origin.name; }
    /// A hash of the name that is the same in every run.
    std::uint32_t Hashcode() const;
    /// The name with its folder.
    const std::string& Assetpath() const { return _origin.assetpath; }
    /// Set for a template that was requested for the whole run.
    bool DontDestroy() const { return _origin.dontDestroy; }
    const std::shared_ptr<Platform::Asset>& ResourceData() const { return _origin.asset; }

    void Release() { _origin.asset.reset(); }

private:
    Origin _origin;
};

class PrefabResource final : public IResource {
public:
    using IResource::IResource;
    std::shared_ptr<Platform::Template> ResourceSceneObject() const;
};

class SpriteResource final : public IResource {
public:
    using IResource::IResource;
    std::shared_ptr<Platform::Sprite> Sprite() const;
};

/// A picture that is shown whole. The renderer draws it like any other sprite.
class TextureResource final : public IResource {
public:
    using IResource::IResource;
    std::shared_ptr<Platform::Sprite> GameTexture() const;
};

class AudioResource final : public IResource {
public:
    using IResource::IResource;
    std::shared_ptr<Platform::AudioClip> AudioClip() const;
};

class TextAssetResource final : public IResource {
public:
    using IResource::IResource;
    std::shared_ptr<Platform::TextAsset> TexObject() const;
};

class FontResource final : public IResource {
public:
    using IResource::IResource;
    std::shared_ptr<Platform::Font> Font() const;
};

} // namespace Tolva::Resource::Unit

namespace Tolva {
using Resource::Unit::AudioResource;
using Resource::Unit::FontResource;
using Resource::Unit::IResource;
using Resource::Unit::PrefabResource;
using Resource::Unit::SpriteResource;
using Resource::Unit::TextAssetResource;
using Resource::Unit::TextureResource;
} // namespace Tolva
