/*
 * Draws bursts and streams by working out each particle afresh from the run's seed, its number and
 * its age. Restart sets the time origin and a new seed, Draw finds which numbers can be alive, and
 * DrawParticle replays the random choices for one number. Burst particles take the numbers below
 * `count` and the stream continues from there. The birthplaces of trailing particles are the one
 * thing remembered per particle between frames.
 */
#include "platform/anim/ParticleSystem.h"

#include "platform/anim/Curve.h"
#include "platform/core/Runtime.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Fields.h"

namespace Tolva::Platform {

/// The authored part of a particle system, described in docs/content.md. A `Vec2` range is least and most.
struct EmitterSettings {
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::vector<Color> colors;
    bool autoplay = true;
    int count = 0;
    float rate = 0;
    float delay = 0;
    // Limits the stream alone, counted from the end of the delay; the burst comes all at once.
    float duration = std::numeric_limits<float>::infinity();
    Vec2 life{0.5F, 0.5F};
    // Full width and height of a box centred on the emitter, in which particles start.
    Vec2 area;
    // How far along its own heading a particle is moved from its place in the area before it
    // flies.
    Vec2 radius;
    float direction = 90;
    float spread = 360;
    Vec2 speed;
    // The share of launch speed lost follows exp(-drag * age); gravity is not slowed by it.
    float drag = 0;
    float gravity = 0;
    Vec2 size{1, 1};
    Vec2 rotation;
    Vec2 spin;
    bool align = false;
    Curve<float> sizeOverLife;
    Curve<float> alphaOverLife;
    // Particles stay where they were first drawn in the world instead of moving along with the
    // emitter.
    bool trail = false;
};

namespace {

EmitterSettings ReadSettings(const Fields& fields) {
    EmitterSettings settings;
    fields.Read("sprites", settings.sprites);
    fields.Read("colors", settings.colors);
    fields.Read("autoplay", settings.autoplay);
    fields.Read("count", settings.count);
    fields.Read("rate", settings.rate);
    fields.Read("delay", settings.delay);
    fields.Read("duration", settings.duration);
    fields.Read("life", settings.life);
    fields.Read("area", settings.area);
    fields.Read("radius", settings.radius);
    fields.Read("direction", settings.direction);
    fields.Read("spread", settings.spread);
    fields.Read("speed", settings.speed);
    fields.Read("drag", settings.drag);
    fields.Read("gravity", settings.gravity);
    fields.Read("size", settings.size);
    fields.Read("rotation", settings.rotation);
    fields.Read("spin", settings.spin);
    fields.Read("align", settings.align);
    fields.Read("trail", settings.trail);
    settings.sizeOverLife.Read(fields, "sizeOverLife");
    settings.alphaOverLife.Read(fields, "alphaOverLife");
    // DrawParticle dereferences whichever sprite it picks, so nulls must go; if none is left, Draw
    // returns early.
    std::erase(settings.sprites, nullptr);
    return settings;
}

// `choices` must not be empty: Draw checks the sprites and DrawParticle the colours.
template <class T>
const T& PickOne(const std::vector<T>& choices, Random& random) {
    return choices[random.Range(0, static_cast<int>(choices.size()))];
}

} // namespace

void ParticleSystem::Load(const Fields& fields) {
    Graphic::Load(fields);
    _settings = fields.Shared<EmitterSettings>([&] { return ReadSettings(fields); });
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>()) {
        // Keeps the earlier time when stopped twice. Moving it from 3 to 5 would bring in
        // particles born in between, which had not been emitted.
        system->_stopTime = std::min(system->_stopTime, TheClock().Time());
    }
}

void ParticleSystem::OnEnable() {
    Graphic::OnEnable();
    Restart();
    // Without autoplay just the start time is dropped. The fresh seed and empty ring remain for a
    // pose that supplies its own emitterAge.
    if (!_settings || !_settings->autoplay) _startTime.reset();
}

void ParticleSystem::Restart() {
    _startTime = TheClock().Time();
    _stopTime = std::numeric_limits<double>::infinity();
    _seed = VisualRandom().Next();
    // Numbers begin at 0 again, so old entries would pass for the birthplaces of new particles.
    _birthplaces.clear();
}

void ParticleSystem::Draw(Batch& batch, const Placement& placement) {
    if (!_settings || _settings->sprites.empty() || (!_startTime && !placement.pose->emitterAge)) return;
    const EmitterSettings& settings = *_settings;
    const double now = TheClock().Time();
    // An age given by the pose wins over the system's own clock, and can draw a system that was
    // never played.
    const double age =
        (placement.pose->emitterAge ? *placement.pose->emitterAge : now - *_startTime) - settings.delay;
    if (age < 0) return;

    // `life.y` is the longest life, so past it no burst particle can be left.
    if (age < settings.life.y) {
        for (int number = 0; number < settings.count; ++number)
            DrawParticle(batch, placement, number, static_cast<float>(age));
    }
    if (settings.rate <= 0) return;
    // The stream ends at the least of the present age, the age at which Stop was called and the
    // duration. Stopped 2 seconds ago at a present age of 5, it ends at 3; while `_stopTime` is
    // infinite the middle term is infinite too and sets no limit.
    const double streamEnd = std::min({age, age - (now - _stopTime), static_cast<double>(settings.duration)});
    // Particle i is born at i / rate, so those older than the longest life are skipped. At age 5
    // with rate 10 and `life.y` 2, the loop runs from 30 to 50.
    const auto oldest = static_cast<int>(std::ceil(std::max(0.0, age - settings.life.y) * settings.rate));
    for (int i = oldest; i <= streamEnd * settings.rate; ++i) {
        DrawParticle(batch, placement, settings.count + i,
                     static_cast<float>(age - i / static_cast<double>(settings.rate)));
    }
}

void ParticleSystem::DrawParticle(Batch& batch, const Placement& placement, int number, float age) {
    const EmitterSettings& settings = *_settings;
    // The same seed and number give the same choices in each frame. The order and count of the
    // draws below must therefore not depend on age, or a particle would change its look in flight.
    // Passing the seed through a generator first keeps neighbouring particles from starting at
    // neighbouring seeds.
    Random random(Random(_seed + number).Next());
    const auto within = [&](Vec2 range) { return random.Between(range.x, range.y); };
    const auto around = [&](float width) { return random.Between(-width / 2, width / 2); };

    const float life = within(settings.life);
    if (age >= life) return;
    const float progress = age / life;

    // A burst shares out its fan evenly, so that a few shards never all fly the same way.
    const float placeInFan = number < settings.count ? (static_cast<float>(number) + random.Between(0, 1)) /
                                                           static_cast<float>(settings.count)
                                                     : random.Between(0, 1);
    // With a burst of 4 and a spread of 360, particle 1 gets a place between 0.25 and 0.5, which
    // is 90 to 0 degrees below `direction`.
    const Vec2 heading = Vec2::FromDegrees(settings.direction + (placeInFan - 0.5F) * settings.spread);
    const Vec2 start =
        Vec2{around(settings.area.x), around(settings.area.y)} + heading * within(settings.radius);
    const Vec2 launch = heading * within(settings.speed);
    const float speedLeft = std::exp(-settings.drag * age);
    // The integral of the decaying speed; with drag 2 and age 1 it is about 0.43. Zero drag would
    // divide by zero, so there the age itself serves.
    const float travel = settings.drag > 0 ? (1 - speedLeft) / settings.drag : age;
    const Vec2 position = start + launch * travel - Vec2{0, settings.gravity * age * age / 2};

    float degrees = within(settings.rotation);
    degrees += within(settings.spin) * age;
    // Adds the angle of the present velocity, the derivative of `position`, on top of the rotation
    // and spin.
    if (settings.align) degrees += (launch * speedLeft - Vec2{0, settings.gravity * age}).Degrees();
    const float size = within(settings.size) * settings.sizeOverLife.At(progress, 1);

    constexpr float DefaultFadeShare = 0.4F;
    Color tint = settings.colors.empty() ? placement.tint : placement.tint * PickOne(settings.colors, random);
    // Without a curve a particle is opaque for the first 60 percent of its life and then fades
    // evenly: at progress 0.8 the alpha is 0.2 / 0.4 = 0.5.
    tint.a *= Clamp01(settings.alphaOverLife.At(progress, (1 - progress) / DefaultFadeShare));
    const Affine toScreen =
        EmitterToScreen(placement, number) * Affine::From(position, degrees, {size, size});
    batch.Add(*PickOne(settings.sprites, random), toScreen, tint, blend);
}

Affine ParticleSystem::EmitterToScreen(const Placement& placement, int number) {
    if (!_settings->trail) return placement.toScreen;
    // Room for the numbers that can be alive at once, so that two live particles never share a
    // slot: count 5, rate 10 and `life.y` 2 give 27. The size stays the same until Restart empties
    // the ring, so this seldom does anything.
    _birthplaces.resize(_settings->count + static_cast<std::size_t>(_settings->rate * _settings->life.y) + 2);
    Birthplace& birthplace = _birthplaces[number % _birthplaces.size()];
    // First drawing of this particle: the emitter's present place is stored in world space. Later
    // frames apply the current worldToScreen to it, so the particle still follows the view.
    if (birthplace.particle != number)
        birthplace = {number, placement.worldToScreen.Inverse() * placement.toScreen};
    return placement.worldToScreen * birthplace.toWorld;
}

} // namespace Tolva::Platform
