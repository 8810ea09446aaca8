#pragma once

#include <set>

#include "data/user/UserBase.h"

namespace Tolva {

/// The stages that the player has entered, so that no story plays twice.
class Episode final : public User::UserRecord<StoredEpisode> {
public:
    Episode();

    /// Records the stage and saves. True the first time only.
    bool IsEnterEpisode(int stageIdx);

    /// Writes only a changed record, however hard the save.
    void Save(bool /*isHard*/) override { SaveImmediately(); }
    std::string ToString() const override { return "[1. Episode] "; }

private:
    void ParseLowData();

    std::set<int> _enterEpisodes;
};

} // namespace Tolva
