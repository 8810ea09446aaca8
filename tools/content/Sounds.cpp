/*
 * Turns each score or recipe into stereo float samples, sets their loudness, and encodes them as
 * Ogg. BuildSounds makes one job for each source: BuildMusic renders a score through fluidsynth,
 * BuildEffect passes a synthesized recipe through sox, and both end in Encode. Encode leaves each
 * sound's length in the cache, and once all these jobs have succeeded a last job collects the
 * lengths into the index.
 */
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Files.h"
#include "Process.h"
#include "Steps.h"
#include "audio/Recipe.h"
#include "audio/Score.h"

namespace Tolva::Content {
namespace {

using Samples = std::vector<float>;

/// Where one sound's files lie.
struct Sound {
    std::string name; ///< below Audios/, without an extension
    Path source;
    Path ogg;
    Path scratch; ///< the stem of its files in the cache

    // Appends to the stem instead of replacing an extension, so a name that holds a dot stays
    // whole: "a.b" gives "a.b.raw".
    Path Scratch(const char* extension) const { return scratch.string() + extension; }
};

void WriteSamples(const Path& file, const Samples& samples) {
    WriteFile(file, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
}

// Copies the bytes because a string's buffer need not be aligned for floats. Bytes that do not
// fill a whole float at the end are dropped.
Samples ToSamples(const std::string& bytes) {
    Samples samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

// Converts decibels to a linear factor: 0 gives 1, -20 gives 0.1 and -6 about 0.5.
float Amplitude(double decibels) {
    return static_cast<float>(std::pow(10, decibels / 20));
}

float Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// Drops the end of a stereo sound that is too quiet to hear: while it plays it holds a channel.
void TrimTail(Samples& samples) {
    // The threshold follows the sound's own peak: -46 dB is about 0.005 of it. In total silence it
    // is 0, which no sample is below, so nothing is cut.
    const float floor = Peak(samples) * Amplitude(-46);
    // Left and right are judged and dropped together, which keeps the channels in step. The sample
    // count must be even.
    while (!samples.empty() && std::max(std::abs(samples.back()), std::abs(samples.end()[-2])) < floor) {
        samples.resize(samples.size() - 2);
    }
}

/// Writes the Ogg file and, into the cache, its length in seconds.
Paths Encode(const Sound& sound, const Samples& stereo, float gain) {
    std::string pcm;
    for (const float sample : stereo) {
        // Clamping comes before rounding, so a sample that is too loud flattens at 32767 instead
        // of wrapping round to a negative value.
        const long value = std::lround(std::clamp(sample * gain, -1.0F, 1.0F) * 32767);
        // The low byte goes first: 32767 becomes FF 7F.
        pcm += {static_cast<char>(value), static_cast<char>(value >> 8)};
    }
    WriteFile(sound.Scratch(".raw"), pcm);
    std::filesystem::create_directories(sound.ogg.parent_path());
    // The fixed serial number keeps the Ogg stream from differing between two encodings of the
    // same samples.
    RunProgram({"oggenc", "--quiet", "--raw", "--raw-rate", std::to_string(SampleRate), "--serial", "1",
                "--quality", "4", "--output", sound.ogg, sound.Scratch(".raw")});
    std::filesystem::remove(sound.Scratch(".raw"));

    // Half the sample count is the number of stereo frames, and dividing that by the rate gives
    // seconds.
    WriteFile(sound.Scratch(".seconds"), std::to_string(static_cast<double>(stereo.size()) / 2 / SampleRate));
    return {sound.ogg, sound.Scratch(".seconds")};
}

Paths BuildEffect(const Sound& sound) {
    const Effect effect = SynthesizeRecipe(ReadFile(sound.source));
    WriteSamples(sound.Scratch(".raw"), effect.samples);
    std::vector<std::string> sox{"sox",
                                 "-t",
                                 "f32",
                                 "-r",
                                 std::to_string(SampleRate),
                                 "-c",
                                 "1",
                                 sound.Scratch(".raw"),
                                 "-t",
                                 "f32",
                                 "-c",
                                 "2",
                                 "-",
                                 "remix",
                                 "1",
                                 "1"};
    // The added second of silence gives the reverb room to ring out; TrimTail then removes what is
    // left of it.
    if (effect.reverb > 0)
        sox.insert(sox.end(),
                   {"pad", "0", "1", "reverb", std::to_string(effect.reverb), "60", "60", "100", "0", "-5"});

    Samples stereo = ToSamples(RunProgram(sox));
    TrimTail(stereo);
    // Scales by the peak after the reverb, so the loudest sample lands on the level that the
    // recipe asks for, whatever sox did to the volume.
    return Encode(sound, stereo, Amplitude(effect.level) / Peak(stereo));
}

Path FindSoundFont() {
    for (const Path& file : FindFiles("/usr/share/sounds", ".sf3")) {
        if (file.filename() == "FluidR3Mono_GM.sf3") return file;
    }
    throw std::runtime_error("the sound font FluidR3Mono_GM.sf3 is not installed");
}

Paths BuildMusic(const Sound& sound) {
    const Music music = CompileScore(ReadFile(sound.source));
    WriteFile(sound.Scratch(".mid"), music.midi);
    RunProgram({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-o",
                "synth.reverb.room-size=0.6", "--chorus", "0", "-r", std::to_string(SampleRate), "-T", "raw",
                "-O", "float", "-F", sound.Scratch(".raw"), FindSoundFont(), sound.Scratch(".mid")});
    std::filesystem::remove(sound.Scratch(".mid"));
    Samples stereo = ToSamples(ReadFile(sound.Scratch(".raw")));

    if (music.loops) {
        // What rings on past the last bar is laid over the first, so the loop has no seam.
        const std::size_t length = 2 * std::lround(music.seconds * SampleRate);
        // The remainder also handles a tail longer than the loop: with a length of 4, samples 5
        // and 9 are both added to sample 1.
        for (std::size_t i = length; i < stereo.size(); ++i) stereo[i % length] += stereo[i];
        stereo.resize(length);
    } else {
        TrimTail(stereo);
    }

    // Every piece is equally loud, and well under the effects.
    constexpr double Loudness = -25;
    // Limits the peak, so a piece with sharp peaks over a quiet average ends up below the common
    // loudness instead of being clipped.
    constexpr double Ceiling = -7;
    double energy = 0;
    for (const float sample : stereo) energy += sample * sample;
    // Stops an empty or silent piece before the divisions by its size, average and peak.
    if (energy == 0) throw std::runtime_error("the score is silent");
    const auto average = static_cast<float>(std::sqrt(energy / static_cast<double>(stereo.size())));
    return Encode(sound, stereo, std::min(Amplitude(Loudness) / average, Amplitude(Ceiling) / Peak(stereo)));
}

} // namespace

void BuildSounds(const Folders& folders, JobRunner& runner) {
    const Path sources = folders.source / "Audios";
    std::vector<Sound> sounds;
    std::vector<Job> jobs;
    Paths lengths;
    const auto add = [&](const char* extension, Paths (*build)(const Sound&)) {
        for (const Path& source : FindFiles(sources, extension)) {
            const std::string name = Path(NameBelow(sources, source)).replace_extension();
            const Sound& sound =
                sounds.emplace_back(name, source, folders.output / "Audios" / (name + ".ogg"),
                                    runner.CacheFolder() / "Audios" / name);
            // The lambda holds its own copy of the sound, because `sounds` may move its elements
            // as it grows.
            jobs.push_back(
                {NameBelow(folders.source, source), {source}, [sound, build] { return build(sound); }});
            lengths.push_back(sound.Scratch(".seconds"));
        }
    };
    add(".score", BuildMusic);
    add(".recipe", BuildEffect);
    // The index needs every length file, so it is not attempted after a failure.
    if (jobs.empty() || !runner.Run(jobs)) return;

    const auto writeIndex = [&] {
        nlohmann::json index;
        for (const Sound& sound : sounds) index[sound.name] = std::stod(ReadFile(sound.Scratch(".seconds")));
        const Path file = folders.output / "Audios/index.json";
        WriteFile(file, index.dump(1));
        return Paths{file};
    };
    runner.Run({{"Audios/index.json", lengths, writeIndex}});
}

} // namespace Tolva::Content
