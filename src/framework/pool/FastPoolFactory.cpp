/*
 * Keeps one pool for each template, with the template's address as the key, so that a clone can be
 * taken and returned by id alone. The pool shares ownership of its template, which keeps that
 * address from being reused while the entry stands.
 */
#include "framework/pool/FastPoolFactory.h"

#include <vector>

#include "platform/scene/Template.h"

namespace Tolva::Resource::Factory {

SceneObject& FastPoolFactory::CreatePoolFactory(const Platform::Template& source) const {
    return SceneObject::Create(std::string(source.Name()), _root);
}

FastPool* FastPoolFactory::CreatePoolC(const Source& source, PoolSettings settings) {
    if (!source) return nullptr;
    // The settings count only on the call that makes the pool; later ones get it as it is.
    if (FastPool* existing = GetPool(source.get())) return existing;
    SceneObject& container = CreatePoolFactory(*source);
    Entry entry{&container, FastPool(source, &container, settings)};
    // Map nodes do not move, so the pointer stays good until this pool is destroyed.
    return &_pools.emplace(source.get(), std::move(entry)).first->second.pool;
}

FastPool* FastPoolFactory::GetPool(PoolId instanceID) {
    const auto found = _pools.find(instanceID);
    return found == _pools.end() ? nullptr : &found->second.pool;
}

SceneObject* FastPoolFactory::CreatePoolObject(PoolId instanceID, const ClonePlacement& placement) {
    FastPool* pool = GetPool(instanceID);
    return pool ? pool->FastInstantiate(placement) : nullptr;
}

SceneObject* FastPoolFactory::CreatePoolObject(const Source& source, const ClonePlacement& placement) {
    // Preloads nothing: on a new pool the take below makes the first clones. A null source makes
    // no pool, and the lookup then gives null.
    CreatePool(source, 0);
    return CreatePoolObject(source.get(), placement);
}

void FastPoolFactory::FastDestroy(PoolId instanceID, SceneObject& clone) {
    if (FastPool* pool = GetPool(instanceID)) {
        pool->FastDestroy(clone);
    } else {
        clone.Destroy();
    }
}

void FastPoolFactory::DestroyPool(PoolId instanceID) {
    const auto found = _pools.find(instanceID);
    if (found == _pools.end()) return;
    found->second.pool.ClearCache();
    if (SceneObject* container = found->second.container) container->Destroy();
    _pools.erase(found);
}

void FastPoolFactory::DestroyPools(bool isClearAll) {
    // The ids are gathered first, since `DestroyPool` erases from the map that the loop walks.
    std::vector<PoolId> doomed;
    for (const auto& [id, entry] : _pools) {
        if (isClearAll || !entry.pool.Settings().DontDestroy) doomed.push_back(id);
    }
    for (const PoolId id : doomed) DestroyPool(id);
}

} // namespace Tolva::Resource::Factory
