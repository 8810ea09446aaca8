/*
 * Copies the font files that the descriptors name from the system's font folders into the output.
 * For each descriptor, CopyFaces reads its "faces" list, finds every face by file name and returns
 * the copies as the job's results. A face that is not installed stops the step with an error.
 */
#include <nlohmann/json.hpp>

#include <cstdlib>

#include "Files.h"
#include "Steps.h"

namespace Tolva::Content {
namespace {

Paths FontFolders() {
    // Searched in this order, and the first match wins, so a system font comes before the user's
    // own of the same name.
    Paths folders{"/usr/share/fonts", "/usr/local/share/fonts"};
    if (const char* home = std::getenv("HOME")) folders.push_back(Path(home) / ".local/share/fonts");
    return folders;
}

Path FindInstalledFace(const Path& fileName) {
    for (const Path& folder : FontFolders()) {
        for (const Path& file : FindFiles(folder, fileName.extension().string())) {
            if (file.filename() == fileName) return file;
        }
    }
    throw std::runtime_error("the font file " + fileName.string() + " is not installed");
}

Paths CopyFaces(const Path& descriptorFile, const Path& targetFolder) {
    const auto descriptor =
        nlohmann::json::parse(ReadFile(descriptorFile), nullptr, true, /*ignore_comments=*/true);
    Paths copies;
    for (const std::string face : descriptor.at("faces")) {
        const std::string bytes = ReadFile(FindInstalledFace(face));
        copies.push_back(targetFolder / face);
        WriteFile(copies.back(), bytes);
    }
    return copies;
}

} // namespace

void CopyFonts(const Folders& folders, JobRunner& runner) {
    // One at a time, because descriptors share faces.
    for (const Path& descriptor : FindFiles(folders.source / "Fonts", ".json")) {
        // The captures are references, so the job must be done before this turn of the loop ends.
        const auto copy = [&] { return CopyFaces(descriptor, folders.output / "Fonts"); };
        // The suffix tells this job from the one that CopyDocuments names after the same
        // descriptor.
        runner.Run({{NameBelow(folders.source, descriptor) + " (faces)", {descriptor}, copy}});
    }
}

} // namespace Tolva::Content
