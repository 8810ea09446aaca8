#pragma once

#include <chrono>

#include "data/user/UserBase.h"
#include "platform/core/Clock.h"

namespace Tolva {

/// The player's lives. They recharge by the wall clock, so also while the game is closed.
class Life final : public User::UserRecord<StoredLife> {
public:
    /// One life comes back every `chargeTime`, up to `maxLife`.
    Life(int maxLife, std::chrono::milliseconds chargeTime);

    int LifeCount() const { return Data().lifeCount; }
    /// The time to the next life, as of the last frame that added none.
    std::chrono::milliseconds ChargingLeftTime() const { return _chargingLeftTime; }

    /// Up to the cap. Like `UseLife`, written at the next save; the user manager saves it at once.
    void AddLife(int addCount);
    /// False when none is left. Spending from a full stock starts a whole new period.
    bool UseLife();
    void InitChargeStartTime(Platform::UtcTime start);

    /// Grants a life for every whole period that has passed, in one step and one write however long
    /// the absence. A period that would start after now starts now instead.
    void OnUpdate() override;
    std::string ToString() const override;

private:
    int _maxLife;
    std::chrono::milliseconds _chargeTime;
    Platform::UtcTime _chargingStartTime;
    std::chrono::milliseconds _chargingLeftTime{};
};

} // namespace Tolva
