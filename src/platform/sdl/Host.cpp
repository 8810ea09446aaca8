/*
 * Asks the system, through SDL, for the user's language and save folder, and passes addresses on
 * to it. The functions share no state. A missing save folder throws, while the language falls back
 * to English and an address that cannot be opened leaves a warning.
 */
#include "platform/sdl/Host.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/sdl/SdlHandle.h"

namespace Tolva::Platform {

std::string SystemLanguage() {
    const SdlHandle<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    const std::string language = locales && locales->language ? locales->language : "";
    const auto isLower = [](char letter) { return letter >= 'a' && letter <= 'z'; };
    // A code of another length, such as "fil", or one with a capital becomes "en" too.
    return language.size() == 2 && std::ranges::all_of(language, isLower) ? language : "en";
}

std::filesystem::path UserDataFolder(const std::string& appName) {
    const SdlHandle<char, SDL_free> folder(SDL_GetPrefPath("", appName.c_str()));
    if (!folder) throw SdlError("There is no folder for the saves");
    return folder.get();
}

void OpenUrl(const std::string& url) {
    // The system's opener would also run local files, and read a leading dash as an option.
    constexpr std::array<std::string_view, 5> Schemes{"https://", "http://", "mailto:", "market://",
                                                      "itms-apps://"};
    if (std::ranges::none_of(Schemes, [&](std::string_view scheme) { return url.starts_with(scheme); })) {
        Log::Warning("Not opening \"{0}\": it is no web, mail or store address", url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open {0}: {1}", url, SDL_GetError());
    }
}

} // namespace Tolva::Platform
