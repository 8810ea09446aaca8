// Turns the text sources of content/ into what the game loads.

#include <cstdlib>
#include <iostream>

#include "Files.h"
#include "Steps.h"

namespace {

using namespace Tolva::Content;

/// Changes whenever this program does, so that a change to a step rebuilds what the step made.
std::string ToolVersion() {
    // Hashes the bytes of the running executable, which Linux offers under this path. Where the
    // path does not exist the version is the same empty text for every build of the tool.
    const Path self = "/proc/self/exe";
    return std::filesystem::exists(self) ? std::to_string(std::hash<std::string>{}(ReadFile(self))) : "";
}

bool Build(const Path& source, const Path& output) {
    if (!std::filesystem::is_directory(source))
        throw std::runtime_error(source.string() + " is not a folder");
    std::filesystem::create_directories(output);
    // `canonical` needs folders that exist, hence the creation of the output just before. It also
    // resolves links, so the test below compares real places.
    const Folders folders{std::filesystem::canonical(source), std::filesystem::canonical(output)};
    // A relative name that does not climb out with ".." means that the output is the source folder
    // or lies inside it.
    if (!NameBelow(folders.source, folders.output).starts_with("..")) {
        throw std::runtime_error("the output folder must lie outside " + source.string());
    }

    JobRunner runner(folders.output, ToolVersion());
    CopyDocuments(folders, runner);
    CopyFonts(folders, runner);
    BuildSprites(folders, runner);
    BuildSounds(folders, runner);
    runner.Finish();

    for (const std::string& error : runner.Errors()) std::cerr << "tolva-content: error: " << error << '\n';
    if (runner.JobsRun() > 0) std::cout << "tolva-content: " << runner.JobsRun() << " steps run\n";
    // Errors gathered by the runner still make the program exit with failure, so a calling build
    // stops.
    return runner.Errors().empty();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tolva-content SOURCE_FOLDER OUTPUT_FOLDER\n";
        return EXIT_FAILURE;
    }
    try {
        return Build(argv[1], argv[2]) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "tolva-content: error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
