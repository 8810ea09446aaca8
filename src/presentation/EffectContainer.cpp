#include "presentation/EffectContainer.h"

#include "platform/scene/SceneObject.h"

namespace Tolva {

EffectContainer::EffectContainer(SceneObject* parent) : _object(&SceneObject::Create("Effect", parent)) {}

EffectContainer::~EffectContainer() {
    // It may have gone with its scene.
    if (_object) _object->Destroy();
}

} // namespace Tolva
