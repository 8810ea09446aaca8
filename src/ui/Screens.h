#pragma once

#include <string>
#include <string_view>

#include "framework/Prelude.h"

/// Small steps that several screens take.
namespace Tolva::Screens {

bool IsIngamePage();
void GoToLobby();

/// Asks whether to close the game, and closes it on a yes.
void ConfirmQuit();

/// Whether `link` is a web or store address. Links come from the server, and the phone would just as
/// readily open a file or dial a number.
bool IsWebOrStoreLink(std::string_view link);
/// Hands a web or store address to the phone; anything else opens nothing.
void OpenLink(const std::string& link);

/// Gives the heroine below a widget's canvas one of her idle animations, if she is there.
void ChooseHeroineIdle(const SceneObject& widget);

} // namespace Tolva::Screens
