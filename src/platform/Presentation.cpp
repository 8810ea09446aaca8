/*
 * Turns the chosen kind of presentation into services on the current runtime. The display goes in
 * first because the renderer is built on it; sound and touch follow for every kind.
 */
#include "platform/Presentation.h"

#include "platform/audio/AudioSystem.h"
#include "platform/render/NullDisplay.h"
#include "platform/render/SceneRenderer.h"
#include "platform/sdl/SdlAudioOutput.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/ui/TouchRouter.h"

namespace Tolva::Platform {
namespace {

std::unique_ptr<AudioOutput> OpenAudioOutput(Presentation kind) {
    if (kind == Presentation::Window) return OpenSdlAudioOutput(AudioTarget::SoundCard);
    if (kind == Presentation::Counting) return OpenSdlAudioOutput(AudioTarget::Nowhere);
    // Headless and offscreen runs have no output, yet they still get an `AudioSystem`, built with
    // null.
    return nullptr;
}

} // namespace

void InstallPresentation(Presentation kind) {
    const Vec2Int screenSize = TheDevice().screenSize;
    switch (kind) {
        case Presentation::Headless: break;
        case Presentation::Counting: Runtime::Install<Display, NullDisplay>(screenSize); break;
        case Presentation::Offscreen:
            Runtime::Install<Display, SdlDisplay>(screenSize, SdlDisplay::Target::Offscreen);
            break;
        case Presentation::Window:
            Runtime::Install<Display, SdlDisplay>(screenSize, SdlDisplay::Target::Window);
            break;
    }
    // Asks the runtime instead of testing `kind`, so the renderer depends only on whether a
    // display is there.
    if (Display* display = Runtime::Find<Display>()) Runtime::Install<SceneRenderer>(*display);
    Runtime::Install<AudioSystem>(OpenAudioOutput(kind));
    Runtime::Install<TouchRouter>();
}

} // namespace Tolva::Platform
