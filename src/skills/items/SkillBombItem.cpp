/*
 * Runs a blast wave from the target cell's display position, advancing it each update until
 * Advance reports the end.
 */
#include "skills/items/SkillBombItem.h"

#include "board/BoardCell.h"

namespace Tolva {

SkillBombItem::SkillBombItem(Board& board, const BoardCell& origin, bool isCarpet)
    : GameSkillBase(board), _wave(board, origin.DisplayPosition()) {
    IsCarpet = isCarpet;
}

void SkillBombItem::UpdateMe(float delta) {
    if (_wave.Advance(delta, IsCarpet)) Finish();
}

} // namespace Tolva
