#include "board/blocks/RainbowBlock.h"

#include "engine/GameState.h"

namespace Tolva {

RainbowBlock::RainbowBlock() : SpecialBlockBase(E_Blocktype::RAINBOW, Properties::RAINBOW_BLOCK) {}

void RainbowBlock::SetParam(const OptionalParameter& param) {
    SpecialBlockBase::SetParam(param);
    color = 0;
    // With health left after a hit it would be held for a skill that never started.
    health = 1;
}

// The engine has given the rainbow its partner's colour. It keeps its health, and is counted when
// its skill ends.
void RainbowBlock::SetSwapStateComplete() {
    HideSwapTrails();
    Fire();
    if (isDone) return;
    SetHoldBySkill();
    PlayPopAnimation();
}

void RainbowBlock::IgniteFromCarpet(bool isCarpet) {
    IsPopBySomthingCarpeted = isCarpet;
    IgniteBySkill();
    IsPopBySomthingCarpeted = false;
}

void RainbowBlock::IgniteBySkill() {
    SetPop(false, false);
    if (!IsPoppingState()) return;
    color = GameState::Instance().PickColorFromDropTable();
    if (boardcell) SetHoldBySkill();
}

void RainbowBlock::SetDone() {
    if (std::exchange(isDone, true)) return;
    ReportPop();
    LeaveBoardCell();
    health = 0;
    SetReadyToDispose();
}

} // namespace Tolva
