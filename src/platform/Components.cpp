#include "platform/Components.h"

#include "platform/anim/Animator.h"
#include "platform/anim/Beam.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Template.h"

namespace Tolva::Platform {

void RegisterPlatformComponents(ComponentRegistry& registry) {
    registry.Add<Camera>("Camera");
    registry.Add<Animator>("Animator");
    registry.Add<Skeleton>("Skeleton");
    registry.Add<ParticleSystem>("Particles");
    registry.Add<Beam>("Beam");
}

} // namespace Tolva::Platform
