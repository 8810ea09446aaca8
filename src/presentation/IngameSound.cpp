/*
 * Passes a key to the global sound manager unless it is empty, so callers with an optional sound
 * need no test.
 */
#include "presentation/IngameSound.h"

#include "framework/Global.h"
#include "framework/sound/SoundManager.h"

namespace Tolva {

void PlayIngameSound(std::string_view key) {
    if (!key.empty()) Global::SoundMgr().PlayIngameSFX(key, false, false);
}

} // namespace Tolva
