#pragma once

#include <vector>

#include "framework/Prelude.h"

namespace Tolva {

namespace Platform {
class Animator;
}

class PoolGroup;

/// One pooled object. It is either idle in its pool or held by one borrower.
class PoolItemContainer : public Tracked {
public:
    /// `object` is a fresh copy of the pool's template, or null when that is missing.
    PoolItemContainer(PoolGroup& group, SceneObject* object);
    PoolItemContainer(const PoolItemContainer&) = delete;
    PoolItemContainer& operator=(const PoolItemContainer&) = delete;

    /// Puts the object back as its template has it, activates it and gives it; null when there is none.
    /// It stays under the pool until the borrower moves it.
    SceneObject* GetItem();
    /// Deactivates the object, cancels its tweens and animation callbacks, and returns it to the pool.
    /// Does nothing for an item that is not lent.
    void Release();

private:
    friend class PoolGroup;

    PoolGroup& _group;
    Ref<SceneObject> _object;
    bool _isLent = false;

    Vec3 _originalPosition;
    Vec3 _originalScale;
    float _originalRotation = 0;
    float _originalOpacity = 1;
    // The template's own parts: a borrower may hang other skins below the object.
    std::vector<Ref<SceneObject>> _parts;
    std::vector<Ref<Platform::Animator>> _animators;
};

} // namespace Tolva
