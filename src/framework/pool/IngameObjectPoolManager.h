#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/Singleton.h"
#include "framework/pool/PoolGroup.h"
#include "framework/pool/PoolItemContainer.h"

namespace Tolva {

/// The pools of the skins and effects of a level, one for each template. They go with the ingame scene.
class IngameObjectPoolManager final : public MonoSingleton<IngameObjectPoolManager> {
public:
    static constexpr bool SurvivesSceneLoads = false;
    static constexpr int DEFAULT_POOLSIZE = 1;
    static constexpr int DEFAULT_EXPANDUNIT = 1;

    /// Fills the pools of what every board needs in bulk. Pools that exist are kept, so a retry adds nothing.
    void Init();
    /// Makes and fills a pool unless there is one of that name.
    void InitGroup(std::string_view prefabname, int poolsize, int expandunit, ePath path);

    /// Lends an item of the pool `name`, making or growing the pool as needed; never empty. The borrower
    /// keeps the container and takes the object from its `GetItem`.
    Ref<PoolItemContainer> GetItem(std::string_view name, ePath path = ePath::IngamePrefab);
    /// Gives an item back. Null, as a `Ref` reads once the scene has gone, is ignored.
    static void ReleaseItem(PoolItemContainer* item);

    /// Null when there is no pool of that name.
    const PoolGroup* FindGroup(std::string_view name) const;
    /// How many items each pool has lent out; empty when all pools are whole.
    std::map<std::string, int> LentItems() const;

private:
    std::map<std::string, std::unique_ptr<PoolGroup>, std::less<>> _dictPool;
};

} // namespace Tolva
