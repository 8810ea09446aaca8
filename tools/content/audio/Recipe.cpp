/*
 * Synthesizes a mono sound effect from a text recipe. SynthesizeRecipe reads the lines; an
 * "effect" line sets the level and reverb, and any other goes to PlayStatement, which looks up the
 * voice and calls Play for each pitch. Play adds its stroke to the shared sample buffer, so
 * strokes may overlap and lines may come in any time order. The finished mix is then scaled to a
 * fixed peak.
 */
#include "Recipe.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "Notation.h"
#include "platform/core/Random.h"

namespace Tolva::Content {
namespace {

constexpr double Tau = 2 * std::numbers::pi;

struct Partial {
    double ratio; ///< of the fundamental's frequency
    double gain;
    // Multiplies the decay exponent: at 4, a partial has fallen by the time t as far as the
    // fundamental has by 4t.
    double damping; ///< how much faster than the fundamental it dies away
};

/// Noise has no partials.
const std::map<std::string, std::vector<Partial>> Voices{
    {"noise", {}},
    {"sine", {{1, 1, 1}}},
    {"marimba", {{1, 1, 1}, {4, 0.35, 4}, {9.9, 0.08, 9}}},
    {"bell", {{1, 1, 1}, {2, 0.4, 1.5}, {3.01, 0.16, 2.2}, {5.42, 0.08, 4}}},
    {"glass", {{1, 1, 1}, {2.32, 0.5, 1.6}, {4.25, 0.25, 2.5}}},
    {"wood", {{1, 1, 1}, {2.57, 0.6, 2}, {4.64, 0.3, 3.5}}},
    {"horn", {{1, 1, 0.5}, {2, 0.55, 0.6}, {3, 0.35, 0.8}, {4, 0.18, 1}, {5, 0.08, 1.3}}},
};

struct Stroke {
    double frequency;
    double start;
    double length;
    double attack;
    double gain;
    double glide;  ///< semitones over the whole length
    double wobble; ///< vibrato rate in Hz
};

/// White noise through a resonant band-pass filter.
class BandNoise {
public:
    explicit BandNoise(std::uint64_t seed) : _random(seed) {}

    // Advances the filter by one sample. Its state carries over between calls, so it must be
    // called once for each sample in order, though the frequency may change on the way.
    double Next(double frequency) {
        constexpr double Damping = 0.6;
        // The cap keeps the coefficient at about 1.02 or less, since this kind of filter becomes
        // unstable when tuned too high.
        const double tuning = 2 * std::sin(std::numbers::pi * std::min(frequency / SampleRate, 0.17));
        // The low state is updated first, and the band state then uses its new value.
        _low += tuning * _band;
        _band += tuning * (_random.Between(-1, 1) - _low - Damping * _band);
        // A wider band lets more through.
        return _band / std::sqrt(tuning);
    }

private:
    Platform::Random _random;
    double _low = 0;
    double _band = 0;
};

// Needs an attack above 0 and shorter than the length, because it divides by both the attack and
// the difference.
void Play(const std::vector<Partial>& partials, const Stroke& stroke, std::vector<float>& samples) {
    constexpr double Decay = 4; // nepers over the length
    constexpr double WobbleSemitones = 1.2;
    constexpr double HighestAudible = 16000;
    const auto first = static_cast<std::size_t>(stroke.start * SampleRate);
    const auto count = static_cast<std::size_t>(stroke.length * SampleRate);
    // Only ever grows the buffer, so a short stroke does not cut off an earlier, longer one.
    samples.resize(std::max(samples.size(), first + count));

    // Seeded from the stroke's position, so the same recipe gives the same noise in every build.
    BandNoise noise(first + count);
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / SampleRate;
        const double progress = time / stroke.length;
        const double bend = stroke.glide * progress + WobbleSemitones * std::sin(Tau * stroke.wobble * time);
        const double frequency = stroke.frequency * std::exp2(bend / 12);
        // The decay starts after the attack and reaches 4 at the end, where a partial with damping
        // 1 is down to e^-4, about 0.018.
        const double decay = Decay * std::max(0.0, time - stroke.attack) / (stroke.length - stroke.attack);
        // Summing the phase step by step keeps the wave continuous while glide and wobble change
        // the frequency.
        phase += Tau * frequency / SampleRate;

        double value = partials.empty() ? noise.Next(frequency) * std::exp(-decay) : 0;
        for (const Partial& partial : partials) {
            // Tested for each sample, as a glide can carry a partial across the limit midway. At
            // 4000 Hz the bell's partial of ratio 5.42 would lie at 21680 Hz and is left out.
            if (frequency * partial.ratio > HighestAudible) continue;
            value += partial.gain * std::sin(phase * partial.ratio) * std::exp(-decay * partial.damping);
        }
        // Ramps at both ends, so that nothing clicks.
        const double ramp = std::min({1.0, time / stroke.attack, (1 - progress) * 8});
        samples[first + i] += static_cast<float>(value * ramp * stroke.gain);
    }
}

void PlayStatement(Statement& statement, std::vector<float>& samples) {
    const auto voice = Voices.find(statement.keyword);
    if (voice == Voices.end()) throw std::runtime_error("unknown voice " + statement.keyword);
    Stroke stroke{.frequency = 0,
                  .start = statement.Take("at", 0),
                  .length = statement.Take("length", 0.2),
                  .attack = statement.Take("attack", 0.003),
                  .gain = statement.Take("gain", 1),
                  .glide = statement.Take("glide", 0),
                  .wobble = statement.Take("wobble", 0)};
    // With a step of 0 the pitches sound together as a chord; with 0.1 they start at 0, 0.1 and
    // 0.2 seconds after "at".
    const double step = statement.Take("step", 0);
    if (stroke.attack <= 0 || stroke.attack >= stroke.length)
        throw std::runtime_error("the attack must fit the length");

    for (const std::string& pitch : statement.words) {
        const std::optional<int> key = ParseNote(pitch);
        // Key 69 is the A of 440 Hz, so "C4", key 60, gives about 261.6 Hz. A word that is no note
        // is read as a frequency in hertz.
        stroke.frequency = key ? 440 * std::exp2((*key - 69) / 12.0) : ParseNumber(pitch);
        Play(voice->second, stroke, samples);
        stroke.start += step;
    }
}

} // namespace

Effect SynthesizeRecipe(const std::string& text) {
    Effect effect;
    ReadStatements(text, [&](Statement& statement) {
        if (statement.keyword == "effect") {
            // The current value is the fallback, so a second "effect" line changes only the
            // settings it names.
            effect.level = statement.Take("level", effect.level);
            effect.reverb = statement.Take("reverb", effect.reverb);
        } else {
            PlayStatement(statement, effect.samples);
        }
    });

    float peak = 0;
    for (const float sample : effect.samples) peak = std::max(peak, std::abs(sample));
    // Also catches a recipe without any stroke, and guards the division below.
    if (peak == 0) throw std::runtime_error("the recipe is silent");
    // The loudest sample becomes 0.5, however many strokes pile up. The level is not applied here
    // but travels along in the effect.
    for (float& sample : effect.samples) sample *= 0.5F / peak;
    return effect;
}

} // namespace Tolva::Content
