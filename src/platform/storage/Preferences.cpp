#include "platform/storage/Preferences.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace Tolva::Platform {

Preferences::Preferences(const std::filesystem::path& folder, std::string_view name, FileSystem& files)
    : _files(&files) {
    if (folder.empty()) return;

    // A folder that cannot be made shows as a lock that cannot be taken.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    _lock.emplace(folder / (std::string(name) + ".lock"));
    _file = folder / (std::string(name) + ".json");
    Load();
}

bool Preferences::HasKey(std::string_view key) const {
    return _values.contains(key);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto entry = _values.find(key);
    const auto* text = entry == _values.end() ? nullptr : std::get_if<std::string>(&entry->second);
    return text ? *text : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto entry = _values.find(key);
    const auto* number = entry == _values.end() ? nullptr : std::get_if<int>(&entry->second);
    return number ? *number : fallback;
}

void Preferences::SetString(std::string_view key, std::string value) {
    _values.insert_or_assign(std::string(key), std::move(value));
    _changed = true;
}

void Preferences::SetInt(std::string_view key, int value) {
    _values.insert_or_assign(std::string(key), value);
    _changed = true;
}

bool Preferences::Commit() {
    if (!_saveRequested) return true;

    if (_changed && !_file.empty()) {
        if (const std::error_code error = WriteFile()) {
            if (!_failing) Log::Error("cannot save {0}: {1}", _file.string(), error.message());
            _failing = true;
            committed.Emit(false);
            return false;
        }
    }
    _changed = false;
    _saveRequested = false;
    _failing = false;
    committed.Emit(true);
    return true;
}

std::optional<Preferences::Values> Preferences::Parse(const std::string& text) {
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;

    Values values;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else if (value.is_number_integer() && value == value.get<int>()) {
            values.emplace(key, value.get<int>());
        } else {
            return std::nullopt;
        }
    }
    return values;
}

std::string Preferences::Serialize() const {
    auto json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : _values) {
        std::visit([&](const auto& held) { json[key] = held; }, value);
    }
    return json.dump(1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

void Preferences::Load() {
    std::string text;
    const std::error_code error = _files->Read(_file, text);
    if (error == std::errc::no_such_file_or_directory) return;

    if (auto values = error ? std::nullopt : Parse(text)) {
        _values = std::move(*values);
        return;
    }
    Log::Warning("{0} cannot be read; it is set aside and the store starts empty", _file.string());
    _mustSetAside = static_cast<bool>(SetAside());
}

std::error_code Preferences::SetAside() {
    for (int number = 1;; ++number) {
        const std::filesystem::path aside = _file.string() + ".unreadable-" + std::to_string(number);
        std::error_code error;
        if (std::filesystem::exists(aside, error)) continue;
        return error ? error : _files->Rename(_file, aside);
    }
}

std::error_code Preferences::WriteFile() {
    if (_mustSetAside) {
        const std::error_code error = SetAside();
        if (error && error != std::errc::no_such_file_or_directory) return error;
        _mustSetAside = false;
    }
    return _files->Replace(_file, Serialize());
}

} // namespace Tolva::Platform
