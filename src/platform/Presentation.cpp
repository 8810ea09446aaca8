#include "platform/Presentation.h"

#include "platform/audio/AudioSystem.h"
#include "platform/render/NullDisplay.h"
#include "platform/render/SceneRenderer.h"
#include "platform/sdl/SdlAudioOutput.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/ui/TouchRouter.h"

namespace Tolva::Platform {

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
    if (Display* display = Runtime::Find<Display>()) Runtime::Install<SceneRenderer>(*display);
    Runtime::Install<AudioSystem>(kind == Presentation::Window ? OpenSdlAudioOutput() : nullptr);
    Runtime::Install<TouchRouter>();
}

} // namespace Tolva::Platform
