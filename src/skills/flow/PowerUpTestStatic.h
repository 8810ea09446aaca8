#pragma once

#include <memory>
#include <vector>

namespace Tolva {

class PowerUpSlotData;

/// The four power-ups that a level can offer.
namespace PowerUpTestStatic {

/// Draws up to two different slots, by their base chances, from those that the level enables.
std::vector<std::shared_ptr<PowerUpSlotData>> GetTwoSlots();

} // namespace PowerUpTestStatic

} // namespace Tolva
