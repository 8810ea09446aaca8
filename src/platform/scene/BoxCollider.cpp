/*
 * Finds the box under a world point among the enabled colliders. They share one list in the
 * Runtime, which OnEnable and OnDisable keep up to date and At searches.
 */
#include "platform/scene/BoxCollider.h"

#include <limits>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace Tolva::Platform {
namespace {

struct LiveColliders {
    std::vector<BoxCollider*> all;
};

} // namespace

BoxCollider* BoxCollider::At(Vec2 worldPoint) {
    BoxCollider* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (BoxCollider* collider : Runtime::GetOrInstall<LiveColliders>().all) {
        const Affine toWorld = collider->Object().LocalToWorld();
        // Testing in local space lets the box stay axis-aligned, whatever the object's rotation or
        // scale.
        const Vec2 local = toWorld.Inverse().Point(worldPoint);
        if (!Rect{-collider->size / 2, collider->size / 2}.Contains(local)) continue;
        const float distance = (worldPoint - toWorld.origin).Length();
        // At equal distances the collider enabled earlier wins, as it comes first in the list.
        if (distance >= nearestDistance) continue;
        nearest = collider;
        nearestDistance = distance;
    }
    return nearest;
}

void BoxCollider::OnEnable() {
    Runtime::GetOrInstall<LiveColliders>().all.push_back(this);
}

void BoxCollider::OnDisable() {
    std::erase(Runtime::Get<LiveColliders>().all, this);
}

} // namespace Tolva::Platform
