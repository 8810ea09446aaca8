/*
 * Caps the shown charge at `targetcount`, and `Apply` zeroes both counts before raising either
 * event, so listeners read the spent state.
 */
#include "engine/PowerUpSlotData.h"

#include <algorithm>

#include "board/BoardTypes.h"

namespace Tolva {

PowerUpSlotData::PowerUpSlotData() : maketype(E_Blocktype::BOOMERANG) {}

void PowerUpSlotData::SetCurrenttargetcount(int count) {
    _shownCount = std::min(count, targetcount);
    VALUE_CHANGED.Emit();
}

void PowerUpSlotData::Apply() {
    currentRealCount = 0;
    SetCurrenttargetcount(0);
    APPLY_POWERUP.Emit();
}

} // namespace Tolva
