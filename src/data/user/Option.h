#pragma once

#include "data/user/UserBase.h"

namespace Tolva {

/// The player's switches. Each change is applied and saved at once.
class Option final : public User::UserRecord<StoredOption> {
public:
    Option();

    bool OnBGM() const { return Data().onBGM; }
    bool OnSFX() const { return Data().onSFX; }
    bool OnPushMsg() const { return Data().onPushMsg; }
    void SetBGM(bool isActive);
    void SetSFX(bool isActive);
    void SetPushMsg(bool isActive);

    std::string ToString() const override;
};

} // namespace Tolva
