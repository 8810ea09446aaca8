/*
 * Plays sounds through SDL_mixer: effects are decoded whole and get a mixer channel each, while
 * music streams are mixed by a hook on the audio thread. `Start` hands out a voice, and destroying
 * the voice ends its sound. Files stay cached by path, so `Prepare` can load them ahead of time.
 * `_musicMutex` guards the list of streams and the pause flag, which both threads use. Voices
 * refer back to the output and must be gone before it.
 */
#include "platform/sdl/SdlAudioOutput.h"

#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <vector>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/sdl/MusicStream.h"
#include "platform/sdl/SdlHandle.h"

namespace Tolva::Platform {
namespace {

constexpr int SampleRate = 44100;
/// About 12 ms, so that an effect is heard with the frame that caused it.
constexpr int BufferFrames = 512;
constexpr int EffectChannels = 32;

class SdlAudioOutput final : public AudioOutput {
public:
    SdlAudioOutput() {
        // The last argument allows no change of format, so the hook can count on 16-bit stereo at
        // `SampleRate` whatever the sound card uses.
        if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, MusicStream::Channels, BufferFrames, nullptr, 0) !=
            0) {
            throw SdlError("No sound");
        }
        Mix_AllocateChannels(EffectChannels);
        Mix_HookMusic(&MixMusic, this);
    }

    ~SdlAudioOutput() override {
        // Unhooked first, so that the audio thread no longer calls into this object. The effects
        // are then freed while the mixer is still open.
        Mix_HookMusic(nullptr, nullptr);
        _effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }

    void Prepare(const Request& request) override {
        if (request.streamed) {
            Packed(request.file);
        } else {
            Decoded(request.file);
        }
    }

    std::unique_ptr<Voice> Start(const Request& request) override {
        try {
            if (request.streamed) return std::make_unique<MusicVoice>(*this, request);
            return StartEffect(request);
        } catch (const std::runtime_error& error) {
            // Failures end here as a logged error and a null voice. A null voice without a log
            // entry means that all effect channels were taken.
            Log::Error("{0}", error.what());
            return nullptr;
        }
    }

    void SetPaused(bool paused) override {
        constexpr int AllChannels = -1;
        (paused ? Mix_Pause : Mix_Resume)(AllChannels);
        // The mixer's pause covers its own channels, but the hook goes on being called and needs a
        // flag.
        const std::scoped_lock lock(_musicMutex);
        _paused = paused;
    }

private:
    /// Holds a mixer channel for as long as it lives.
    class EffectVoice final : public Voice {
    public:
        EffectVoice(SdlAudioOutput& output, int channel) : _output(output), _channel(channel) {
            _output._channelTaken[_channel] = true;
        }
        ~EffectVoice() override {
            // Halted before it is given back. An effect that has played to its end still keeps its
            // channel until its voice is destroyed.
            Mix_HaltChannel(_channel);
            _output._channelTaken[_channel] = false;
        }
        void SetVolume(float volume) override {
            // The mixer counts in whole steps up to 128, so 0.5 becomes 64.
            Mix_Volume(_channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
        }

    private:
        SdlAudioOutput& _output;
        int _channel;
    };

    class MusicVoice final : public Voice {
    public:
        MusicVoice(SdlAudioOutput& output, const Request& request)
            : _output(output),
              _stream(request.file, output.Packed(request.file), SampleRate, request.volume) {
            // Set before the stream joins the list, after which the audio thread may read it at
            // any moment.
            _stream.loop = request.loop;
            const std::scoped_lock lock(_output._musicMutex);
            _output._music.push_back(&_stream);
        }
        ~MusicVoice() override {
            // `MixMusic` holds this lock for the whole mix, so the stream cannot be destroyed
            // while it is being read.
            const std::scoped_lock lock(_output._musicMutex);
            std::erase(_output._music, &_stream);
        }
        void SetVolume(float volume) override { _stream.volume = volume; }

    private:
        SdlAudioOutput& _output;
        MusicStream _stream;
    };

    /// Empty when the file cannot be read.
    std::string_view Packed(const std::filesystem::path& file) {
        const auto [piece, isNew] = _pieces.try_emplace(file.native());
        // Read just once, even after a failure: playing streams point into these bytes. Adding
        // other files does not move them, as a map's entries stay in place.
        if (isNew) piece->second = ReadFile(file).value_or("");
        return piece->second;
    }

    /// Null when the file cannot be read.
    Mix_Chunk* Decoded(const std::filesystem::path& file) {
        auto& samples = _effects[file.native()];
        // Unlike in `Packed`, a failed load is tried again at the next call.
        if (!samples) samples.reset(Mix_LoadWAV(file.c_str()));
        return samples.get();
    }

    std::unique_ptr<Voice> StartEffect(const Request& request) {
        Mix_Chunk* samples = Decoded(request.file);
        if (!samples) throw SdlError("Cannot play " + request.file.string());

        // With no free channel, `find` gives the end of the array, which is index 32 and equals
        // `EffectChannels`.
        const auto channel =
            static_cast<int>(std::ranges::find(_channelTaken, false) - _channelTaken.begin());
        if (channel == EffectChannels) return nullptr;
        auto voice = std::make_unique<EffectVoice>(*this, channel);
        // Set before playing, since the channel still has the volume of its last effect.
        voice->SetVolume(request.volume);
        constexpr int Forever = -1;
        Mix_PlayChannel(channel, samples, request.loop ? Forever : 0);
        return voice;
    }

    /// Runs on the audio thread, on a silent buffer, before the effects are added.
    static void MixMusic(void* self, Uint8* buffer, int bytes) {
        auto& output = *static_cast<SdlAudioOutput*>(self);
        const std::scoped_lock lock(output._musicMutex);
        if (output._paused) return;
        const std::span samples(reinterpret_cast<Sint16*>(buffer), bytes / sizeof(Sint16));
        for (MusicStream* stream : output._music) stream->MixInto(samples);
    }

    // Declared first, so that it starts before the device is opened and stops after everything
    // else is gone.
    SdlSubsystem _audio{SDL_INIT_AUDIO, "No sound"};
    std::map<std::string, SdlHandle<Mix_Chunk, Mix_FreeChunk>> _effects;
    /// The files of the music, as they are.
    std::map<std::string, std::string> _pieces;
    std::array<bool, EffectChannels> _channelTaken{};

    std::mutex _musicMutex;
    std::vector<MusicStream*> _music;
    bool _paused = false;
};

} // namespace

std::unique_ptr<AudioOutput> OpenSdlAudioOutput(AudioTarget target) {
    // Drops the "dummy" driver that an earlier call may have set. Both hints must come before the
    // audio subsystem starts.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (target == AudioTarget::Nowhere)
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    try {
        return std::make_unique<SdlAudioOutput>();
    } catch (const std::runtime_error& error) {
        Log::Warning("{0}", error.what());
        return nullptr;
    }
}

} // namespace Tolva::Platform
