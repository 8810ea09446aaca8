/*
 * Runs the content build as a separate program from the test's own folder, and makes small
 * pictures to feed it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/TempFolder.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

namespace Tolva::Platform {

struct ToolRun {
    bool succeeded = false;
    std::string output; ///< both streams
};

/// Runs the real content build.
inline ToolRun BuildContent(const std::filesystem::path& source, const std::filesystem::path& output) {
    const TempFolder scratch;
    const std::filesystem::path log = scratch.Path() / "log";
    // std::system yields only a status, so the output goes through a file. The quotes keep a path
    // with spaces whole, and 2>&1 must follow the redirection for errors to land in the log too.
    const std::string command =
        Format("'{0}' '{1}' '{2}' >'{3}' 2>&1", (ProgramFolder() / "tolva-content").string(), source.string(),
               output.string(), log.string());
    const bool succeeded = std::system(command.c_str()) == 0;
    return {succeeded, ReadFile(log).value_or("")};
}

/// A picture of one colour.
inline std::string PlainSvg(const std::string& attributes, const std::string& color = "#fff") {
    return Format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" {0}><rect width="100%" height="100%" fill="{1}"/></svg>)",
        attributes, color);
}

} // namespace Tolva::Platform
