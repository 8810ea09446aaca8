/*
 * Loads assets by type, folder and name, wraps each in a unit and caches it in one of two sets:
 * the page's, which `OnPageExit` empties, and the run's, which lasts until `UnLoadAll`. The direct
 * calls go through `Provide`, the deferred ones through `ProvideAsync`; both look in a cache first
 * and turn to `CreateResource` on a miss. The folders come from the setting, so `OnAppStart` has
 * to run before the first load.
 */
#include "framework/resource/ResourceManager.h"

#include "framework/util/EngineAssist.h"
#include "framework/util/StringUtil.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Runtime.h"
#include "platform/render/Font.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"

namespace Tolva::Manager {
namespace {

/// Null when there is no such asset.
template <class Unit, class AssetKind>
std::shared_ptr<IResource> LoadAs(IResource::Origin origin) {
    origin.asset = Platform::TheAssets().Load<AssetKind>(origin.assetpath);
    // A failed load gives no unit, so nothing is cached and the next request tries the asset
    // again.
    return origin.asset ? std::make_shared<Unit>(std::move(origin)) : nullptr;
}

/// A template of that name stands in for a missing clip, with the clip of its audio source.
std::shared_ptr<IResource> LoadAudio(IResource::Origin origin) {
    // `origin` is copied here and not moved, because the fallback below needs its path when there
    // is no clip.
    if (auto unit = LoadAs<AudioResource, Platform::AudioClip>(origin)) return unit;
    const auto source = Platform::TheAssets().Load<Platform::Template>(origin.assetpath);
    if (!source) return nullptr;
    origin.asset = EngineAssist::ReadTemplateField(*source, &Platform::AudioSource::clip);
    return std::make_shared<AudioResource>(std::move(origin));
}

// Pairs each resource type with its unit class and asset class. Widgets load as templates just as
// prefabs do, and a texture's asset is a sprite in a unit of its own class. The unit class has to
// be the one that the matching `Create` function asks for, or the cast in `Provide` gives null.
std::shared_ptr<IResource> LoadUnit(const IResource::Origin& origin) {
    switch (origin.type) {
        case eResourceType::Prefab:
        case eResourceType::Widget: return LoadAs<PrefabResource, Platform::Template>(origin);
        case eResourceType::Sprite: return LoadAs<SpriteResource, Platform::Sprite>(origin);
        case eResourceType::Texture: return LoadAs<TextureResource, Platform::Sprite>(origin);
        case eResourceType::Audio: return LoadAudio(origin);
        case eResourceType::TextAsset: return LoadAs<TextAssetResource, Platform::TextAsset>(origin);
        case eResourceType::Font: return LoadAs<FontResource, Platform::Font>(origin);
        case eResourceType::Lobby:
        case eResourceType::Max: break;
    }
    return nullptr;
}

// The enum's value is the position of the type's cache within a set, so the sets need a place for
// each type that is loaded.
std::size_t CacheIndex(eResourceType type) {
    return static_cast<std::size_t>(type);
}

} // namespace

void ResourceManagerSetting::InitPathInfo() {
    // A new `ePath` value needs an entry here, as `GetPath` gives an empty string for one that is
    // not listed.
    Paths = {
        {ePath::Prefab, "Prefabs"},
        {ePath::Widget, "Prefabs/Widget"},
        {ePath::Sprite, "Sprite"},
        {ePath::Texture, "Texture"},
        {ePath::Audio, "Audios"},
        {ePath::TextAsset, "ExcelTableDatas"},
        {ePath::SRIngamePrefab, "Prefabs/SR"},
        {ePath::LevelDatas, "LevelDatas"},
        {ePath::IngamePrefab, "Prefabs/Ingame"},
        {ePath::Font, "Fonts"},
    };
}

void ResourceManager::OnAppStart(ManagerSettingBase* managerSetting) {
    GlobalManagerBase::OnAppStart(managerSetting);
    // Comes after the base call, which is handed the setting that `Setting()` is to give here.
    Setting()->InitPathInfo();
}

void ResourceManager::OnAppEnd() {
    _pageSet = {};
    GlobalManagerBase::OnAppEnd();
}

Routine ResourceManager::OnPageExit() {
    // The caches let go of their units first; only then can the purge below find the assets
    // unused.
    Release(_pageSet);
    co_yield EndOfFrame{};
    Platform::TheAssets().ReleaseUnused();
    co_yield EndOfFrame{};
}

void ResourceManager::OnLeave() {
    UnLoadAll();
    _textureRepository.Terminate();
}

void ResourceManager::UnLoadAll() {
    Release(_pageSet);
    Release(_runSet);
    Platform::TheAssets().ReleaseUnused();
}

void ResourceManager::Release(CacheSet& set) {
    for (Cache& cache : set) {
        // Called on the unit itself, because others may share it and clearing the cache would not
        // reach them.
        for (const auto& [name, unit] : cache) unit->Release();
        cache.clear();
    }
}

std::string ResourceManager::GetPath(ePath path) const {
    // Without a setting the folder is empty too, and the asset path built from it is just a slash
    // and the name.
    if (!Setting()) return {};
    const auto found = Setting()->Paths.find(path);
    return found == Setting()->Paths.end() ? "" : found->second;
}

// Units are found by type and bare name within one set. The folder is not part of the key, so a
// name that is cached is given back whatever path the caller passes.
std::shared_ptr<IResource> ResourceManager::FindResource(eResourceType type, std::string_view name,
                                                         bool dontDestroy) const {
    const Cache& cache = (dontDestroy ? _runSet : _pageSet).at(CacheIndex(type));
    const auto found = cache.find(name);
    return found == cache.end() ? nullptr : found->second;
}

std::shared_ptr<IResource> ResourceManager::CreateResource(eResourceType type, std::string_view resourceName,
                                                           ePath pathType, bool dontDestroy) {
    if (resourceName.empty()) return nullptr;
    // Only templates carry the `dontDestroy` mark on the unit. The choice of set below uses the
    // argument as it came, so a font asked for with `dontDestroy` goes to the run's set while its
    // own mark stays false.
    const bool isTemplate = type == eResourceType::Prefab || type == eResourceType::Widget;
    // For `ePath::IngamePrefab` and "BOMB_SPINE" the asset path becomes
    // "Prefabs/Ingame/BOMB_SPINE".
    std::shared_ptr<IResource> unit = LoadUnit({
        .type = type,
        .name = std::string(resourceName),
        .assetpath = StringUtil::Format("{0}/{1}", GetPath(pathType), resourceName),
        .asset = nullptr,
        .dontDestroy = dontDestroy && isTemplate,
    });
    if (unit) (dontDestroy ? _runSet : _pageSet).at(CacheIndex(type)).emplace(resourceName, unit);
    return unit;
}

// Looks in one set and loads on a miss within the same call, so the caller waits for the load but
// has the unit on return.
template <class Unit>
std::shared_ptr<Unit> ResourceManager::Provide(eResourceType type, std::string_view name, ePath path,
                                               bool dontDestroy) {
    // Widgets and sprites kept for the run have caches of their own, so only the page's set is searched.
    const bool searchesRunSet = dontDestroy && type != eResourceType::Widget && type != eResourceType::Sprite;
    std::shared_ptr<IResource> unit = FindResource(type, name, searchesRunSet);
    if (!unit) unit = CreateResource(type, name, path, dontDestroy);
    // Null passes through the cast as null, so the caller checks one result for a missing asset,
    // an empty name or a unit of another class.
    return std::dynamic_pointer_cast<Unit>(unit);
}

// The deferred form of `Provide`. A cached unit is handed over without a wait; on a miss the load
// itself still runs in one go, a frame later. The name and the callback are taken by value because
// they have to last across the yield.
template <class Unit>
Routine ResourceManager::ProvideAsync(eResourceType type, std::string name, ePath path, bool dontDestroy,
                                      Handover<Unit> action) {
    std::shared_ptr<IResource> unit = FindResource(type, name, dontDestroy && type == eResourceType::Texture);
    // An empty name skips the wait, since `CreateResource` would give null for it anyway.
    if (!unit && !name.empty()) {
        // One load a frame keeps the loading overlay moving.
        co_yield NextFrame{};
        unit = CreateResource(type, name, path, dontDestroy);
    }
    // The callback also comes when nothing was loaded, with null, so whoever counts on it is not
    // left waiting.
    if (action) action(std::dynamic_pointer_cast<Unit>(unit));
}

std::shared_ptr<PrefabResource> ResourceManager::CreatePrefabResource(std::string_view name, ePath path,
                                                                      bool dontDestroy) {
    return Provide<PrefabResource>(eResourceType::Prefab, name, path, dontDestroy);
}

std::shared_ptr<PrefabResource> ResourceManager::CreateWidgetResource(std::string_view name, ePath pathType,
                                                                      bool dontDestroy) {
    // Widgets use the same unit class as prefabs but a cache of their own, so a widget and a
    // prefab may share a name.
    return Provide<PrefabResource>(eResourceType::Widget, name, pathType, dontDestroy);
}

std::shared_ptr<SpriteResource> ResourceManager::CreateSpriteResource(std::string_view name, ePath pathType,
                                                                      bool dontDestroy) {
    return Provide<SpriteResource>(eResourceType::Sprite, name, pathType, dontDestroy);
}

std::shared_ptr<TextureResource> ResourceManager::CreateTextureResource(std::string_view name, ePath pathType,
                                                                        bool dontDestroy) {
    return Provide<TextureResource>(eResourceType::Texture, name, pathType, dontDestroy);
}

std::shared_ptr<AudioResource> ResourceManager::CreateSFXResource(std::string_view name, ePath pathType,
                                                                  bool dontDestroy) {
    return Provide<AudioResource>(eResourceType::Audio, name, pathType, dontDestroy);
}

std::shared_ptr<TextAssetResource> ResourceManager::CreateTextAssetResource(std::string_view name,
                                                                            ePath pathType) {
    // Text goes into the page's set, so it is loaded again when it is asked for after a page exit
    // has emptied that set.
    return Provide<TextAssetResource>(eResourceType::TextAsset, name, pathType, false);
}

std::shared_ptr<FontResource> ResourceManager::CreateFontResource(std::string_view name, ePath pathType,
                                                                  bool dontDestroy) {
    return Provide<FontResource>(eResourceType::Font, name, pathType, dontDestroy);
}

Routine ResourceManager::CreatePrefabResourceAsync(std::string name, ePath path,
                                                   Handover<PrefabResource> action, bool dontDestroy) {
    // Hands back the routine of `ProvideAsync`, for the caller to yield or to start.
    return ProvideAsync(eResourceType::Prefab, std::move(name), path, dontDestroy, std::move(action));
}

Routine ResourceManager::CreateWidgetResourceAsync(std::string name, ePath pathType, bool dontDestroy,
                                                   Handover<PrefabResource> action) {
    return ProvideAsync(eResourceType::Widget, std::move(name), pathType, dontDestroy, std::move(action));
}

Routine ResourceManager::CreateTextureResourceAsync(std::string name, ePath pathType,
                                                    Handover<TextureResource> action, bool dontDestroy) {
    return ProvideAsync(eResourceType::Texture, std::move(name), pathType, dontDestroy, std::move(action));
}

Routine ResourceManager::CreateSFXResourceAsync(std::string name, ePath pathType,
                                                Handover<AudioResource> action) {
    // There is no choice of lifetime here: the clip goes into the page's set. `CreateSFXResource`
    // can keep one for the run.
    return ProvideAsync(eResourceType::Audio, std::move(name), pathType, false, std::move(action));
}

Routine ResourceManager::CreateFontResourceAsync(std::string name, ePath pathType,
                                                 Handover<FontResource> action) {
    return ProvideAsync(eResourceType::Font, std::move(name), pathType, false, std::move(action));
}

RoutineHandle ResourceManager::GetAsyncOperation(std::string sceneName) const {
    // Hosts the load on the setting and gives a handle to follow it by. A page transition yields
    // `LoadSceneAsync` inside its own routine instead, so that it goes on only after the load.
    return Setting()->StartRoutine(LoadSceneAsync(std::move(sceneName)));
}

Routine ResourceManager::LoadSceneAsync(std::string sceneName) {
    // Checked before the load begins, so a wrong name ends the routine with an error that tells
    // the missing file, and the active scene is not touched.
    if (!Platform::Scene::Exists(sceneName)) {
        throw Platform::ContentError(
            StringUtil::Format("LoadSceneAsync: there is no scene {0}.json to load", sceneName));
    }
    co_yield Platform::TheScene().LoadAsync(std::move(sceneName));
}

} // namespace Tolva::Manager
