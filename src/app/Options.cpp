/*
 * Declares the command line with CLI11 and writes what it finds straight into the caller's
 * `Options`. An option that is not given leaves its field alone, so values set beforehand act as
 * defaults. An empty result means carry on, and a number is the exit code to stop with.
 */
#include "app/Options.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "platform/core/Log.h"

namespace Tolva {
namespace {

using Platform::PlatformKind;

// "1080x1920" splits at index 4 into 1080 and 1920. Text that is no number counts as 0, and so
// does the height when there is no "x", so the range check below rejects malformed input too.
Platform::Vec2Int ParseScreenSize(std::string_view text) {
    constexpr int Smallest = 64;
    constexpr int Largest = 8192;
    const auto cross = text.find('x');
    const int width = Platform::ParseInt(text.substr(0, cross)).value_or(0);
    const int height =
        cross == std::string_view::npos ? 0 : Platform::ParseInt(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < Smallest || std::max(width, height) > Largest) {
        throw CLI::ValidationError("--screen",
                                   Platform::Format("expected WxH, each from {0} to {1}", Smallest, Largest));
    }
    return {width, height};
}

} // namespace

std::optional<int> ParseOptions(int argc, char** argv, const std::string& description, Options& options,
                                const std::function<void(CLI::App&)>& addOwn) {
    const std::map<std::string, PlatformKind> platforms{
        {"android", PlatformKind::Android}, {"ios", PlatformKind::IOS}, {"desktop", PlatformKind::Desktop}};
    // `at` finds its key because the `IsMember` check on the option runs before this callback.
    const auto setPlatform = [&](const std::string& name) { options.platform = platforms.at(name); };
    const auto setScreen = [&](const std::string& size) { options.screenSize = ParseScreenSize(size); };

    CLI::App app(description);
    app.add_option("--data", options.dataFolder, "Where saves are kept")->type_name("DIR");
    app.add_option("--overlay", options.overlayFolder, "JSON content looked up before the shipped one")
        ->check(CLI::ExistingDirectory);
    app.add_option_function<std::string>("--platform", setPlatform, "What the device reports")
        ->check(CLI::IsMember(platforms));
    app.add_option("--language", options.language, "System language: en, fr, es, de, pt, ko, ja")
        ->type_name("CODE");
    app.add_option_function<std::string>("--screen", setScreen, "Screen size in pixels")->type_name("WxH");
    app.add_option("--server", options.serverUrl, "A real game server (plain http only on loopback)")
        ->type_name("URL");
    app.add_flag("--offline", options.offline, "Start without a connection");
    // The program's own options must be declared before parsing, or they would be refused as
    // unknown.
    if (addOwn) addOwn(app);

    // `CLI::Success` derives from `CLI::ParseError`, so it must be caught first, or asking for
    // help would be reported as an error. The `ValidationError` of `ParseScreenSize` is a
    // `ParseError` as well and ends in the second handler.
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        Platform::Log::Error("{0} (see --help)", error.what());
        return 2;
    }
}

} // namespace Tolva
