// What a block may do, by its kind, its cover and its state.

#include "board/blocks/BlockBase.h"
#include "board/covers/BlockLayeredBase.h"

namespace Tolva {

using enum E_BlockState;

// A block without a cover counts as having a stable one, so callers need no null check of their
// own.
bool BlockBase::IsCoverStable() const {
    return !layered || layered->IsStableState();
}

bool BlockBase::IsStableState() const {
    return _enumGeneralState == STABLE && !IsMoving() && IsCoverStable();
}

// Being in READYTODISPOSE is not enough: the block also waits until its skin has finished playing
// and its cover is ready too.
bool BlockBase::IsReadyToDisposeState() const {
    return _enumGeneralState == READYTODISPOSE && !_skin.IsBusy() &&
           (!layered || layered->IsReadyToDisposeState());
}

bool BlockBase::IsDroppable() const {
    return _property.isDroppable && !(layered && layered->IsPreventDrop());
}

bool BlockBase::IsDroppableState() const {
    // POPPING is allowed because a block that survives a hit tries to fall on at the end of its
    // pop delay, before it is set back to STABLE.
    const bool mayFall =
        _enumGeneralState == STABLE || _enumGeneralState == POPPING || _enumGeneralState == HOLDINGBYSKILL;
    return mayFall && !IsMoving() && health != 0 && countTargeted == 0 && IsDroppable();
}

bool BlockBase::IsSwappable() const {
    return _property.isSwappable && !(layered && layered->IsPreventSwap());
}

bool BlockBase::IsSwappableState() const {
    return IsSwappable() && IsStableState();
}

// A cover in the middle of its own state blocks a match even if it would not prevent one when
// stable.
bool BlockBase::IsMatchable() const {
    return _property.isMatchable && IsCoverStable() && !(layered && layered->IsPreventMatch());
}

bool BlockBase::IsMatchableState() const {
    // A bounce starts only after the block has reached its cell, so it can already be matched
    // while it springs back. IsStableState is stricter and refuses it.
    const bool isInItsCell = !IsMoving() || _enumMovingState == E_BlockMovingState::BOUNCING;
    return _enumGeneralState == STABLE && isInItsCell && countTargeted == 0 && IsMatchable();
}

bool BlockBase::IsPoppableState() const {
    return _enumGeneralState == STABLE && countTargeted == 0 && IsPoppable() && IsCoverStable();
}

bool BlockBase::IsObstacle() const {
    return _property.IsObstacle || (layered && layered->IsObstacle());
}

// A cover counts only while it has health: at 1 it stops the carpet, at 0 it no longer does, even
// if still attached.
bool BlockBase::IsPreventCarpet() const {
    return _property.isPreventCarpet || (layered && layered->health > 0);
}

bool BlockBase::IsSingleHammerAble() const {
    return _property.isSingleHammerable || (layered && layered->IsSingleHammerAble());
}

bool BlockBase::IsRainbowAble() const {
    return type == E_Blocktype::NORMAL && (_enumGeneralState == STABLE || _enumGeneralState == SWAP);
}

} // namespace Tolva
