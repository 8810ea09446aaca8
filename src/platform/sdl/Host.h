#pragma once

#include <filesystem>
#include <string>

namespace Tolva::Platform {

class Runtime;

/// Feeds the runtime the window's input, and runs and draws its frames until it asks to quit.
/// Needs `Presentation::Window`.
void RunWindowLoop(Runtime& runtime);

/// The user's language as two lower-case letters; "en" when the system does not say.
std::string SystemLanguage();

/// The user's folder for this app's saves, made when missing. Throws when there is none.
std::filesystem::path UserDataFolder(const std::string& appName);

/// Hands a web, mail or store address to the system, without a shell. Anything else is refused with a
/// warning.
void OpenUrl(const std::string& url);

} // namespace Tolva::Platform
