/*
 * Measures what a full board costs per frame, without any game logic: a grid of tiles and bouncing
 * pieces under a cloud of particles. RunScene sets up a runtime of its own, builds the scene from
 * two templates written to a temporary folder, warms it up and averages the time of many frames.
 * MeasureBoardScene does this with a counting renderer and again headless, which separates the
 * cost of drawing from that of updating.
 */
#include <array>

#include "bench/speed/Probes.h"
#include "bench/speed/Scenarios.h"
#include "common/TempFolder.h"
#include "platform/Presentation.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace Tolva::Bench {
namespace {

using namespace Platform;

// Odd, so that the grid has a middle cell at the origin.
constexpr int Side = 9;
constexpr float CellSize = 76;
// Has to match the "count" in Sparks, as the check of the quads relies on it.
constexpr int Particles = 300;
constexpr int WarmUpFrames = 60;
// Together with the warm-up this has to end within the sparks' life, or quads go missing.
constexpr int MeasuredFrames = 3000;

constexpr std::string_view Cell = R"({"children": [
    {"include": "Prefabs/Ingame/TILE", "position": [0, 0, 1]},
    {"include": "Prefabs/Ingame/Parts/Piece",
     "Animator": {"default": "BOUNCE", "states": {"BOUNCE": {"clip": "Board/bounce", "loop": true}}}}]})";
/// Its particles outlive the measurement and stay on the screen.
constexpr std::string_view Sparks = R"({"position": [0, 0, -1], "Particles": {
    "sprites": ["Fx/sparkle"], "count": 300, "life": 100, "area": [600, 600], "speed": [0.2, 1], "spin": [-90, 90],
    "sizeOverLife": [[0, 1], [1, 0.5]]}})";

struct SceneCost {
    double milliseconds = 0; ///< of an average frame
    int drawCalls = 0;
};

void BuildScene() {
    SceneObject::Create("Camera").AddComponent<Camera>();
    for (int index = 0; index < Side * Side; ++index) {
        // Index 0 lies at (-4, -4) cells, or (-304, -304), index 40 at the origin and index 80 at
        // (304, 304).
        const Vec2 place = ToVec2({index % Side - Side / 2, index / Side - Side / 2}) * CellSize;
        TheAssets().Load<Template>("Cell")->Instantiate().localPosition = WithZ(place, 0);
    }
    TheAssets().Load<Template>("Sparks")->Instantiate();
}

SceneCost RunScene(Presentation presentation) {
    const TempFolder templates;
    templates.Write("Cell.json", Cell);
    templates.Write("Sparks.json", Sparks);
    Runtime runtime({.contentFolders = {templates.Path(), ProgramFolder() / "content"}});
    InstallPresentation(presentation);
    BuildScene();

    // Null when headless, in which case the frames are updated but not drawn.
    auto* renderer = Runtime::Find<SceneRenderer>();
    const auto runFrames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            runtime.Frame();
            if (renderer) renderer->Draw();
        }
    };
    // Keeps the first frames, with their loading and setup, out of the average.
    runFrames(WarmUpFrames);
    const double start = ThreadMilliseconds();
    runFrames(MeasuredFrames);
    const double milliseconds = (ThreadMilliseconds() - start) / MeasuredFrames;

    // A tile and a piece for each of 81 cells and 300 particles make at least 462 quads. With
    // fewer, something failed to load or has vanished, and the figures would look better than they
    // are.
    if (renderer && renderer->Quads() < 2 * Side * Side + Particles)
        throw std::runtime_error("part of the board scene is not drawn");
    return {milliseconds, renderer ? renderer->DrawCalls() : 0};
}

} // namespace

Figures MeasureBoardScene() {
    // Draw calls and drawn time come from this one run; the headless run below starts afresh, and
    // its milliseconds are scaled to microseconds.
    const SceneCost drawn = RunScene(Presentation::Counting);
    return {
        {"81 tiles, 81 pieces, 300 particles: draw calls", static_cast<double>(drawn.drawCalls), "", 10},
        {"81 tiles, 81 pieces, 300 particles: a frame, drawn", drawn.milliseconds, "ms", 0.5},
        {"81 tiles, 81 pieces, 300 particles: a frame, headless",
         RunScene(Presentation::Headless).milliseconds * 1000, "µs", 15},
    };
}

} // namespace Tolva::Bench
