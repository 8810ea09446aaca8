#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/Graphic.h"

namespace Tolva::Platform {

struct EmitterSettings;

/// A burst or stream of sprites. A particle is a function of its number and its age, worked out when it is
/// drawn, so an undrawn system costs nothing.
class ParticleSystem : public Graphic {
public:
    /// Starts this system and those below it from the beginning.
    void Play();
    /// Ends the emission here and below; the particles in the air live on.
    void Stop();

    void Draw(Batch& batch, const Placement& placement) override;

protected:
    void Load(const Fields& fields) override;
    void OnEnable() override;

private:
    struct Birthplace {
        int particle = -1;
        Affine toWorld;
    };

    void Restart();
    void DrawParticle(Batch& batch, const Placement& placement, int number, float age);
    Affine EmitterToScreen(const Placement& placement, int number);

    std::shared_ptr<const EmitterSettings> _settings;
    std::optional<double> _startTime;
    double _stopTime = std::numeric_limits<double>::infinity();
    std::uint64_t _seed = 0;
    std::vector<Birthplace> _birthplaces; ///< a ring, for particles that stay behind a moving emitter
};

} // namespace Tolva::Platform
