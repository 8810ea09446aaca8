/*
 * Moves a record between memory and its preference entry, as JSON that is encrypted into one
 * string. Writes depend on the change flag: a hard save sets it first, and `SetData` clears it.
 */
#include "data/user/UserBase.h"

#include <array>

#include "data/user/SecurityAsist.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/storage/Preferences.h"

namespace Tolva::User {
namespace {

std::string_view PreferenceKey(eDataKeyType key) {
    // Must stay in the order of the enum's numbers; `at` throws for a key past the end.
    constexpr std::array Names{"ACCOUNT", "OPTION", "LIFE", "TUTORIAL", "EPISODE"};
    return Names.at(static_cast<std::size_t>(key));
}

Platform::Preferences& Store() {
    return Platform::Runtime::Get<Platform::Preferences>();
}

} // namespace

void UserBase::Save(bool isHard) {
    if (isHard) MarkChanged();
    SaveImmediately();
}

void UserBase::SaveImmediately() {
    if (_isValueChange) SetData();
}

void UserBase::GetData() {
    const std::string_view key = PreferenceKey(_key);
    if (!Store().HasKey(key)) {
        CreateData();
        return;
    }
    const std::optional<std::string> json = SecurityAsist::DecryptString(Store().GetString(key));
    // A failed read leaves both the present values and the stored entry alone; the next write
    // replaces the entry.
    if (!json || !FromJson(*json))
        Platform::Log::Warning("The saved record {0} cannot be read; it starts afresh", key);
}

void UserBase::SetData() {
    Initialize();
    Store().SetString(PreferenceKey(_key), SecurityAsist::EncryptString(ToJson()));
    Store().Save();
}

} // namespace Tolva::User
