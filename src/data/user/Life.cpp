#include "data/user/Life.h"

#include <algorithm>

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

    const auto elapsed = Platform::TheClock().UtcNow() - _chargingStartTime;
    if (elapsed <= _chargeTime) {
        _chargingLeftTime = _chargeTime - elapsed;
        return;
    }
    AddLife(1);
    InitChargeStartTime(_chargingStartTime + _chargeTime);
    SaveImmediately();
}

std::string Life::ToString() const {
    return Platform::Format("[Life] LifeCount : {0}\nStartChargingTime : {1}", LifeCount(),
                            Data().startChargingTime);
}

} // namespace Tolva
