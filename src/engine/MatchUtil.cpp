/*
 * Carries out a match: HandleMatch raises the combo, decides which special is due, and then either
 * merges the blocks into it or pops them all. Both paths add to the score in GameState, multiplied
 * by the combo, so the combo has to be raised before them. The carpet flag is also set on the
 * match first and then read for the cells as they are handled.
 */
#include "engine/MatchUtil.h"

#include <algorithm>
#include <string>

#include "board/BoardCell.h"
#include "board/GameBoardManager.h"
#include "board/blocks/BlockBase.h"
#include "board/tiles/TileBase.h"
#include "engine/GameEngineConfig.h"
#include "engine/GameState.h"
#include "framework/Global.h"
#include "framework/sound/SoundManager.h"
#include "presentation/effects/GameEffectManager.h"

namespace Tolva::MatchUtil {
namespace {

constexpr int MaxComboMultiplier = 4;
constexpr int ComboSoundCount = 8;

void PlayComboSound() {
    // Combo 0 plays sound 1, and from combo 7 on sound 8 is repeated.
    const int number = std::min(GameState::Instance().CurrentCombo() + 1, ComboSoundCount);
    Global::SoundMgr().PlayIngameSFX("sfx_block_match_combo_" + std::to_string(number));
}

void AddScore(int blockCount, int base) {
    GameState::Instance().CurrentScore += ComboAppliedScore(blockCount * base);
}

void SpreadCarpet(const MatchInfo& match, BoardCell& cell) {
    if (match.IsCarpet && cell.IsCarpetable()) cell.tile->SetCarpet();
}

void MergeIntoOrigin(const MatchInfo& match, const std::vector<BoardCell*>& cells) {
    for (BoardCell* const cell : cells) {
        // After a switch of origin, the new origin may still be listed among the square cells.
        if (cell == match.matchOrigin) continue;
        // A cell may be empty; its tile still glows and can take carpet.
        if (cell->block) cell->block->SetMerging(*match.matchOrigin);
        cell->tile->PlayGlow();
        SpreadCarpet(match, *cell);
    }
}

void MergeIntoSpecial(const MatchInfo& match, E_Blocktype special) {
    const bool isPlane = special == E_Blocktype::BOOMERANG;
    MergeRelatedBlocks(match);
    // The square cells merge only for a plane; the other specials draw in just their row and
    // column.
    if (isPlane) MergeIntoOrigin(match, match.squareBucket);

    BlockBase* const block = GameBoardManager::Instance().AllocBlock(special);
    PlaceNewBlock(*match.matchOrigin, *block, match.IsCarpet);

    // A plane uses the count that leaves out cells shared by the square and a run. A square with a
    // row of 3 scores 5 blocks, where the general count would give 6.
    AddScore(isPlane ? match.GetCountOfMatchRelatedBlocksForTwoByTwo() : match.GetCountOfMatchRelatedBlocks(),
             special == E_Blocktype::RAINBOW ? GameEngineConfig::SCORE_SPECIAL_WILD_MATCH_BASE
                                             : GameEngineConfig::SCORE_SPECIAL_BOMB_MATCH_BASE);
}

} // namespace

bool CheckMatch(const std::optional<MatchInfo>& matchinfo) {
    return matchinfo && matchinfo->isMatchableSet();
}

E_Blocktype SpecialMadeBy(const MatchInfo& match) {
    switch (match.GetMatchResultType()) {
        case E_MATCHTYPE::NORMAL_WILD: return E_Blocktype::RAINBOW;
        case E_MATCHTYPE::NORMAL_BOMB: return E_Blocktype::BOMB;
        // The runs cannot be equal here: one is 4 long and the other below 3. A row of 4 gives
        // VERTICAL, a column of 4 HORIZONTAL.
        case E_MATCHTYPE::NORMAL_LINE:
            // A line block clears across the run that made it.
            return match.rowMatch > match.colMatch ? E_Blocktype::VERTICAL : E_Blocktype::HORIZONTAL;
        case E_MATCHTYPE::NROMAL_PLANE: return E_Blocktype::BOOMERANG;
        default: return E_Blocktype::NONE;
    }
}

void HandleMatch(std::optional<MatchInfo> matchinfo, bool isuserswap) {
    if (!CheckMatch(matchinfo)) return;

    GameState& state = GameState::Instance();
    // The player's own swap leaves the combo as it is; matches that follow from it raise it by one
    // each, as long as counting is on.
    if (!isuserswap) state.SetCurrentCombo(state.CurrentCombo() + 1);
    matchinfo->PreCheckCarpet();

    const E_Blocktype special = SpecialMadeBy(*matchinfo);
    // The origin is moved only when a special is due. If all matched blocks are covered, none can
    // give way to the special, and the match pops like a plain one.
    if (special != E_Blocktype::NONE && CheckAndTryMakeValidOrigin(*matchinfo)) {
        MergeIntoSpecial(*matchinfo, special);
    } else {
        PopMatches(*matchinfo);
    }
}

void PopMatches(const MatchInfo& matchinfo) {
    std::vector<BoardCell*> cells = matchinfo.rowBucket;
    cells.insert(cells.end(), matchinfo.colBucket.begin(), matchinfo.colBucket.end());
    cells.insert(cells.end(), matchinfo.squareBucket.begin(), matchinfo.squareBucket.end());
    // The buckets leave the origin out, so without this its block would survive the match.
    cells.push_back(matchinfo.matchOrigin);

    for (BoardCell* const cell : cells) {
        if (cell->block) cell->block->SetPop(/*affectnear=*/true, /*byskill=*/false);
        SpreadCarpet(matchinfo, *cell);
    }
    // Once per match, outside the loop, however many blocks pop.
    PlayComboSound();
    AddScore(matchinfo.GetCountOfMatchRelatedBlocks(), GameEngineConfig::SCORE_NORMAL_MATCH_BASE);
}

bool CheckAndTryMakeValidOrigin(MatchInfo& matchinfo) {
    return matchinfo.TrySwitchOrigin();
}

void MergeRelatedBlocks(const MatchInfo& matchinfo) {
    MergeIntoOrigin(matchinfo, matchinfo.rowBucket);
    MergeIntoOrigin(matchinfo, matchinfo.colBucket);
}

void PlaceNewBlock(BoardCell& target, BlockBase& newblock, bool iscarpet) {
    // The old block is prepared, marked for disposal and unlinked from both sides before the new
    // one is placed, so the cell never refers to two blocks. An empty target skips this.
    if (BlockBase* const old = target.block) {
        old->SetPreProcessForMergingOrigin();
        old->SetReadyToDispose();
        old->DetachFromBoardCell();
        target.DetachBlock();
    }
    target.PlaceBlock(newblock);

    target.tile->PlayGlow();
    if (iscarpet) target.tile->SetCarpet();
    // The blasts of this same moment must not set the new block off.
    newblock.SetInvincible(GameEngineConfig::INVINCIBLE_TIME);

    GameEffectManager::Instance().AddSpecialBlockMergeEffect(target.displayX, target.displayY);
    Global::SoundMgr().PlayIngameSFX("sfx_block_normal_match_special");
    PlayComboSound();
}

int ComboAppliedScore(int scorebase) {
    // The lower bound keeps a match at combo 0 from scoring nothing. A base of 30 gives 30 at
    // combo 0 or 1, 60 at 2, and 120 from 4 on.
    return scorebase * std::clamp(GameState::Instance().CurrentCombo(), 1, MaxComboMultiplier);
}

} // namespace Tolva::MatchUtil
