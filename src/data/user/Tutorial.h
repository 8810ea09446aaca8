#pragma once

#include "data/user/UserBase.h"

namespace Tolva {

/// The levels whose tutorial has been shown.
class Tutorial final : public User::UserRecord<StoredTutorial> {
public:
    Tutorial();

    bool IsExistTutorial(int level) const;
    /// Saves at once, unless the level is already listed.
    void AddTutorialData(int level);

    std::string ToString() const override { return "[Tutorial]"; }
};

} // namespace Tolva
