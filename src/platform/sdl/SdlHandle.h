#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace Tolva::Platform {

template <auto Destroy>
struct SdlDeleter {
    void operator()(auto* object) const { Destroy(object); }
};

/// Owns an SDL object that the function `Destroy` frees.
template <class T, auto Destroy>
using SdlHandle = std::unique_ptr<T, SdlDeleter<Destroy>>;

using SurfaceHandle = SdlHandle<SDL_Surface, SDL_FreeSurface>;

/// An exception that says what was attempted and what SDL made of it.
inline std::runtime_error SdlError(const std::string& attempt) {
    return std::runtime_error(attempt + ": " + SDL_GetError());
}

/// Keeps one of SDL's subsystems (SDL_INIT_VIDEO, ...) running. Throws when it cannot start.
class SdlSubsystem {
public:
    SdlSubsystem(Uint32 subsystem, const std::string& failure) : _subsystem(subsystem) {
        if (SDL_InitSubSystem(subsystem) != 0) throw SdlError(failure);
    }
    ~SdlSubsystem() { SDL_QuitSubSystem(_subsystem); }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

private:
    Uint32 _subsystem;
};

} // namespace Tolva::Platform
