#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/Json.h"

namespace Tolva::Drive {

class Driver;

/// The words after a command's name. A missing or malformed one throws `CommandError`.
class Arguments {
public:
    explicit Arguments(std::string_view text) : _text(text) {}

    bool IsEmpty() const;
    std::string_view Word();
    int Integer();
    /// Everything that is left, spaces included.
    std::string_view Rest();
    /// The place of the next word among `choices`.
    int OneOf(std::initializer_list<std::string_view> choices);

private:
    std::string_view _text;
};

/// One command of the driver. It adds its own fields to `answer`, which already holds "ok".
struct Command {
    std::string_view name;
    void (*run)(Driver& driver, Arguments& arguments, Platform::Json& answer);
};

std::span<const Command> Commands();

/// From now on every commit of the game's own save in `dataFolder` fails, as on a full disk, or works again.
/// The game need not run. Throws `CommandError` when the folder cannot be changed.
void SetSavesFailing(const std::filesystem::path& dataFolder, bool fails);
/// Whether `SetSavesFailing` has last made them fail.
bool AreSavesFailing(const std::filesystem::path& dataFolder);

} // namespace Tolva::Drive
