#pragma once

#include <filesystem>
#include <memory>

namespace Tolva::Platform {

/// The sound card. The game never asks it what is playing, so that it behaves the same without one.
class AudioOutput {
public:
    /// One sound being played. It stops when it is destroyed, which must happen before its output is.
    class Voice {
    public:
        virtual ~Voice() = default;
        /// 0 to 1, linear.
        virtual void SetVolume(float volume) = 0;
    };

    struct Request {
        /// An Ogg Vorbis file.
        std::filesystem::path file;
        /// Decoded while it plays instead of beforehand.
        bool streamed = false;
        bool loop = false;
        float volume = 1;
    };

    virtual ~AudioOutput() = default;

    /// Reads the file, and decodes it unless it is streamed, so that starting it later needs no disk.
    virtual void Prepare(const Request& request) = 0;
    /// Empty, with an error logged, when the file cannot be played.
    virtual std::unique_ptr<Voice> Start(const Request& request) = 0;
    /// Holds every voice where it is, while the app is in the background.
    virtual void SetPaused(bool paused) = 0;
};

} // namespace Tolva::Platform
