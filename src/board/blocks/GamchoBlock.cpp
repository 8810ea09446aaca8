/*
 * Passes a release along blocks of one colour. A member that is out of health releases its
 * neighbours as its pop ends, and each of them does the same after its own delay. Where no
 * neighbour accepts, one member elsewhere is tried, and the chain ends when none is left to
 * accept.
 */
#include "board/blocks/GamchoBlock.h"

#include "board/Board.h"
#include "framework/util/TolvaUtils.h"

namespace Tolva {

GamchoBlock::GamchoBlock() : StagedBlock(E_Blocktype::GAMCHO, Properties::GAMCHO_BLOCK) {}

void GamchoBlock::SetSkin() {
    StagedBlock::SetSkin();
    const SceneObject* beds = _skin.Root() ? _skin.Root()->Find("Body/Beds") : nullptr;
    if (!beds) return;
    const int count = beds->ChildCount();
    for (int index = 0; index < count; ++index) {
        // With 4 beds, colour 1 shows child 0, colour 4 child 3 and colour 5 child 0 again. Adding
        // the count keeps colour 0 from giving a negative index.
        beds->Child(index)->SetActive(index == (color + count - 1) % count);
    }
}

bool GamchoBlock::Release(int groupid) {
    // A member already dying from a hit passes the release on itself. One that is popping but
    // still has health can be released.
    const bool isDying = IsPoppingState() && health <= 0;
    if (_bReleased || isDying || color != groupid) return false;
    health = 0;
    _bReleased = true;
    SetTimedState(E_BlockState::POPPING, GameEngineConfig::GAMCHO_RELEASE_DELAY_TIME);
    _skin.PlayOneShot("RELEASE");
    return true;
}

void GamchoBlock::SetPoppingStateComplete() {
    if (health <= 0 && boardcell) {
        _bReleased = true;
        ReleaseNextMembers();
    }
    // The base call comes last because it takes the block off its cell, which the search for
    // further members reads.
    StagedBlock::SetPoppingStateComplete();
}

void GamchoBlock::ReleaseNextMembers() {
    bool hasPassedOn = false;
    for (const BoardCell* neighbour : boardcell->listNearBoardCell) {
        auto* member = dynamic_cast<GamchoBlock*>(neighbour->block);
        if (member && member->Release(color)) hasPassedOn = true;
    }
    if (!hasPassedOn) ReleaseGlobalGamcho();
}

/// The chain jumps to one member anywhere on the board.
void GamchoBlock::ReleaseGlobalGamcho() {
    std::vector<BlockBase*> gamchos = boardcell->GetBoard().GetBlocksByType(E_Blocktype::GAMCHO);
    TolvaUtils::ShuffleList(gamchos);
    for (BlockBase* gamcho : gamchos) {
        if (static_cast<GamchoBlock*>(gamcho)->Release(color)) return;
    }
}

} // namespace Tolva
