#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/ManagerBase.h"
#include "framework/resource/ResourceUnits.h"
#include "framework/resource/SpriteRepository.h"

namespace Tolva::Manager {

class ResourceManagerSetting : public ManagerSettingBase {
public:
    /// The folder of each kind, below the content folder.
    std::map<ePath, std::string> Paths;

    void InitPathInfo();
};

/// Loads assets by folder kind and name, and caches them until the next scene load or, with `dontDestroy`,
/// for the run. A missing asset or an empty name gives null.
class ResourceManager final : public GlobalManagerBase<ResourceManagerSetting> {
public:
    template <class Unit>
    using Handover = std::function<void(std::shared_ptr<Unit>)>;

    void OnAppStart(ManagerSettingBase* managerSetting) override;
    void OnAppEnd() override;
    /// Releases the page's units and frees the assets that nothing else holds.
    Routine OnPageExit() override;
    void OnLeave() override;

    std::shared_ptr<PrefabResource> CreatePrefabResource(std::string_view name, ePath path,
                                                         bool dontDestroy = false);
    std::shared_ptr<PrefabResource> CreateWidgetResource(std::string_view name, ePath pathType,
                                                         bool dontDestroy = false);
    std::shared_ptr<SpriteResource> CreateSpriteResource(std::string_view name, ePath pathType,
                                                         bool dontDestroy = false);
    std::shared_ptr<TextureResource> CreateTextureResource(std::string_view name, ePath pathType,
                                                           bool dontDestroy = false);
    std::shared_ptr<AudioResource> CreateSFXResource(std::string_view name, ePath pathType,
                                                     bool dontDestroy = false);
    std::shared_ptr<TextAssetResource> CreateTextAssetResource(std::string_view name, ePath pathType);
    std::shared_ptr<FontResource> CreateFontResource(std::string_view name, ePath pathType,
                                                     bool dontDestroy = false);

    // The same across frames. `action` is called once; without a wait when the unit is cached.
    Routine CreatePrefabResourceAsync(std::string name, ePath path, Handover<PrefabResource> action,
                                      bool dontDestroy);
    Routine CreateWidgetResourceAsync(std::string name, ePath pathType, bool dontDestroy,
                                      Handover<PrefabResource> action);
    Routine CreateTextureResourceAsync(std::string name, ePath pathType, Handover<TextureResource> action,
                                       bool dontDestroy);
    Routine CreateSFXResourceAsync(std::string name, ePath pathType, Handover<AudioResource> action);
    Routine CreateFontResourceAsync(std::string name, ePath pathType, Handover<FontResource> action);

    /// Replaces the loaded scene. Throws when there is no such scene.
    static Routine LoadSceneAsync(std::string sceneName);
    /// Starts that load without anybody waiting for it; it is done when the handle no longer runs.
    RoutineHandle GetAsyncOperation(std::string sceneName) const;
    std::shared_ptr<Platform::Sprite> GetTexture(std::string_view name) {
        return _textureRepository.Get(name);
    }

    /// A cached unit of the page's set or the run's, or null.
    std::shared_ptr<IResource> FindResource(eResourceType type, std::string_view name,
                                            bool dontDestroy) const;
    /// Loads without looking in the cache, and caches the unit unless its name is taken.
    std::shared_ptr<IResource> CreateResource(eResourceType type, std::string_view resourceName,
                                              ePath pathType, bool dontDestroy);
    std::string GetPath(ePath path) const;
    /// Releases the units of both sets.
    void UnLoadAll();

private:
    using Cache = std::map<std::string, std::shared_ptr<IResource>, std::less<>>;
    using CacheSet = std::array<Cache, static_cast<std::size_t>(eResourceType::Max)>;

    const char* MissingSettingText() const override { return "manager setting is empty"; }

    template <class Unit>
    std::shared_ptr<Unit> Provide(eResourceType type, std::string_view name, ePath path, bool dontDestroy);
    template <class Unit>
    Routine ProvideAsync(eResourceType type, std::string name, ePath path, bool dontDestroy,
                         Handover<Unit> action);
    static void Release(CacheSet& set);

    CacheSet _pageSet;
    CacheSet _runSet;
    TextureRepository _textureRepository;
};

} // namespace Tolva::Manager
