#include "platform/standin/SdkJournal.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "platform/core/Files.h"

namespace Tolva::Platform {

SdkJournal::SdkJournal(const std::filesystem::path& folder)
    : _file(folder.empty() ? folder : folder / "analytics.jsonl") {}

void SdkJournal::Record(const Json& entry) {
    if (!_file.empty()) {
        // The journal is a courtesy: a line that cannot be written is lost without a word.
        const std::string line = WriteJson(entry) + '\n';
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(_file, error);
        if (!error && size + line.size() > MaxFileSize) Trim();
        std::ofstream(_file, std::ios::app) << line;
    }
    Recorded.Emit(entry);
}

void SdkJournal::Trim() const {
    const std::string text = ReadFile(_file).value_or("");
    const size_t kept = std::min<size_t>(text.size(), MaxFileSize / 2);
    const size_t lineEnd = text.find('\n', text.size() - kept);
    const auto rest = std::string_view(text).substr(lineEnd == std::string::npos ? text.size() : lineEnd + 1);
    // In place: emptying the file first would make the system write it out within this frame.
    std::fstream(_file) << rest;
    std::error_code ignored;
    std::filesystem::resize_file(_file, rest.size(), ignored);
}

} // namespace Tolva::Platform
