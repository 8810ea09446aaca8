#pragma once

#include <filesystem>
#include <memory>

#include "platform/render/Batch.h"
#include "platform/render/Display.h"
#include "platform/render/DrawContext.h"

namespace Tolva::Platform {

/// Draws the scene on a display. Installed on the runtime unless the run is headless.
class SceneRenderer {
public:
    explicit SceneRenderer(Display& display) : _display(display), _batch(display) {}

    /// Called by the owner of the loop after a frame. Does nothing while the display cannot be seen.
    void Draw();
    /// Draws the scene as it is now into a PNG file. False when that fails.
    bool SaveScreenshot(const std::filesystem::path& file);

    /// Of the last drawing.
    int DrawCalls() const { return _batch.DrawCalls(); }
    int Quads() const { return _batch.Quads(); }
    /// How many drawings there have been.
    int Drawings() const { return _drawings; }

private:
    bool Compose();

    Display& _display;
    Batch _batch;
    DrawContext _context;
    int _drawings = 0;
};

} // namespace Tolva::Platform
