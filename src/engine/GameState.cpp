/*
 * Keeps the counters of the running level and turns collected pieces into goal progress. A piece
 * is compared with the goals by category, kind and colour, and each match either starts an effect
 * that is handed the goal or lowers the goal's counts at once. Goals carry two counts: completion
 * queries read the shown one, while the win test reads the real one. Move, item and power-up
 * setters store the new value before they announce or derive anything from it. The colour draws
 * read the drop table in leveldata, so a level must be set before they are called.
 */
#include "engine/GameState.h"

#include <algorithm>

#include "board/blocks/BlockBase.h"
#include "board/covers/BlockLayeredBase.h"
#include "board/level/GameLevelData.h"
#include "board/systems/GoldBar.h"
#include "board/tiles/TileLayeredBase.h"
#include "data/ItemTypes.h"
#include "data/tables/GameDataManager.h"
#include "engine/CollectData.h"
#include "engine/PowerUpSlotData.h"
#include "framework/Global.h"
#include "framework/bus/Messages.h"
#include "framework/util/TolvaUtils.h"
#include "platform/core/Random.h"
#include "presentation/overlay/GameSceneEffectManager.h"

namespace Tolva {
namespace {

using Goal = std::shared_ptr<CollectData>;

/// The goals for which a piece of this category, kind and colour counts.
template <class Kind>
std::vector<Goal> Matching(const std::vector<Goal>& goals, char category, Kind type, int color) {
    // Keeps the order of the goals, on which FirstShownCount depends. The pointers are shared with
    // the input, so a change made through the result reaches the goal itself.
    std::vector<Goal> matching;
    for (const Goal& goal : goals) {
        if (goal->CheckTarget(category, static_cast<int>(type), color)) matching.push_back(goal);
    }
    return matching;
}

// Only the front goal is read; a second goal for the same piece does not affect the answer. No
// goal gives 0, which the completion checks take as done.
int FirstShownCount(const std::vector<Goal>& goals) {
    return goals.empty() ? 0 : goals.front()->currentcount();
}

// The amount is signed, and each goal gets all of it rather than a share.
void AddToAll(const std::vector<Goal>& goals, int amount) {
    for (const Goal& goal : goals) {
        goal->AddToCounts(amount);
    }
}

void ResetAll(const std::vector<Goal>& goals, int count) {
    for (const Goal& goal : goals) {
        goal->ResetCounts(count);
    }
}

// Hands the goal to the effect and leaves its counts alone. Types that share an effect also pass
// their type, and a big plate passes its health. A type without a case of its own gets the default
// effect.
void StartFlight(const BlockBase& block, const Goal& goal) {
    GameSceneEffectManager& effects = GameSceneEffectManager::Instance();
    const Vec3 start = block.GetWorldPosition();
    switch (block.type) {
        case E_Blocktype::NORMAL: effects.AddNormalCollectThrow(goal, start); break;
        case E_Blocktype::VERTICAL:
        case E_Blocktype::HORIZONTAL:
        case E_Blocktype::BOMB: effects.AddBombCollectThrow(block.type, goal, start); break;
        case E_Blocktype::RAINBOW:
        case E_Blocktype::BOOMERANG: effects.AddWildSpineCollectThrow(block.type, goal, start); break;
        case E_Blocktype::BRINGDOWN: effects.AddBringdownCollectThrow(goal, start, block.color); break;
        case E_Blocktype::BOX: effects.AddSlimeBearCollectThrow(goal, start); break;
        case E_Blocktype::WOODBLOCK: effects.AddWoodBoxCollectThrow(goal, start); break;
        case E_Blocktype::SHIELD: effects.AddCusionCollectThrow(goal, start); break;
        case E_Blocktype::JACKINTHEBOX: effects.AddIceCreamCollectThrow(goal, start); break;
        case E_Blocktype::BIGPLATE: effects.AddLipstickCollectThrow(goal, start, block.health); break;
        default: effects.AddDefaultCollectThrow(goal, start); break;
    }
}

void StartFlight(const BlockLayeredBase& cover, const Goal& goal) {
    GameSceneEffectManager& effects = GameSceneEffectManager::Instance();
    const Vec3 start = cover.GetWorldPosition();
    switch (cover.type) {
        case E_BlockLayeredType::SPRINGJAIL: effects.AddSpringJailCollectThrow(goal, start); break;
        case E_BlockLayeredType::SLIME: effects.AddJellyFakeCollectThrow(goal, start); break;
        case E_BlockLayeredType::ICE: effects.AddIceCollectThrow(goal, start); break;
        default: effects.AddDefaultCollectThrow(goal, start); break;
    }
}

// The type of the piece selects the StartFlight overload. A piece that matches two goals starts
// two flights, or lowers both goals by one when it needs no effect. The counts are lowered here
// only in the second case; lowering them beside a flight as well would mix the two ways of
// counting.
template <class Piece>
void Collect(const std::vector<Goal>& goals, char category, const Piece& piece) {
    for (const Goal& goal : Matching(goals, category, piece.type, piece.color)) {
        if (piece.IsCollectEffectNeeded()) {
            StartFlight(piece, goal);
        } else {
            goal->AddToCounts(-1);
        }
    }
}

} // namespace

void GameState::SetMoveHard(int moveCnt) {
    SetMoves(moveCnt, false);
}

void GameState::AddMove(int addMoveCnt, bool isTween) {
    SetMoves(CurrentMove + addMoveCnt, isTween);
}

void GameState::UseMove(bool isTween) {
    // With no moves left the count stays at 0, but the HUD is still told.
    SetMoves(std::max(CurrentMove - 1, 0), isTween);
}

void GameState::SetMoves(int moves, bool isTween) {
    // The value is stored first, so a receiver that reads CurrentMove finds the number that the
    // message carries.
    CurrentMove = moves;
    Global::BroadCast(eBroadcastHandlerType::WIDGET, MsgIngameMoveCnt(CurrentMove, isTween));
}

int GameState::CalcGameClearJewel() const {
    // One jewel for each remaining move on top of the fixed reward: a reward of 10 with 7 moves
    // left gives 17.
    return Global::GameDataMgr().GAME_CLEAR_REWARD() + RemainMove;
}

void GameState::SetCurrentCombo(int combo) {
    // HandleMatch passes the old combo plus one without looking at the flag and relies on this
    // test to drop it.
    if (isCountingCombo) _intCurrentCombo = combo;
}

void GameState::ResetCombo() {
    _intCurrentCombo = 0;
    isCountingCombo = false;
}

void GameState::SetCurrentItem(eItemsType item) {
    // The item is stored before this, so a listener that asks for CurrentItem sees the new one.
    _enumSelectedItem = item;
    (item == eItemsType::NONE ? ITEM_CANCELED : ITEM_SELECTED).Emit();
}

void GameState::ItemUsed() {
    ITEM_USED.Emit();
}

void GameState::ItemExecuteComplete() {
    // Disarming comes first, so listeners of the completion already see NONE. It bypasses
    // SetCurrentItem, which would raise ITEM_CANCELED for a finished item.
    ForgetItem();
    ITEM_COMPLETED.Emit();
}

void GameState::ForgetItem() {
    _enumSelectedItem = eItemsType::NONE;
}

void GameState::SetPowerup(std::string flags) {
    _powerup = std::move(flags);
    // "0110" enables slots 1 and 2, counted from 0. A short string leaves the remaining slots off,
    // and characters after the fourth are ignored. Every slot is written, so nothing stays on from
    // an earlier call.
    for (size_t slot = 0; slot < PowerupSlots; ++slot) {
        ListPowerupEnabled[slot] = slot < _powerup.size() && _powerup[slot] == '1';
    }
    // Counted from the slots and not from the string, so that IsPowerupLocked agrees with what is
    // enabled.
    totalPowerupCounts = static_cast<int>(std::ranges::count(ListPowerupEnabled, true));
}

bool GameState::IsPowerUpReady() const {
    return PowerupSlotData && PowerupSlotData->IsPowerUpReady();
}

void GameState::CheckPowerUpBlock(const BlockBase& block) const {
    // Without an attached slot nothing happens. The charge is not changed here; the effect
    // receives the slot data.
    if (PowerupSlotData && block.type == E_Blocktype::NORMAL && block.color == PowerupSlotData->targetcolor) {
        GameSceneEffectManager::Instance().AddPowerupCollectThrow(PowerupSlotData, block.GetWorldPosition());
    }
}

bool GameState::IsCleared() const {
    // Reads the real count, not the shown one. A negative count is also met, and an empty goal
    // list counts as cleared.
    return std::ranges::all_of(collectTargets, [](const Goal& goal) { return goal->currentRealCount <= 0; });
}

void GameState::CollectBlock(BlockBase& block) {
    Collect(collectTargets, CollectData::Block, block);
    // Independent of the goals: one block can count for a goal and charge the power-up too.
    CheckPowerUpBlock(block);
}

void GameState::CollectBlockLayered(BlockLayeredBase& blocklayered) {
    Collect(collectTargets, CollectData::BlockLayered, blocklayered);
}

void GameState::CollectTileLayered(TileLayeredBase& tilelayered) {
    // Unlike blocks and covers, a tile layer is not asked whether it needs an effect: every match
    // flies, and no count is lowered here.
    for (const Goal& goal :
         Matching(collectTargets, CollectData::TileLayered, tilelayered.type, tilelayered.color)) {
        GameSceneEffectManager::Instance().AddDefaultCollectThrow(goal, tilelayered.GetWorldPosition());
    }
}

void GameState::CollectMission(GoldBar* goldbar) {
    if (!goldbar) return;
    for (const Goal& goal : Matching(collectTargets, CollectData::Mission, goldbar->type, goldbar->color)) {
        GameSceneEffectManager::Instance().AddHiddenObjectCollectThrow(goal, goldbar->GetWorldPosition(),
                                                                       goldbar->GetSize());
    }
}

void GameState::IncreaseCollectBlockCount(E_Blocktype type, int color, int count) {
    AddToAll(Matching(collectTargets, CollectData::Block, type, color), count);
}

void GameState::DecreaseCollectTileLayeredCount(E_TileLayeredType type, int color, int count) {
    // Callers pass a positive number: 3 here adds -3 to each matching goal.
    AddToAll(Matching(collectTargets, CollectData::TileLayered, type, color), -count);
}

void GameState::RefreshCollectBlockCount(E_Blocktype type, int color, int count) {
    ResetAll(Matching(collectTargets, CollectData::Block, type, color), count);
}

void GameState::RefreshCollectBlockLayeredCount(E_BlockLayeredType type, int color, int count) {
    ResetAll(Matching(collectTargets, CollectData::BlockLayered, type, color), count);
}

void GameState::RefreshCollectTileLayeredCount(E_TileLayeredType type, int color, int count) {
    ResetAll(Matching(collectTargets, CollectData::TileLayered, type, color), count);
}

bool GameState::CheckCompleteBlock(const BlockBase& block) const {
    return FirstShownCount(Matching(collectTargets, CollectData::Block, block.type, block.color)) <= 0;
}

bool GameState::CheckCompleteBlockLayered(const BlockLayeredBase& blocklayered) const {
    return FirstShownCount(Matching(collectTargets, CollectData::BlockLayered, blocklayered.type,
                                    blocklayered.color)) <= 0;
}

bool GameState::CheckCompleteTileLayered(E_TileLayeredType type, int color) const {
    return GetCurrnetTileLayeredCount(type, color) <= 0;
}

bool GameState::CheckCompleteCollectMission(E_MissionType type, int color) const {
    return GetCurrnetCollectMissionCount(type, color) <= 0;
}

int GameState::GetCurrnetTileLayeredCount(E_TileLayeredType type, int color) const {
    return FirstShownCount(Matching(collectTargets, CollectData::TileLayered, type, color));
}

int GameState::GetCurrnetCollectMissionCount(E_MissionType type, int color) const {
    return FirstShownCount(Matching(collectTargets, CollectData::Mission, type, color));
}

int GameState::PickColorFromDropTable() const {
    constexpr int FallbackColor = 1;
    // With no weights there is nothing to draw from, so no random number is used up.
    if (leveldata->droptotal <= 0) return FallbackColor;

    const int draw = Platform::GameRandom().Range(0, leveldata->droptotal);
    // With weights 2, 0, 3 and cumulative values 2, 2, 5, a draw of 2 gives colour 1, and a draw
    // of 3 passes index 1 and gives colour 3. The weight test matters for a leading zero: with a
    // cumulative value of 0, a draw of 0 would otherwise pick a colour that must not drop.
    for (size_t i = 0; i < leveldata->drop_data.size(); ++i) {
        // "At most" favours the first colour by one; the levels are balanced with that.
        if (leveldata->drop_data[i] != 0 && draw <= leveldata->drop_cumulative[i])
            return static_cast<int>(i) + 1;
    }
    return FallbackColor;
}

int GameState::PickColorFromDropTableCollectDataFirst() const {
    std::vector<int> wanted;
    for (const Goal& goal : collectTargets) {
        // A goal for any colour names none to prefer, so it is left out. A colour asked for by two
        // goals is listed twice and is therefore more likely to come first.
        if (goal->IsNormalBlock() && goal->currentcount() > 0 && goal->targetcolor != CollectData::AnyColor) {
            wanted.push_back(goal->targetcolor);
        }
    }
    TolvaUtils::ShuffleList(wanted);
    // Takes the first colour in shuffled order that can drop: with wanted 5, 1, 3 and drop colours
    // 1, 3 the result is 1.
    const auto found = std::ranges::find_first_of(wanted, leveldata->drop_colors);
    return found == wanted.end() ? 0 : *found;
}

} // namespace Tolva
