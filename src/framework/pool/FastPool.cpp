/*
 * Keeps inactive clones of one template on a stack and lends them out. Taking a clone pops it,
 * places it, and then tells its listeners; giving it back pushes it and tells them before it is
 * deactivated. The template pointer doubles as the sign of validity: once `ClearCache` has let go
 * of it, `FastInstantiate` gives null.
 */
#include "framework/pool/FastPool.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace Tolva::Lib::Pool {
namespace {

constexpr int Growth = 2;

} // namespace

FastPool::FastPool(std::shared_ptr<const Platform::Template> source, SceneObject* parent,
                   PoolSettings settings)
    : _source(std::move(source)), _parent(parent), _settings(settings) {
    if (!IsValid()) return;
    if (settings.WarmOnLoad) {
        // This copy is only a source for further clones. It never enters the cache, so it is not
        // lent.
        _warmCopy = &_source->Instantiate(_parent);
        _warmCopy->SetActive(false);
    }
    MakeClones(settings.PreloadCount);
}

void FastPool::MakeClones(int count) {
    for (int i = 0; i < count; ++i) {
        SceneObject& clone = _warmCopy ? _warmCopy->Clone(_parent) : _source->Instantiate(_parent);
        clone.SetActive(false);
        _cache.emplace_back(&clone);
    }
}

SceneObject* FastPool::FastInstantiate(const ClonePlacement& placement) {
    if (!IsValid()) return nullptr;
    // Clones can be destroyed while they lie idle. They are dropped before the check for an empty
    // cache, so that `back()` is a live one.
    std::erase_if(_cache, [](const SceneObject* clone) { return !clone || clone->IsDoomed(); });
    if (_cache.empty()) {
        // A pool preloaded with 5 now counts 7; one of the two new clones is lent at once and the
        // other stays cached.
        _settings.PreloadCount += Growth;
        MakeClones(Growth);
    }
    SceneObject& clone = *_cache.back();
    _cache.pop_back();

    if (placement.parent) clone.SetParent(placement.parent);
    // The parent is set first, because the local position that matches a world position depends on
    // it.
    clone.SetWorldPosition(placement.position);
    clone.localRotation = placement.rotation;
    clone.SetActive(placement.active);
    for (IFastPoolItem* item : Listeners(clone)) item->OnFastInstantiate(ID(), _settings.DontDestroy);
    return &clone;
}

void FastPool::FastDestroy(SceneObject& clone) {
    _cache.emplace_back(&clone);
    if (_parent) clone.SetParent(_parent);
    for (IFastPoolItem* item : Listeners(clone)) item->OnFastDestroy();
    clone.SetActive(false);
}

std::vector<IFastPoolItem*> FastPool::Listeners(SceneObject& clone) const {
    using enum PoolItemNotificationType;
    if (NotificationType == BroadcastMessage)
        return clone.GetComponentsInChildren<IFastPoolItem>(Platform::Inactive::Include);

    std::vector<IFastPoolItem*> listeners;
    if (NotificationType == None) return listeners;
    for (const auto& component : clone.Components()) {
        if (auto* item = dynamic_cast<IFastPoolItem*>(component.get())) listeners.push_back(item);
        if (NotificationType == Interface && !listeners.empty()) break;
    }
    return listeners;
}

void FastPool::ClearCache() {
    // Clones that are lent out are not in the cache, so they live on.
    for (SceneObject* clone : std::exchange(_cache, {})) {
        if (clone) clone->Destroy();
    }
    if (_warmCopy) _warmCopy->Destroy();
    _source.reset();
}

} // namespace Tolva::Lib::Pool
