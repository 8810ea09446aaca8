#pragma once

#include <atomic>
#include <filesystem>
#include <span>
#include <string_view>

#include "platform/sdl/SdlHandle.h"

struct stb_vorbis;

namespace Tolva::Platform {

/// An Ogg Vorbis file that is decoded as it plays. SDL_mixer streams one piece at a time, and a cross-fade
/// needs two.
class MusicStream {
public:
    static constexpr int Channels = 2;

    /// `bytes` are those of `file`, and must outlive the stream. Throws when they cannot be decoded.
    MusicStream(const std::filesystem::path& file, std::string_view bytes, int outputRate, float startVolume);

    /// Adds the next stretch of the music to interleaved stereo samples. Called on the audio thread.
    void MixInto(std::span<Sint16> samples);

    std::atomic<float> volume;
    std::atomic<bool> loop = false;

private:
    /// Feeds the resampler one block; false at the end of the music.
    bool DecodeBlock();

    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> _decoder;
    SdlHandle<SDL_AudioStream, SDL_FreeAudioStream> _resampler;
    /// Follows `volume` sample by sample, since a jump would click.
    float _gain;
};

} // namespace Tolva::Platform
