#pragma once

#include <map>
#include <memory>

#include "framework/pool/FastPool.h"
#include "platform/scene/SceneObject.h"

namespace Tolva::Resource::Factory {

using Lib::Pool::ClonePlacement;
using Lib::Pool::FastPool;
using Lib::Pool::PoolId;
using Lib::Pool::PoolSettings;

/// General pools by template, each with a container object of its own below one root.
class FastPoolFactory {
public:
    using Source = std::shared_ptr<const Platform::Template>;

    /// `dontDestroy` is what its pools get unless they are made with a value of their own.
    FastPoolFactory(SceneObject* root, bool dontDestroy) : _root(root), _dontDestroy(dontDestroy) {}

    /// The template's pool, made and filled when there is none. Null for a missing template.
    FastPool* CreatePool(const Source& source, int preloadCount, int capacity = 0, bool warmOnLoad = true) {
        return CreatePoolC(source, {preloadCount, capacity, warmOnLoad, _dontDestroy});
    }
    /// The same with a lifetime of its own.
    FastPool* CreatePoolC(const Source& source, PoolSettings settings);
    FastPool* GetPool(PoolId instanceID);

    /// Takes a clone from an existing pool; null without one.
    SceneObject* CreatePoolObject(PoolId instanceID, const ClonePlacement& placement);
    /// The same, making the pool when needed. Its id is `source.get()`.
    SceneObject* CreatePoolObject(const Source& source, const ClonePlacement& placement);
    template <class T, class IdOrSource>
    T* CreatePoolComponent(const IdOrSource& pool, const ClonePlacement& placement) {
        const SceneObject* clone = CreatePoolObject(pool, placement);
        return clone ? clone->GetComponent<T>() : nullptr;
    }
    /// Gives a clone back; one whose pool has gone is destroyed.
    void FastDestroy(PoolId instanceID, SceneObject& clone);

    void DestroyPool(PoolId instanceID);
    /// Destroys the pools that are not kept for the run, or with `isClearAll` every pool.
    void DestroyPools(bool isClearAll);

private:
    /// Makes the object that holds a template's idle clones.
    SceneObject& CreatePoolFactory(const Platform::Template& source) const;

    struct Entry {
        Ref<SceneObject> container;
        FastPool pool;
    };

    Ref<SceneObject> _root;
    bool _dontDestroy;
    std::map<PoolId, Entry> _pools;
};

} // namespace Tolva::Resource::Factory
