#pragma once

#include <string>

#include "data/localization/LocalizationType.h"
#include "data/user/DataKeyType.h"
#include "framework/page/PageType.h"
#include "framework/sound/SoundTypes.h"

/// The texts of the framework's enumerations. A value that is no member gives its number.
namespace Tolva::TypeAsist {

/// The page's name, such as "LobbyPage".
std::string ToName(ePageType type);
/// The language's key in the language file.
std::string ToName(eLocalizationType type);
/// A display name; not the key under which the record is stored.
std::string ToName(eDataKeyType type);
/// The group's folder of clips.
std::string ToName(eSoundType type);
/// The name of the music's mixer channel.
std::string ToName(eBGMType type);
/// The key of the UI clip.
std::string ToName(eUIModuleSfxType type);

} // namespace Tolva::TypeAsist
