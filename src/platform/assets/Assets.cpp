/*
 * Finds asset files in a list of folders, reads them as text or JSON, and keeps loaded assets in a
 * cache sorted by type and then path. The readers go through Locate, which settles what a file
 * name may reach. The cache shares ownership with the users of an asset, so an entry stays until
 * ReleaseUnused finds no other holder.
 */
#include "platform/assets/Assets.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/core/Files.h"
#include "platform/core/Format.h"

namespace Tolva::Platform {

std::string_view Asset::Name() const {
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
    return std::string_view(_path).substr(_path.rfind('/') + 1);
}

std::shared_ptr<TextAsset> TextAsset::Load(Assets& assets, const std::string& path) {
    std::optional<std::string> text = assets.ReadText(path + ".json");
    if (!text) return nullptr;
    auto asset = std::make_shared<TextAsset>();
    asset->text = std::move(*text);
    return asset;
}

void Assets::ReleaseUnused() {
    // Assets hold other assets, so one release can make the next possible.
    for (std::size_t released = 1; released > 0;) {
        released = 0;
        for (auto& [kind, assets] : _cache) {
            // A count of 1 means that the cache is the last holder.
            released +=
                std::erase_if(assets, [](const auto& entry) { return entry.second.use_count() == 1; });
        }
    }
}

std::optional<std::filesystem::path> Assets::Locate(std::string_view file) const {
    ++_fileLookups;
    const std::filesystem::path relative(file);
    // Names must stay below the folders: absolute paths and any ".." part count as not found.
    if (relative.is_absolute() || std::find(relative.begin(), relative.end(), "..") != relative.end())
        return std::nullopt;
    // The first folder that has the file wins, so their order decides between files of the same
    // name.
    for (const std::filesystem::path& folder : _folders) {
        std::error_code error;
        if (is_regular_file(folder / relative, error)) return folder / relative;
    }
    return std::nullopt;
}

std::optional<std::string> Assets::ReadText(std::string_view file) const {
    const auto path = Locate(file);
    return path ? ReadFile(*path) : std::nullopt;
}

std::shared_ptr<Json> Assets::ReadJson(std::string_view file) const {
    const std::optional<std::string> text = ReadText(file);
    if (!text) return nullptr;
    Result<Json> json = ParseJson(*text);
    // A missing file gives null, but a malformed one throws with its name and the parser's
    // message.
    if (!json) throw ContentError(Format("{0}: {1}", file, json.Error()));
    return std::make_shared<Json>(std::move(*json));
}

std::shared_ptr<Asset> Assets::FindCached(std::type_index kind, std::string_view path) const {
    const auto assets = _cache.find(kind);
    if (assets == _cache.end()) return nullptr;
    const auto found = assets->second.find(path);
    return found == assets->second.end() ? nullptr : found->second;
}

void Assets::Remember(std::type_index kind, std::string path, std::shared_ptr<Asset> asset) {
    // Copied before the next statement moves `path` away.
    asset->_path = path;
    _cache[kind][std::move(path)] = std::move(asset);
}

} // namespace Tolva::Platform
