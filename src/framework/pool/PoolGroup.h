#pragma once

#include <deque>
#include <string>

#include "framework/Prelude.h"
#include "framework/pool/PoolItemContainer.h"
#include "framework/resource/ResourceTypes.h"

namespace Tolva {

/// The copies of one template. It grows when it is empty, never shrinks, and lends first the item that has
/// been idle longest.
class PoolGroup {
public:
    /// Makes `poolsize` idle items below a new child of `host`.
    PoolGroup(SceneObject& host, std::string prefabname, int poolsize, int expandunit, ePath path);

    PoolItemContainer& GetItem();
    /// Adds the growth unit's worth of idle items.
    void ExpandSize() { AddItems(_expandUnit); }

    /// The parent of the idle objects.
    SceneObject* container() const { return _container; }
    ePath Path() const { return _path; }
    int Size() const { return static_cast<int>(_items.size()); }
    int IdleCount() const { return static_cast<int>(_idle.size()); }

private:
    friend class PoolItemContainer;

    void AddItems(int count);
    void ReleaseItem(PoolItemContainer& item) { _idle.push_back(&item); }

    Ref<SceneObject> _container;
    std::string _prefabName;
    int _expandUnit;
    ePath _path;
    std::deque<PoolItemContainer> _items; ///< A deque, so that items never move.
    std::deque<PoolItemContainer*> _idle;
};

} // namespace Tolva
