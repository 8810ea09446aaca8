/*
 * Hits on this piece reach only its cover, and it leaves by arriving on an exit cell. The ends of
 * a drop, a move to a point and a swap each try to collect it first. The base handler runs only
 * when that fails, since it would go on working with a cell that the piece has just left.
 */
#include "board/blocks/BringdownBlock.h"

#include <array>

#include "board/BoardCell.h"
#include "board/covers/BlockLayeredBase.h"
#include "engine/GameState.h"

namespace Tolva {
namespace {

/// Of colours 1 to 6.
constexpr std::array<std::string_view, 6> ColorNames{"_RED",     "_YELLOW", "_GREEN",
                                                     "_MAGENTA", "_NAVY",   "_BLUE"};

} // namespace

BringdownBlock::BringdownBlock() : BlockBase(E_Blocktype::BRINGDOWN, Properties::BRINGDOWN_BLOCK) {}

void BringdownBlock::SetParam(const OptionalParameter& param) {
    BlockBase::SetParam(param);
    if (color == 0) color = GameState::Instance().PickColorFromDropTable();
}

void BringdownBlock::SetPopOnlyLayered() {
    if (layered) layered->SetPop();
}

void BringdownBlock::Collect() {
    // The state set at the end makes a second call return here, so the count on the board goes
    // down once per piece.
    if (GeneralState() == E_BlockState::READYTODISPOSE) return;
    GameState& state = GameState::Instance();
    --state.bringdownCountOnBoard;
    state.bringdownCollectedAtThisTurn = true;
    // The base handler that would end the motion is skipped after a collection, so it is ended
    // here.
    SetIdleMState();
    // The report needs the cell and does nothing without one, so it comes before LeaveBoardCell.
    ReportPop();
    LeaveBoardCell();
    SetReadyToDispose();
}

bool BringdownBlock::CollectAtExit() {
    const bool isAtExit = boardcell && boardcell->isBringdownDestination;
    if (isAtExit) Collect();
    return isAtExit;
}

void BringdownBlock::SetDropMStateComplete() {
    if (!CollectAtExit()) BlockBase::SetDropMStateComplete();
}

void BringdownBlock::SetCustomTargetMStateComplete() {
    if (!CollectAtExit()) BlockBase::SetCustomTargetMStateComplete();
}

void BringdownBlock::SetSwapStateComplete() {
    if (!CollectAtExit()) BlockBase::SetSwapStateComplete();
}

std::string BringdownBlock::AnimationBase() const {
    // Colour 1 takes index 0 and colour 6 index 5. With 0 or 7 no colour name is added, and the
    // array is not read out of range.
    const bool hasName = color >= 1 && color <= std::ssize(ColorNames);
    return Prefixed(hasName ? ColorNames[static_cast<size_t>(color) - 1] : "");
}

std::string BringdownBlock::GetIdleAnimationName() const {
    // A skeletal skin has the colour's name before the idle name; another skin has its number
    // behind it, such as "_3" for colour 3.
    if (_skin.IsSkeletal()) return AnimationBase().append(Property().animation_idle);
    return std::string(Property().animation_idle) + "_" + std::to_string(color);
}

std::string BringdownBlock::GetBounceAnimationName() const {
    return AnimationBase().append(Property().animation_bounce);
}

} // namespace Tolva
