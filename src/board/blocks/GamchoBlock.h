#pragma once

#include "board/blocks/Obstacles.h"

namespace Tolva {

/// An obstacle whose colour names its group. When one member is killed the rest follow one by one,
/// and only the killed one counts.
class GamchoBlock final : public StagedBlock {
public:
    GamchoBlock();

    /// Also shows the bed in the colour of its group, so that groups which touch can be told apart.
    void SetSkin() override;

    /// Lets a member of group `groupid` go; false for another group, or one that is already going.
    bool Release(int groupid);

private:
    void SetPoppingStateComplete() override;
    void ReleaseNextMembers();
    void ReleaseGlobalGamcho();

    bool _bReleased = false;
};

} // namespace Tolva
