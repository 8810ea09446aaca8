#pragma once

#include <string_view>
#include <vector>

#include "framework/Prelude.h"

namespace Tolva::Platform {
class Animator;
class ParticleSystem;
class RectTransform;
} // namespace Tolva::Platform

namespace Tolva::Game::VFX {

enum class eOverlayParticleType { reward = 0, loading_1 = 1, loading_2 = 2 };

/// Starts and stops a set of particle systems and animators together.
class OverlayPlayer final : public Component {
public:
    std::vector<Ref<Platform::ParticleSystem>> Particles;
    std::vector<Ref<Platform::Animator>> Animators;

    /// Starts every particle system, and the state on any animator beside it. Nothing while inactive.
    void Play(std::string_view aniStateName);
    /// Starts one particle system; nothing for an index outside the list.
    void Play(int index);
    /// Stops every particle system, and puts any animator beside it into the state "Empty".
    void Stop();
    /// Plays the state on every live animator of `Animators`.
    void PlayAnimator(std::string_view aniStateName);

protected:
    void Load(const Fields& fields) override;
};

/// Places the picture of an overlay.
class OverlayDisplay final : public Component {
public:
    Ref<Platform::RectTransform> imageTransform;

    /// Back onto its anchors.
    void ResetPosition();
    void MoveToPosition(Vec3 worldPosition);

protected:
    void Load(const Fields& fields) override;
};

} // namespace Tolva::Game::VFX
