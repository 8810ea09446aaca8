#pragma once

#include <deque>
#include <span>

#include "board/systems/GoldBar.h"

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
