/*
 * Keeps one group of items for each template name and lends from it. A name that has no group yet
 * gets one with a single item, which then grows by one whenever it runs out. A container knows its
 * own group, so giving it back takes no name.
 */
#include "framework/pool/IngameObjectPoolManager.h"

#include <array>

namespace Tolva {
namespace {

struct Preset {
    const char* name;
    int size;
};

constexpr auto Presets = std::to_array<Preset>({
    {"NEWPOP_1", 20},
    {"NEWPOP_2", 20},
    {"NEWPOP_3", 20},
    {"NEWPOP_4", 20},
    {"NEWPOP_5", 20},
    {"NEWPOP_6", 20},
    {"NORMAL_SPINE", 120},
    {"BOMB_SPINE", 5},
    {"WILD_SPINE", 5},
});

} // namespace

void IngameObjectPoolManager::Init() {
    for (const Preset& preset : Presets)
        InitGroup(preset.name, preset.size, DEFAULT_EXPANDUNIT, ePath::IngamePrefab);
}

void IngameObjectPoolManager::InitGroup(std::string_view prefabname, int poolsize, int expandunit,
                                        ePath path) {
    // The first call for a name settles its size, growth and path. `Init` therefore has to come
    // before the first `GetItem` of a preset name for the preset size to count.
    if (_dictPool.contains(prefabname)) return;
    _dictPool.emplace(prefabname, std::make_unique<PoolGroup>(Object(), std::string(prefabname), poolsize,
                                                              expandunit, path));
}

Ref<PoolItemContainer> IngameObjectPoolManager::GetItem(std::string_view name, ePath path) {
    InitGroup(name, DEFAULT_POOLSIZE, DEFAULT_EXPANDUNIT, path);
    return &_dictPool.find(name)->second->GetItem();
}

void IngameObjectPoolManager::ReleaseItem(PoolItemContainer* item) {
    if (item) item->Release();
}

const PoolGroup* IngameObjectPoolManager::FindGroup(std::string_view name) const {
    const auto found = _dictPool.find(name);
    return found == _dictPool.end() ? nullptr : found->second.get();
}

std::map<std::string, int> IngameObjectPoolManager::LentItems() const {
    std::map<std::string, int> lent;
    for (const auto& [name, group] : _dictPool) {
        // A group of 20 with 17 idle is listed as 3.
        if (group->IdleCount() < group->Size()) lent[name] = group->Size() - group->IdleCount();
    }
    return lent;
}

} // namespace Tolva
