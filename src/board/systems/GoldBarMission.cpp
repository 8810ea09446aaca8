/*
 * Lays one bar per pivot, those of a group sharing its size; each is built in place because cells
 * and listeners keep its address.
 */
#include "board/systems/GoldBarMission.h"

#include "board/level/LevelLayout.h"

namespace Tolva {

void GoldBarMission::SetData(Board& board, std::span<const GoldBarsLayout> groups) {
    for (const GoldBarsLayout& group : groups) {
        for (const Vec2Int pivot : group.pivots)
            _listGoldBars.emplace_back().SetData(board, pivot, group.size);
    }
}

void GoldBarMission::Destroy() {
    for (GoldBar& bar : _listGoldBars) bar.Destroy();
    _listGoldBars.clear();
}

} // namespace Tolva
