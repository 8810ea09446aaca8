/*
 * Holds what tiles share: the cell, at most one layer and an optional bring-down arrow. Attaching
 * a layer places it at the tile, while detaching raises an event on the cell, which is how a gold
 * bar learns that it was uncovered. Pops and hammer checks are passed on to the layer.
 */
#include "board/tiles/TileBase.h"

#include "board/BoardCell.h"
#include "board/GameBoardManager.h"
#include "board/tiles/TileLayeredBase.h"
#include "engine/GameState.h"

namespace Tolva {
namespace {

constexpr int CarpetScore = 200;

} // namespace

TileBase::TileBase(E_Tiletype kind, const TilePropertyBase& property)
    : AbstractGameBoardObject(property, DepthOfKind(kind)), type(kind), _property(property) {}

AbstractGameBoardObject* TileBase::Attachment() const {
    return layered;
}

void TileBase::Destroy() {
    if (layered) layered->Destroy();
    layered = nullptr;
    _bringdownIndicator.Release();
    AbstractGameBoardObject::Destroy();
}

void TileBase::AssignBoardCell(BoardCell& cell) {
    // Keeps the first cell; a call with another one has no effect while it is set.
    if (!boardcell) boardcell = &cell;
}

// Needs an assigned cell, since the arrow's animation is named after that cell's drop direction.
void TileBase::SetAsBringDownDestination() {
    _bringdownIndicator.Borrow("BRINGDOWN", E_DPLAYER::OUTEREFFECT);
    _bringdownIndicator.Animate("BRINGDOWN");
    _bringdownIndicator.Play(std::string("BRINGARROW_").append(SideWordOf(boardcell->dropDirection)));
    _bringdownIndicator.Place(Position(), 0);
}

void TileBase::AttachTileLayered(TileLayeredBase& layer) {
    // A second layer is left unattached, which is why SetCarpet checks for one before it
    // allocates.
    if (layered) return;
    layered = &layer;
    layer.AssignTile(*this);
    layer.SetPosition(Position());
    layer.SetZ(z());
}

void TileBase::DetachTileLayered() {
    // The pointer is emptied before the event, so that a listener that looks at the tile, as
    // GoldBar does, no longer finds the layer.
    TileLayeredBase* removed = std::exchange(layered, nullptr);
    if (removed && boardcell) boardcell->DispatchEvent(E_BoardCellEvent::TILELAYERED_REMOVED, removed);
}

void TileBase::SetCarpet() {
    if (layered) return;
    TileLayeredBase& carpet = *GameBoardManager::Instance().AllocTileLayeredBase(E_TileLayeredType::CARPET);
    AttachTileLayered(carpet);
    carpet.PlayMakeAnimation();
    carpet.PlayMakeSound();
    GameState::Instance().CurrentScore += CarpetScore;
}

void TileBase::SetPop() {
    if (layered && layered->IsPoppableState()) layered->SetPop();
}

bool TileBase::IsCarpeted() const {
    return layered && layered->type == E_TileLayeredType::CARPET;
}

bool TileBase::IsSingleHammerAble() const {
    return layered && layered->IsSingleHammerAble();
}

bool TileBase::IsStableState() const {
    // A layer that is still busy keeps the whole tile unstable, even when the tile itself has
    // settled.
    return _enumGeneralState == E_TileState::STABLE && (!layered || layered->IsStableState());
}

} // namespace Tolva
