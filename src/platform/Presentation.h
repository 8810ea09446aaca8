#pragma once

namespace Tolva::Platform {

/// What a run shows and plays on.
enum class Presentation {
    Headless,  ///< nothing: there is no `SceneRenderer`
    Counting,  ///< batches frames and mixes sound, but shows and plays nothing; for the benchmark
    Offscreen, ///< draws without a window, for screenshots
    Window,    ///< a window and the sound card; run it with `RunWindowLoop`
};

/// Installs the `TouchRouter`, the `AudioSystem` and, unless headless, a `Display` and the `SceneRenderer` on
/// the current runtime. Throws `std::runtime_error` with one clear line when there is no display to be had.
void InstallPresentation(Presentation kind);

} // namespace Tolva::Platform
