/*
 * Blasts that hit a fixed pattern of cells around an origin. OnIgnite hits the pattern through
 * HitAt and Hit, which claim each cell and call the subclass's PopBlock where the cell is
 * poppable, and then starts the timer. When the timer expires the blast finishes and releases its
 * claims, except that SkillBomb2 first uses one expiry for its outer ring.
 */
#include "skills/specials/BombSkills.h"

#include <array>

#include "board/BoardCell.h"
#include "board/blocks/BlockBase.h"
#include "board/tiles/TileBase.h"
#include "presentation/effects/GameEffectManager.h"

namespace Tolva {

namespace {

// Offsets from the origin in columns and rows, in the order in which the cells are hit.
constexpr std::array<Vec2Int, 8> SquareByColumns{
    {{-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};
constexpr std::array<Vec2Int, 8> SquareByRows{
    {{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
constexpr std::array<Vec2Int, 4> Cross{{{-1, 0}, {0, -1}, {0, 1}, {1, 0}}};
// clang-format off
constexpr std::array<Vec2Int, 16> KnockBackRing{{
    {-2, 2}, {-2, 1}, {-2, 0}, {-2, -1}, {-2, -2},
    {2, 2},  {2, 1},  {2, 0},  {2, -1},  {2, -2},
    {-1, 2}, {0, 2},  {1, 2},  {-1, -2}, {0, -2},  {1, -2},
}};
// clang-format on

constexpr float KnockBackPower = 800;
constexpr float CraterSeconds = 0.4F;
constexpr float SecondRingDelay = 0.13F;
constexpr float SecondRingCraterSeconds = 0.3F;

/// The second-ring offsets behind one of the first ring: a step further along each axis on which
/// it lies off the origin, the upper or left one first.
std::vector<Vec2Int> OffsetsBehind(Vec2Int offset) {
    // A corner has two cells behind it, an edge cell one: (-1, 1) gives (-2, 1) and (-1, 2), while
    // (0, 1) gives (0, 2). Four corners and four edges make twelve cells, and the corners of the
    // five by five square stay out.
    const Vec2Int sideways{offset.x * 2, offset.y};
    const Vec2Int upOrDown{offset.x, offset.y * 2};
    if (offset.y == 0) return {sideways};
    if (offset.x == 0) return {upOrDown};
    if (offset.x < 0) return {sideways, upOrDown};
    return {upOrDown, sideways};
}

} // namespace

void BlastSkill::UpdateMe(float delta) {
    if (_timer.Tick(delta)) OnTimerEnd();
}

void BlastSkill::Hit(BoardCell& cell) {
    _claims.Claim(cell);
    Glow(cell);
    // A block covers the floor: the tile is hit only on a cell that has no block when the blast
    // arrives.
    if (!cell.block && cell.tile) cell.tile->SetPopByBomb();
    if (cell.IsPoppable()) PopBlock(*cell.block);
}

BoardCell* BlastSkill::HitAt(Vec2Int offset) {
    BoardCell* cell = _origin.Neighbour(offset);
    if (!cell) return nullptr;
    Hit(*cell);
    SpreadCarpet(*cell);
    return cell;
}

void BlastSkill::KnockBack() const {
    for (const Vec2Int offset : KnockBackRing) {
        const BoardCell* cell = _origin.Neighbour(offset);
        if (cell && cell->block) cell->block->SetKnockBack(Platform::ToVec2(offset), KnockBackPower);
    }
}

void BlastSkill::Finish() {
    isDone = true;
    // CutShort comes here too, so a blast that is cut short also gives its cells back.
    _claims.ReleaseAll();
}

SkillBomb::SkillBomb(Board& board, BoardCell& origin, bool isCarpet) : BlastSkill(board, origin) {
    IsCarpet = isCarpet;
}

void SkillBomb::OnIgnite() {
    Glow(_origin);
    SpreadCarpet(_origin);
    for (const Vec2Int offset : SquareByColumns) HitAt(offset);
    KnockBack();
    _timer.Start(CraterSeconds);
}

void SkillBomb::PopBlock(BlockBase& block) const {
    block.SetPopByBomb(IsCarpet);
}

SkillBomb2::SkillBomb2(Board& board, BoardCell& origin, bool isCarpet) : BlastSkill(board, origin) {
    IsCarpet = isCarpet;
}

void SkillBomb2::OnIgnite() {
    IsCarpet = IsCarpet || StartsCarpet(_origin);
    Glow(_origin);
    SpreadCarpet(_origin);
    for (const Vec2Int offset : SquareByRows) {
        const BoardCell* cell = HitAt(offset);
        // Going on to the next offset queues nothing behind this neighbour: a shield at (1, 0)
        // spares (2, 0).
        if (!cell || cell->Holds(E_Blocktype::SHIELD)) continue;

        // Decided now and stored with the outer cell, since the second phase no longer knows which
        // neighbour the cell lay behind.
        const bool passesCarpet = !cell->Holds(E_Blocktype::WOODBLOCK);
        for (const Vec2Int behind : OffsetsBehind(offset)) {
            if (BoardCell* outer = _origin.Neighbour(behind))
                _listSecondTarget.push_back({outer, passesCarpet});
        }
    }
    _timer.Start(SecondRingDelay);
    GameEffectManager::Instance().ShakeBoard(false);
}

void SkillBomb2::PopBlock(BlockBase& block) const {
    block.SetPopByBomb2(IsCarpet);
}

void SkillBomb2::OnTimerEnd() {
    // The timer expires twice: after 0.13 seconds the outer ring is hit, and after 0.3 more the
    // blast ends. The claims of the first ring last through both.
    if (_bSecondPhaseDone) {
        Finish();
    } else {
        PopSecondPhase();
    }
}

void SkillBomb2::PopSecondPhase() {
    for (const OuterTarget& target : _listSecondTarget) {
        // Calls Hit and not HitAt, which would call SpreadCarpet for cells behind wood as well.
        Hit(*target.cell);
        if (target.isCarpetable) SpreadCarpet(*target.cell);
    }
    _timer.Start(SecondRingCraterSeconds);
    _bSecondPhaseDone = true;
}

SkillBonusBomb::SkillBonusBomb(Board& board, BoardCell& origin) : BlastSkill(board, origin) {
    IsCarpet = origin.IsCarpetSourceable();
}

void SkillBonusBomb::OnIgnite() {
    Glow(_origin);
    for (const Vec2Int offset : Cross) HitAt(offset);
    _timer.Start(CraterSeconds);
}

void SkillBonusBomb::PopBlock(BlockBase& block) const {
    block.SetPopByETC();
}

} // namespace Tolva
