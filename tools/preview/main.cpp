// Shows a template without the game, as a strip of frames for each animation state: for judging art and
// motion by eye. Components of the game are left out.

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "platform/Presentation.h"
#include "platform/anim/Animator.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Template.h"

namespace {

using namespace Tolva::Platform;

struct Request {
    std::vector<std::string> rows; ///< "Prefabs/Ingame/BOX" or "Prefabs/Ingame/BOX:POP"
    std::string output = "preview.png";
    std::string backdrop;
    std::array<int, 2> cell{200, 200};
    float zoom = 1;
    int frames = 1;
    float interval = 0.05F;
    float settle = 0;
};

// Throws instead of returning null, so callers can use the result directly.
std::shared_ptr<Template> LoadTemplate(const std::string& path) {
    auto found = TheAssets().Load<Template>(path);
    if (!found) throw ContentError("there is no template " + path);
    return found;
}

// Puts one template at `position` and starts its state, if the row names one.
// "Prefabs/Ingame/BOX:POP" splits at the first colon into the path and "POP".
void Place(const std::string& row, Vec2 position) {
    const auto colon = row.find(':');
    // The position goes to a parent, so the template's own offset stays as it is.
    SceneObject& holder = SceneObject::Create("Holder");
    holder.localPosition = WithZ(position, 0);
    SceneObject& object = LoadTemplate(row.substr(0, colon))->Instantiate(&holder);
    object.layer = Layer::Default;
    object.SetActive(true);
    if (colon == std::string::npos) return;

    const std::string state = row.substr(colon + 1);
    const auto animators = object.GetComponentsInChildren<Animator>();
    // The state may belong to an animator deeper in the template; the first one that has it plays
    // it.
    const auto animator =
        std::ranges::find_if(animators, [&](const Animator* a) { return a->HasState(state); });
    if (animator == animators.end()) throw ContentError("there is no state " + row);
    (*animator)->Play(state);
}

void RunFor(Runtime& runtime, float seconds) {
    // Time passes in whole fixed steps, rounded to the nearest; 0 seconds runs no frame.
    for (long frame = std::lround(seconds / Clock::FixedStep); frame > 0; --frame) {
        runtime.Frame();
        Runtime::Get<SceneRenderer>().Draw();
    }
}

int Preview(const Request& request) {
    const Vec2 cell = ToVec2({request.cell[0], request.cell[1]});
    // In display units: 4 frames and 2 rows of 200 by 200 cells make 800 by 400, which a zoom of 2
    // turns into 1600 by 800 pixels.
    const Vec2 sheet = cell * ToVec2({request.frames, static_cast<int>(request.rows.size())});
    RuntimeSettings settings{.contentFolders = {ProgramFolder() / "content"}};
    settings.device.screenSize = {static_cast<int>(sheet.x * request.zoom),
                                  static_cast<int>(sheet.y * request.zoom)};
    // Has to exist before the calls below, which reach its services through Runtime::Get.
    Runtime runtime(settings);
    InstallPresentation(Presentation::Offscreen);
    // Set before the first template is loaded, since the game's own components are not registered
    // here.
    Runtime::Get<ComponentRegistry>().skipUnknown = true;
    // Half the sheet's height, so that the view covers exactly the sheet.
    SceneObject::Create("Camera").AddComponent<Camera>().orthographicSize = sheet.y / 2;
    if (!request.backdrop.empty()) LoadTemplate(request.backdrop)->Instantiate().localPosition.z = 1e5F;

    // The last column starts first, so that one picture shows every column at its own age.
    for (int column = request.frames - 1; column >= 0; --column) {
        for (int row = 0; row < std::ssize(request.rows); ++row) {
            const Vec2 fromTopLeft = (ToVec2({column, row}) + Vec2{0.5F, 0.5F}) * cell;
            // Turns a cell centre measured down from the top left into scene units around the
            // middle, y up. On an 800 by 400 sheet the first cell's centre (100, 100) becomes
            // (-300, 100).
            Place(request.rows[row], {fromTopLeft.x - sheet.x / 2, sheet.y / 2 - fromTopLeft.y});
        }
        // With 3 frames, an interval of 0.05 and a settle of 0.1, the columns end at ages 0.1,
        // 0.15 and 0.2 from left to right.
        RunFor(runtime, column > 0 ? request.interval : request.settle);
    }
    if (!Runtime::Get<SceneRenderer>().SaveScreenshot(request.output))
        runtime.Fail("cannot write " + request.output);
    return runtime.ExitCode();
}

} // namespace

int main(int argc, char** argv) try {
    Request request;
    CLI::App app("Draws templates of the built content as a sheet, one row each");
    app.add_option("rows", request.rows, "TEMPLATE or TEMPLATE:STATE")->required();
    app.add_option("-o,--output", request.output, "The PNG file");
    app.add_option("--cell", request.cell, "Width and height of a frame in display units");
    app.add_option("--zoom", request.zoom, "Pixels a unit");
    // Zero frames would give a sheet without width.
    app.add_option("--frames", request.frames, "Frames in a row")->check(CLI::PositiveNumber);
    app.add_option("--interval", request.interval, "Seconds from one frame to the next");
    app.add_option("--settle", request.settle, "The age of the first frame in seconds");
    app.add_option("--backdrop", request.backdrop, "A template to draw behind everything");
    // Returns from main by itself on a bad option or --help.
    CLI11_PARSE(app, argc, argv);
    return Preview(request);
} catch (const std::exception& error) {
    // Missing templates and states end up here as ContentError.
    Log::Write(Log::Level::Error, error.what());
    return 1;
}
