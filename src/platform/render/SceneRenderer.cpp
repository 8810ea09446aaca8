/*
 * Composes the scene into a display frame, which is then ended, or saved and ended.
 */
#include "platform/render/SceneRenderer.h"

#include "platform/core/Runtime.h"
#include "platform/scene/Scene.h"

namespace Tolva::Platform {

void SceneRenderer::Draw() {
    if (Compose()) _display.EndFrame();
}

bool SceneRenderer::SaveScreenshot(const std::filesystem::path& file) {
    if (!Compose()) return false;
    // The picture is taken before the frame ends, and the frame ends even if saving failed.
    const bool saved = _display.SavePicture(file);
    _display.EndFrame();
    return saved;
}

// True means that a frame has begun and the caller must end it.
bool SceneRenderer::Compose() {
    const std::optional<Vec2Int> pixelSize = _display.BeginFrame();
    if (!pixelSize) return false;
    ++_drawings;

    const Vec2 pixels = ToVec2(*pixelSize);
    const Vec2 screen = ToVec2(TheDevice().screenSize);
    _context.Gather(TheScene().Root());
    _batch.Begin(*pixelSize);
    // Scales screen units to pixels: 2560 pixels for a screen 1280 wide is a factor of 2.
    _context.Draw(_batch, Affine::From({}, 0, {pixels.x / screen.x, pixels.y / screen.y}));
    _batch.Flush();
    return true;
}

} // namespace Tolva::Platform
