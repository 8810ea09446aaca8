/*
 * Enters the platform layer's component types in a registry, each under a text name. It keeps no
 * state of its own, and a type that is left out here is not registered by this function.
 */
#include "platform/Components.h"

#include "platform/anim/Animator.h"
#include "platform/anim/Beam.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ClipMask.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/StackLayout.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Toggle.h"

namespace Tolva::Platform {

void RegisterPlatformComponents(ComponentRegistry& registry) {
    registry.Add<Camera>("Camera");
    registry.Add<Animator>("Animator");
    // `Skeleton` derives from `Animator` but needs its own entry, because an entry stands for one
    // concrete type.
    registry.Add<Skeleton>("Skeleton");
    // The name is not always that of the class: `ParticleSystem` is "Particles" here,
    // `SpriteRenderer` is "Sprite", `RectTransform` is "Rect" and `StackLayout` is "Stack".
    // Renaming a class therefore leaves its registered name as it was.
    registry.Add<ParticleSystem>("Particles");
    registry.Add<Beam>("Beam");
    registry.Add<SpriteRenderer>("Sprite");

    registry.Add<Button>("Button");
    registry.Add<Canvas>("Canvas");
    registry.Add<CanvasGroup>("CanvasGroup");
    registry.Add<ClipMask>("ClipMask");
    registry.Add<Image>("Image");
    registry.Add<RawImage>("RawImage");
    registry.Add<RectTransform>("Rect");
    registry.Add<ScrollBar>("ScrollBar");
    registry.Add<ScrollRect>("ScrollRect");
    registry.Add<StackLayout>("Stack");
    registry.Add<Text>("Text");
    registry.Add<TextField>("TextField");
    registry.Add<Toggle>("Toggle");

    registry.Add<AudioMixer>("AudioMixer");
    registry.Add<AudioSource>("AudioSource");
}

} // namespace Tolva::Platform
