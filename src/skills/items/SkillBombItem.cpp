#include "skills/items/SkillBombItem.h"

#include "board/BoardCell.h"

namespace Tolva {

SkillBombItem::SkillBombItem(Board& board, const BoardCell& origin, bool isCarpet)
    : GameSkillBase(board), _wave(board, origin.DisplayPosition()) {
    IsCarpet = isCarpet;
}

} // namespace Tolva
