/*
 * Decodes Ogg Vorbis music block by block, converts it to the output's rate and adds it to a
 * buffer of samples. `MixInto` takes what the resampler holds and calls `DecodeBlock` for more
 * when that runs dry. Volume and loop are atomic, so another thread may change them while the
 * audio thread mixes.
 */
#include "platform/sdl/MusicStream.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <array>

namespace Tolva::Platform {
namespace {

using Block = std::array<Sint16, 2048>;

/// The share of the remaining way that the gain goes with each sample: about 5 ms for a full change.
constexpr float GainFollowing = 0.005f;

} // namespace

MusicStream::MusicStream(const std::filesystem::path& file, std::string_view bytes, int outputRate,
                         float startVolume)
    : volume(startVolume),
      _decoder(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                      static_cast<int>(bytes.size()), nullptr, nullptr),
               &stb_vorbis_close),
      _gain(startVolume) {
    if (!_decoder) throw std::runtime_error("Cannot stream " + file.string());
    const auto rate = static_cast<int>(stb_vorbis_get_info(_decoder.get()).sample_rate);
    // The decoder is asked for stereo whatever the file holds, so only the rate changes here.
    _resampler.reset(SDL_NewAudioStream(AUDIO_S16SYS, Channels, rate, AUDIO_S16SYS, Channels, outputRate));
    if (!_resampler) throw SdlError("Cannot resample " + file.string());
}

void MusicStream::MixInto(std::span<Sint16> samples) {
    const float target = volume;
    Block block;
    while (!samples.empty()) {
        if (SDL_AudioStreamAvailable(_resampler.get()) == 0) {
            if (!DecodeBlock()) return;
            // One block may not be enough for the resampler to give anything out, so look again
            // first.
            continue;
        }
        const auto wanted = static_cast<int>(std::min(samples.size(), block.size()) * sizeof(Sint16));
        const int bytes = SDL_AudioStreamGet(_resampler.get(), block.data(), wanted);
        if (bytes <= 0) return;

        const size_t count = bytes / sizeof(Sint16);
        for (size_t i = 0; i < count; ++i) {
            _gain += (target - _gain) * GainFollowing;
            // Summed as int and then clamped: 30000 + 10000 becomes 32767 instead of wrapping
            // round.
            const int mixed = samples[i] + static_cast<int>(block[i] * _gain);
            samples[i] = static_cast<Sint16>(std::clamp<int>(mixed, SDL_MIN_SINT16, SDL_MAX_SINT16));
        }
        samples = samples.subspan(count);
    }
}

bool MusicStream::DecodeBlock() {
    Block block;
    const auto decode = [&] {
        return stb_vorbis_get_samples_short_interleaved(_decoder.get(), Channels, block.data(), block.size());
    };
    int frames = decode();
    // Rewinds at most once per call, so that music without samples ends instead of looping for
    // ever.
    if (frames == 0 && loop && stb_vorbis_seek_start(_decoder.get())) frames = decode();
    // A frame holds one sample per channel: 1024 frames fill the block and make 4096 bytes.
    const int bytes = frames * Channels * static_cast<int>(sizeof(Sint16));
    return frames > 0 && SDL_AudioStreamPut(_resampler.get(), block.data(), bytes) == 0;
}

} // namespace Tolva::Platform
