#pragma once

#include <array>
#include <string>

#include "framework/Prelude.h"

namespace Tolva {

enum class E_Blocktype;

/// A power-up that is charged by collecting blocks of one colour.
class PowerUpSlotData {
public:
    PowerUpSlotData();

    /// The collected count as shown; never above `targetcount`.
    int currenttargetcount() const { return _shownCount; }
    void SetCurrenttargetcount(int count);

    bool IsPowerUpReady() const { return currentRealCount >= targetcount; }
    /// Spends the charge: zeroes both counts and raises both events.
    void Apply();

    std::string name;
    int baseprob = 33;
    int targetcolor = 1;
    int targetcount = 10;
    E_Blocktype maketype;
    std::array<int, 3> makeprob{15, 65, 20};
    int currentRealCount = 0;

    /// Raised when the shown count is set.
    Signal<> VALUE_CHANGED;
    Signal<> APPLY_POWERUP;

private:
    int _shownCount = 0;
};

} // namespace Tolva
