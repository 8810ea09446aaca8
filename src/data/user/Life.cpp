#include "data/user/Life.h"

#include <algorithm>
#include <cstdint>

#include "data/user/Account.h"
#include "platform/core/Format.h"
#include "platform/core/Runtime.h"

namespace Tolva {

Life::Life(int maxLife, std::chrono::milliseconds chargeTime)
    : UserRecord(eDataKeyType::LIFE, {.lifeCount = maxLife, .startChargingTime = {}}),
      _maxLife(maxLife),
      _chargeTime(chargeTime) {
    GetData();
    if (const auto start = Platform::ParseUtc(Data().startChargingTime)) {
        _chargingStartTime = *start;
    } else {
        InitChargeStartTime(Platform::TheClock().UtcNow());
    }
}

void Life::AddLife(int addCount) {
    Change().lifeCount = std::min(AddToCount(LifeCount(), addCount), _maxLife);
}

bool Life::UseLife() {
    if (LifeCount() <= 0) return false;
    if (LifeCount() == _maxLife) InitChargeStartTime(Platform::TheClock().UtcNow());
    --Change().lifeCount;
    return true;
}

void Life::InitChargeStartTime(Platform::UtcTime start) {
    _chargingStartTime = start;
    Change().startChargingTime = Platform::FormatUtc(start);
}

void Life::OnUpdate() {
    if (_chargeTime.count() <= 0) {
        // Without a period to wait for, lives are always full.
        if (LifeCount() >= _maxLife) return;
        AddLife(_maxLife);
        SaveImmediately();
        return;
    }

    const Platform::UtcTime now = Platform::TheClock().UtcNow();
    if (_chargingStartTime > now) {
        // The clock has been put back past the start of the period. Left there, the next life would
        // wait for the clock to catch up as well; no one waits more than one period.
        InitChargeStartTime(now);
        SaveImmediately();
    }

    const auto elapsed = now - _chargingStartTime;
    if (elapsed > _chargeTime) {
        // As one period a frame would give it: a life and a period for each step while more than one
        // period is left, so a time of exactly one period gives nothing yet.
        const auto periods = (elapsed - std::chrono::milliseconds(1)) / _chargeTime;
        AddLife(static_cast<int>(std::min<std::int64_t>(periods, std::max(_maxLife, 0))));
        InitChargeStartTime(_chargingStartTime + periods * _chargeTime);
        SaveImmediately();
    }
    _chargingLeftTime = _chargeTime - (now - _chargingStartTime);
}

std::string Life::ToString() const {
    return Platform::Format("[Life] LifeCount : {0}\nStartChargingTime : {1}", LifeCount(),
                            Data().startChargingTime);
}

} // namespace Tolva
