#pragma once

#include <memory>
#include <vector>

#include "framework/Prelude.h"

namespace Tolva::Platform {
class Template;
}

namespace Tolva::Lib::Pool {

/// Who is told when a clone goes back to its pool.
enum class PoolItemNotificationType {
    None = 0,
    Interface = 1,        ///< The clone's first `IFastPoolItem`.
    SendMessage = 2,      ///< All of them.
    BroadcastMessage = 3, ///< Those of its descendants too.
};

/// Identifies a template, and so its pool, while the template is loaded.
using PoolId = const Platform::Template*;

/// A component that wants to know when its object is pooled.
class IFastPoolItem {
public:
    virtual ~IFastPoolItem() = default;
    virtual void OnFastInstantiate(PoolId /*instanceID*/, bool /*dontDestroy*/) {}
    virtual void OnFastDestroy() = 0;
};

/// Where a clone is put when it is taken.
struct ClonePlacement {
    Vec3 position;                 ///< In the world.
    float rotation = 0;            ///< Degrees.
    SceneObject* parent = nullptr; ///< Null leaves it under the pool.
    bool active = true;
};

/// How a pool is filled and how long it lasts.
struct PoolSettings {
    int PreloadCount = 0;     ///< Clones made at once; it rises as the pool grows.
    int Capacity = 0;         ///< The size that its maker expects. It sets no limit.
    bool WarmOnLoad = true;   ///< Clones are made from an inactive copy of the template that the pool keeps.
    bool DontDestroy = false; ///< The pool is kept for the run.
};

/// A general pool: clones of one template on a stack, the one returned last on top.
class FastPool {
public:
    FastPool(std::shared_ptr<const Platform::Template> source, SceneObject* parent, PoolSettings settings);

    PoolItemNotificationType NotificationType = PoolItemNotificationType::Interface;

    PoolId ID() const { return _source.get(); }
    /// False once the cache has been cleared.
    bool IsValid() const { return _source != nullptr; }
    const PoolSettings& Settings() const { return _settings; }
    int Cached() const { return static_cast<int>(_cache.size()); }

    /// Takes a clone, making two more when none is left. Null for a pool that is not valid.
    SceneObject* FastInstantiate(const ClonePlacement& placement);
    /// Takes a clone back and deactivates it.
    void FastDestroy(SceneObject& clone);
    /// Destroys the cached clones and lets go of the template.
    void ClearCache();

private:
    void MakeClones(int count);
    std::vector<IFastPoolItem*> Listeners(SceneObject& clone) const;

    std::shared_ptr<const Platform::Template> _source;
    Ref<SceneObject> _parent;
    PoolSettings _settings;
    Ref<SceneObject> _warmCopy;
    std::vector<Ref<SceneObject>> _cache;
};

} // namespace Tolva::Lib::Pool
