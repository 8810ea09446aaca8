#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/Runtime.h"
#include "platform/core/Signal.h"
#include "platform/storage/FileSystem.h"

namespace Tolva::Platform {

/// A key-value store of texts and integers, kept in one file that is only ever replaced whole.
///
/// Setting a value changes memory alone. `Save` asks for a commit, which comes at the frame's end, so
/// everything that one frame saves reaches the disk together.
class Preferences final : public Service {
public:
    /// A store that lives in memory only.
    Preferences() = default;
    /// Opens `folder/name.json`, making the folder when needed; an empty `folder` means memory only.
    /// A file that cannot be read is set aside and the store starts empty. Throws `std::runtime_error`
    /// when the folder is unusable or another copy of the game has the store open.
    explicit Preferences(const std::filesystem::path& folder, std::string_view name = "preferences",
                         FileSystem& files = FileSystem::Native());

    bool HasKey(std::string_view key) const;
    /// The value under `key`, or `fallback` when there is none of that type.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value);

    /// Asks for everything set so far to be written by the next `Commit`.
    void Save() { _saveRequested = true; }
    /// Writes now if a save was asked for. False when that failed: the failure is logged, and the next
    /// call tries again.
    bool Commit();
    /// After each commit that a save asked for, with its outcome: true when the file now holds everything
    /// that memory does. What is sent out of the device waits for it, so that nothing leaves that a crash
    /// could take back.
    Signal<bool> committed;
    /// Whether the file holds everything that memory does: nothing has been set since the last commit that
    /// succeeded, or the store lives in memory.
    bool IsOnDisk() const { return !_changed || _file.empty(); }
    /// Called by the runtime at the end of each frame, on pause and on quit.
    void Flush() override { Commit(); }

private:
    using Values = std::map<std::string, std::variant<std::string, int>, std::less<>>;

    static std::optional<Values> Parse(const std::string& text);
    std::string Serialize() const;
    void Load();
    std::error_code SetAside();
    std::error_code WriteFile();

    Values _values;
    std::filesystem::path _file; ///< Empty for a store in memory.
    FileSystem* _files = nullptr;
    std::optional<FileLock> _lock;
    bool _changed = false; ///< Memory differs from the file.
    bool _saveRequested = false;
    bool _mustSetAside = false; ///< An unreadable file is still in the way.
    bool _failing = false;      ///< The last commit failed; a run of failures is logged once.
};

} // namespace Tolva::Platform
