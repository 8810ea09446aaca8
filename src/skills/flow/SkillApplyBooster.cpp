/*
 * Gathers the special blocks owed by boosters into a queue and places them on the board at
 * intervals of 0.15 seconds. `SetBoosters()` first clears the chosen flags and moves the shared
 * list in `GameState` into the private queue, then `ApplyNextBooster()` works through that queue.
 * Whatever finds no place is put back into the shared list, which is why that list has to be
 * emptied first.
 */
#include "skills/flow/SkillApplyBooster.h"

#include <array>
#include <utility>

#include "board/Board.h"
#include "board/blocks/BlockBase.h"
#include "data/user/UserManager.h"
#include "engine/GameState.h"
#include "framework/Global.h"
#include "platform/core/Random.h"
#include "presentation/effects/GameEffectManager.h"
#include "skills/BlockChanges.h"

namespace Tolva {

namespace {

constexpr float PlaceInterval = 0.15F;

struct Booster {
    bool GameState::* isChosen;
    eItemsType item;
    /// NONE where the booster brings only one.
    std::array<E_Blocktype, 2> specials;
};

/// In the order of placing.
constexpr std::array<Booster, 3> Boosters{{
    {&GameState::booster_1, eItemsType::BOOSTER_1, {E_Blocktype::VERTICAL, E_Blocktype::BOMB}},
    {&GameState::booster_3, eItemsType::BOOSTER_3, {E_Blocktype::BOOMERANG, E_Blocktype::BOOMERANG}},
    {&GameState::booster_2, eItemsType::BOOSTER_2, {E_Blocktype::RAINBOW, E_Blocktype::NONE}},
}};

void QueueSpecials(const Booster& booster) {
    for (const E_Blocktype special : booster.specials) {
        if (special != E_Blocktype::NONE) GameState::Instance().boosters.push_back(special);
    }
}

} // namespace

void SkillApplyBooster::OnIgnite() {
    _timer.Start(PlaceInterval);
    SetBoosters();
}

void SkillApplyBooster::SetBoosters() {
    GameState& state = GameState::Instance();
    for (const Booster& booster : Boosters) {
        // Reading and clearing in one step means that a choice is spent once, even if this skill
        // runs again.
        if (!std::exchange(state.*booster.isChosen, false)) continue;
        QueueSpecials(booster);
        Global::UserMgr().UseUserItem(static_cast<int>(booster.item));
    }
    Global::RequestSyncPost({});

    // This one is drawn at random from the three and uses up no item.
    if (std::exchange(state.booster_ads, false)) {
        QueueSpecials(Boosters.at(Platform::GameRandom().Range(0, std::ssize(Boosters))));
    }
    state.boosterApplied = true;

    // Specials left over from an earlier run stand in front: a waiting BOMB plus `booster_1` gives
    // BOMB, VERTICAL, BOMB.
    _listBooster.assign(state.boosters.begin(), state.boosters.end());
    state.boosters.clear();
    isDone = _listBooster.empty();
}

void SkillApplyBooster::UpdateMe(float delta) {
    if (_timer.Tick(delta)) ApplyNextBooster();
}

void SkillApplyBooster::ApplyNextBooster() {
    while (!_listBooster.empty()) {
        const E_Blocktype booster = _listBooster.front();
        _listBooster.pop_front();
        if (TryApplyBooster(booster)) {
            _timer.Start(PlaceInterval);
            return;
        }
        // With no place left, the loop runs on and hands back the rest of the queue in this same
        // call.
        GameState::Instance().boosters.push_back(booster);
    }
    isDone = true;
}

bool SkillApplyBooster::TryApplyBooster(E_Blocktype booster) const {
    // Asked anew for each special, since the last placing has changed the board.
    const std::vector<BlockBase*> places = _board.GetNormalBlocksWithNoObstacle();
    if (places.empty()) return false;

    BoardCell& cell = *places.front()->boardcell;
    PlaceNewBlock(cell, booster);
    GameEffectManager::Instance().AddSpecialBlockMergeEffect(cell.displayX, cell.displayY);
    return true;
}

} // namespace Tolva
