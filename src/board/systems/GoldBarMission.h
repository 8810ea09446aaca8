#pragma once

#include "board/systems/GoldBar.h"

#include <deque>
#include <span>

namespace Tolva {

struct GoldBarsLayout;

/// All the gold bars of a level.
class GoldBarMission {
public:
    void SetData(Board& board, std::span<const GoldBarsLayout> groups);
    void Destroy();

private:
    /// A deque, because cells point at the bars.
    std::deque<GoldBar> _listGoldBars;
};

} // namespace Tolva
