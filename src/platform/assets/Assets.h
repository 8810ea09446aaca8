#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Routine.h"

namespace Tolva::Platform {

/// A template, scene or clip that cannot be used. The message names the file and the place.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Assets;

/// The base of everything loaded from the content folder. A kind of asset offers
/// `static std::shared_ptr<Kind> Load(Assets&, const std::string& path)`, null when there is no such asset.
class Asset {
public:
    Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    /// What it was loaded by, such as "Audios/BGM/harbour".
    const std::string& Path() const { return _path; }
    /// The last segment of the path.
    std::string_view Name() const;

private:
    friend class Assets;
    std::string _path;
};

/// The text of a ".json" file, unparsed.
class TextAsset : public Asset {
public:
    static std::shared_ptr<TextAsset> Load(Assets& assets, const std::string& path);

    std::string text;
};

/// Loads assets by their path below the content folder, without an extension, and shares them.
class Assets {
public:
    explicit Assets(std::vector<std::filesystem::path> folders) : _folders(std::move(folders)) {}

    /// Null when there is no such asset. Throws `ContentError` for a broken one.
    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        if (auto cached = FindCached(typeid(T), path)) return std::static_pointer_cast<T>(cached);
        std::string ownPath(path);
        std::shared_ptr<T> asset = T::Load(*this, ownPath);
        if (asset) Remember(typeid(T), std::move(ownPath), asset);
        return asset;
    }

    /// Loads across frames and hands over the asset, or null, in the next one.
    template <class T>
    Routine LoadAsync(std::string path, std::function<void(std::shared_ptr<T>)> onLoaded) {
        co_yield NextFrame{};
        onLoaded(Load<T>(path));
    }

    /// Frees every asset that nobody else holds.
    void ReleaseUnused();

    /// The first file of that relative name in the content folders. Never leaves them.
    std::optional<std::filesystem::path> Locate(std::string_view file) const;
    std::optional<std::string> ReadText(std::string_view file) const;
    /// Null when the file is missing. Throws `ContentError` when it is not JSON.
    std::shared_ptr<Json> ReadJson(std::string_view file) const;

    /// How many files have been looked up so far; the benchmark checks that play adds none.
    int FileLookups() const { return _fileLookups; }

private:
    std::shared_ptr<Asset> FindCached(std::type_index kind, std::string_view path) const;
    void Remember(std::type_index kind, std::string path, std::shared_ptr<Asset> asset);

    std::vector<std::filesystem::path> _folders;
    std::map<std::type_index, std::map<std::string, std::shared_ptr<Asset>, std::less<>>> _cache;
    mutable int _fileLookups = 0;
};

} // namespace Tolva::Platform
