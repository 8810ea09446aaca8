#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Tolva::Platform {
class Sprite;
}

namespace Tolva::Manager {

/// Pictures by the last part of their path, in any letter case, loaded on first use and kept for the run.
class SpriteRepository {
public:
    virtual ~SpriteRepository() = default;

    /// Null when there is no such picture.
    std::shared_ptr<Platform::Sprite> Get(std::string_view path);
    /// Keeps the picture under its own name, unless that is taken.
    void Insert(const std::shared_ptr<Platform::Sprite>& sprite);
    bool Remove(std::string_view name);
    void Terminate() { _sprites.clear(); }

private:
    virtual std::shared_ptr<Platform::Sprite> Load(std::string_view path) const;

    std::map<std::string, std::shared_ptr<Platform::Sprite>> _sprites;
};

/// The same for the texture folder.
class TextureRepository final : public SpriteRepository {
private:
    std::shared_ptr<Platform::Sprite> Load(std::string_view path) const override;
};

} // namespace Tolva::Manager
