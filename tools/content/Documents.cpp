/*
 * Copies the JSON documents of the source tree to the same relative places in the output, one job
 * for each. A document is parsed only to reject a malformed one before anything is written; the
 * text itself goes out unchanged, comments included.
 */
#include <nlohmann/json.hpp>

#include "Files.h"
#include "Steps.h"

namespace Tolva::Content {
namespace {

void CheckJson(const std::string& text) {
    try {
        [[maybe_unused]] const auto parsed =
            nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::exception& error) {
        // The message opens with the library's error code in brackets, which tells an author nothing.
        const std::string message = error.what();
        // Cuts up to the first space. Without a space, npos + 1 wraps to 0 and the whole message
        // stays.
        throw std::runtime_error(message.substr(message.find(' ') + 1));
    }
}

} // namespace

void CopyDocuments(const Folders& folders, JobRunner& runner) {
    std::vector<Job> jobs;
    for (const Path& document : FindFiles(folders.source, ".json")) {
        const std::string name = NameBelow(folders.source, document);
        // Captures copies, since the job runs after the loop variables are gone.
        const auto copy = [document, target = folders.output / name] {
            const std::string text = ReadFile(document);
            CheckJson(text);
            WriteFile(target, text);
            return Paths{target};
        };
        jobs.push_back({name, {document}, copy});
    }
    runner.Run(jobs);
}

} // namespace Tolva::Content
