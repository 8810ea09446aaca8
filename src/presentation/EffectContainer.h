#pragma once

#include "framework/Prelude.h"

namespace Tolva {

/// An empty scene object that an effect places and moves, so that the skin inside it keeps its
/// template's own placement. Declare it before the skin, which must leave it first.
class EffectContainer {
public:
    explicit EffectContainer(SceneObject* parent = nullptr);
    EffectContainer(const EffectContainer&) = delete;
    EffectContainer& operator=(const EffectContainer&) = delete;
    ~EffectContainer();

    SceneObject& operator*() const { return *_object; }
    SceneObject* operator->() const { return &*_object; }

private:
    Ref<SceneObject> _object;
};

} // namespace Tolva
