/*
 * Measures each cell's distance from the origin once, then compares it with a radius that grows at
 * every step. The wave keeps pointers to the board's cells, so they must outlive it.
 */
#include "skills/BlastWave.h"

#include <algorithm>

#include "board/Board.h"
#include "board/blocks/BlockBase.h"
#include "board/tiles/TileBase.h"
#include "presentation/effects/GameEffectManager.h"
#include "skills/GameSkillConfig.h"

namespace Tolva {

namespace {

void Hit(BoardCell& cell, bool isCarpet) {
    if (cell.IsPoppable()) {
        cell.block->SetPopBySkill();
        GameEffectManager::Instance().ShakeBoard(false);
    } else if (!cell.block && cell.tile) {
        cell.tile->SetPop();
    }
    if (cell.tile) cell.tile->PlayGlow();
    if (isCarpet && cell.IsCarpetable()) cell.tile->SetCarpet();
}

} // namespace

BlastWave::BlastWave(const Board& board, Vec2 origin) {
    _listTargets.reserve(board.Cells().size());
    for (BoardCell* cell : board.Cells()) {
        _listTargets.push_back({.cell = cell, .distance = (cell->DisplayPosition() - origin).Length()});
    }
}

bool BlastWave::Advance(float delta, bool isCarpet) {
    _radius += GameSkillConfig::SKILL_WILDWILD_SPEED * delta;
    for (Target& target : _listTargets) {
        // A long step can reach several rings at once; their cells are then hit in board order,
        // not by distance.
        if (target.isChecked || target.distance >= _radius) continue;
        target.isChecked = true;
        Hit(*target.cell, isCarpet);
    }
    return std::ranges::all_of(_listTargets, &Target::isChecked);
}

} // namespace Tolva
