/*
 * Merges a bomb with a line block while blocks around the origin shrink into it, then sweeps three
 * rows and, 0.3 seconds later, three columns. Drawing in starts at once, alongside the slide, and
 * `SlideAndPlay()` times the rest. `_listSuspended` links the two halves: `DrawIn()` adds the
 * blocks it makes invincible, and `SweepColumns()` undoes that, ends the blocks and empties the
 * list. The claimed cells and the two merged blocks are let go last, in `Finish()`.
 */
#include "skills/combinations/SkillThreeByThreePlusFourByOne.h"

#include <array>

#include "board/BoardCell.h"
#include "board/blocks/BlockBase.h"
#include "platform/anim/Tween.h"
#include "presentation/IngameSound.h"
#include "skills/GameSkillManager.h"

namespace Tolva {

namespace {

constexpr float MergeSeconds = 0.35F;
constexpr float RowsSeconds = 0.3F;
constexpr float ColumnsSeconds = 0.45F;

constexpr float DrawInSeconds = 0.1F;
constexpr float ShrinkDelay = 0.2F;
constexpr float ShrinkSeconds = 0.6F;

constexpr std::array<Vec2Int, 8> Neighbours{
    {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};
/// The three lines of a sweep, by their distance from the origin's.
constexpr std::array Lines{0, -1, 1};

bool CanBeDrawnIn(BlockBase& block) {
    return block.IsDroppable() && !block.IsSpecial() && block.type != E_Blocktype::BRINGDOWN;
}

} // namespace

void SkillThreeByThreePlusFourByOne::OnIgnite() {
    HoldBlocks();
    SlideAndPlay({
        {[this] { PlayCombineEffect(EffectEnd::Awaited); }, MergeSeconds},
        {[this] { SweepRows(); }, RowsSeconds},
        {[this] { SweepColumns(); }, ColumnsSeconds},
        {[this] { Finish(); }},
    });
    GatherNeighbours();
    PlayIngameSound("sfx_block_special_3x3_4x1");
}

void SkillThreeByThreePlusFourByOne::GatherNeighbours() {
    for (const Vec2Int offset : Neighbours) {
        BoardCell* cell = _bcOrigin.Neighbour(offset);
        if (!cell) continue;
        // Claimed even when the cell is empty or its block may not be drawn in; the claims last
        // until `Finish()`.
        _listOwned.Claim(*cell);
        if (cell->block && CanBeDrawnIn(*cell->block)) DrawIn(*cell->block);
    }
}

void SkillThreeByThreePlusFourByOne::SuspendNeighbours() {
    for (const Vec2Int offset : Neighbours) {
        const BoardCell* cell = _bcOrigin.Neighbour(offset);
        if (!cell || !cell->block) continue;
        cell->block->SetSuspendMoving(true);
        _listSuspended.push_back(cell->block);
    }
}

void SkillThreeByThreePlusFourByOne::DrawIn(BlockBase& block) {
    const auto scale = [&block](float value) { block.SetScale(value); };
    Platform::TweenValue(_lifetime, block.Scale(), 0, ShrinkSeconds, scale).SetDelay(ShrinkDelay);

    // Start and end are captured once, so the block heads for where the slave was at this call,
    // even if the slave moves on.
    const auto move = [&block, from = block.Position(), to = _bbSlave.Position()](float share) {
        block.SetPosition(Platform::Lerp(from, to, share));
    };
    Platform::TweenValue(_lifetime, 0, 1, DrawInSeconds, move).SetEase(Platform::Ease::InBack);

    block.SetInvinsibleByExternal();
    _listSuspended.push_back(&block);
}

void SkillThreeByThreePlusFourByOne::SweepRows() const {
    for (const int line : Lines) {
        // Off the board there is no cell and the line is skipped: an origin in a corner gives two
        // rows and two columns.
        BoardCell* cell = _bcOrigin.Neighbour({0, line});
        if (cell)
            GameSkillManager::Instance().AddHorizontalRemoveSkill(_board, *cell, {.isCarpet = IsCarpet});
    }
}

void SkillThreeByThreePlusFourByOne::SweepColumns() {
    for (const int line : Lines) {
        BoardCell* cell = _bcOrigin.Neighbour({line, 0});
        if (cell) GameSkillManager::Instance().AddVerticalRemoveSkill(_board, *cell, {.isCarpet = IsCarpet});
    }

    // The shrinking has not quite ended yet.
    Platform::KillTweens(_lifetime);
    // With the tweens stopped, they can no longer overwrite the scale set here or touch a block
    // after it has ended.
    for (BlockBase* block : _listSuspended) {
        block->SetScale(1);
        block->SetUninvinsibleByExternal();
        block->SetSoftTerminate();
    }
    _listSuspended.clear();
}

void SkillThreeByThreePlusFourByOne::Finish() {
    _listOwned.ReleaseAll();
    TerminateBlocks();
}

} // namespace Tolva
