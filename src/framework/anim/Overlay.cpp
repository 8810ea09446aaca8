/*
 * Drives the effects of an overlay and positions its picture. Both components take their
 * references from the scene fields in Load, and the other methods work on these. The particle list
 * and the animator list are separate: Play and Stop look up an animator on each particle system's
 * own object, while PlayAnimator uses the second list.
 */
#include "framework/anim/Overlay.h"

#include <utility>

#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/scene/Fields.h"
#include "platform/ui/RectTransform.h"

namespace Tolva::Game::VFX {

using Platform::Animator;
using Platform::ParticleSystem;

void OverlayPlayer::Load(const Fields& fields) {
    fields.Read("Particles", Particles);
    fields.Read("Animators", Animators);
}

void OverlayPlayer::Play(std::string_view aniStateName) {
    if (!Object().IsActiveInHierarchy()) return;
    for (ParticleSystem* particles : Particles) {
        if (auto* animator = particles->Object().GetComponent<Animator>()) animator->Play(aniStateName);
        particles->Play();
    }
}

void OverlayPlayer::Play(int index) {
    // Compares by value across signedness: with 3 entries, index 2 plays and 3 does nothing.
    if (index >= 0 && std::cmp_less(index, Particles.size())) Particles[index]->Play();
}

void OverlayPlayer::Stop() {
    for (ParticleSystem* particles : Particles) {
        auto* animator = particles->Object().GetComponent<Animator>();
        if (animator && animator->IsLive()) animator->Play("Empty");
        particles->Stop();
    }
}

void OverlayPlayer::PlayAnimator(std::string_view aniStateName) {
    for (Animator* animator : Animators) {
        if (animator->IsLive()) animator->Play(aniStateName);
    }
}

void OverlayDisplay::Load(const Fields& fields) {
    fields.Read("imageTransform", imageTransform);
}

void OverlayDisplay::ResetPosition() {
    // A zero offset, which also undoes an earlier MoveToPosition.
    imageTransform->SetAnchoredPosition({});
}

void OverlayDisplay::MoveToPosition(Vec3 worldPosition) {
    imageTransform->Object().SetWorldPosition(worldPosition);
}

} // namespace Tolva::Game::VFX
