/*
 * Owns the items of one template and queues the idle ones: lending takes from the front, and a
 * released item joins at the back.
 */
#include "framework/pool/PoolGroup.h"

#include <algorithm>

#include "framework/Global.h"
#include "framework/resource/ResourceManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Template.h"

namespace Tolva {

// `_container` is declared before `_prefabName`, so it reads the name before that is moved. A
// growth unit of at least 1 ensures that `GetItem` finds an item after growing.
PoolGroup::PoolGroup(SceneObject& host, std::string prefabname, int poolsize, int expandunit, ePath path)
    : _container(&SceneObject::Create(prefabname, &host)),
      _prefabName(std::move(prefabname)),
      _expandUnit(std::max(expandunit, 1)),
      _path(path) {
    AddItems(poolsize);
}

PoolItemContainer& PoolGroup::GetItem() {
    if (_idle.empty()) ExpandSize();
    PoolItemContainer& item = *_idle.front();
    _idle.pop_front();
    item._isLent = true;
    return item;
}

void PoolGroup::AddItems(int count) {
    const auto unit = Global::ResourceMgr().CreatePrefabResource(_prefabName, _path);
    // Without a template the items are still made, with no object inside.
    if (!unit && _items.empty()) Platform::Log::Error("The pool \"{0}\" has no template", _prefabName);
    for (int i = 0; i < count; ++i) {
        SceneObject* object = unit ? &unit->ResourceSceneObject()->Instantiate(_container) : nullptr;
        _idle.push_back(&_items.emplace_back(*this, object));
    }
}

} // namespace Tolva
