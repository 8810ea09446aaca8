/*
 * Lays a bar under a rectangle of cells and listens on the used ones for a cover going away. Until
 * the bar is collected, such an event rechecks those cells: while one still hides the bar it
 * counts as partly visible, and once none does, Clear reports it to the goals, returns the skin
 * and hits the blocks on top. Destroy walks the board to drop listeners and pointers, so it needs
 * the cells to be alive.
 */
#include "board/systems/GoldBar.h"

#include <algorithm>
#include <array>

#include "board/Board.h"
#include "board/blocks/BlockBase.h"
#include "board/tiles/TileBase.h"
#include "platform/core/Format.h"

namespace Tolva {
namespace {

/// Over the tiles and under their layers.
constexpr float BarDepth = -300;

constexpr std::array UncoveringEvents{E_BoardCellEvent::TILELAYERED_REMOVED,
                                      E_BoardCellEvent::JACKINTHEBOX_REMOVED};

bool HidesBar(const BoardCell* cell) {
    return cell->tile->IsLayered() || (cell->block && cell->block->type == E_Blocktype::JACKINTHEBOX);
}

} // namespace

void GoldBar::SetData(Board& board, Vec2Int pivot, Vec2Int size) {
    _pivot = board.getBoardCellByPos(pivot.x, pivot.y);
    _v2Size = size;
    isSingleSize = size == Vec2Int{1, 1};
    // Rows run downwards from the pivot, so a bar of size 2 by 3 covers the offsets {0, 0} to {1,
    // -2}.
    for (int across = 0; across < size.x; ++across) {
        for (int down = 0; down < size.y; ++down) LieUnder(*_pivot->Neighbour({across, -down}));
    }
    SetSkin();
}

void GoldBar::LieUnder(BoardCell& cell) {
    cell.goldBar = this;
    // An unused cell cannot cover the bar, so it counts as an opening; it gets the pointer but no
    // listener.
    if (!cell.isUsing || !cell.tile->IsLayered()) isPartiallyAppered = true;
    if (!cell.isUsing) return;

    _listBoardCells.push_back(&cell);
    for (const E_BoardCellEvent event : UncoveringEvents) {
        cell.AddEventListner(event, this,
                             [this](BoardCell&, const BoardCellEventData&) { OnCoverRemoved(); });
    }
}

void GoldBar::SetSkin() {
    _skin.Borrow("HIDDEN", E_DPLAYER::TILE);
    _skin.Animate("HIDDEN");
    _skin.Play(Platform::Format("HIDDENIDLE_{0}X{1}", _v2Size.x, _v2Size.y));
    const Vec2 farCorner = _pivot->PositionAt({_v2Size.x - 1, 1 - _v2Size.y});
    _skin.Place((_pivot->DisplayPosition() + farCorner) / 2, BarDepth);
}

Vec3 GoldBar::GetWorldPosition() const {
    return _skin.WorldPosition();
}

void GoldBar::OnCoverRemoved() {
    // The listeners outlive Clear, so the flag keeps a later cover's removal from collecting the
    // bar twice.
    if (_bReleased) return;
    if (std::ranges::any_of(_listBoardCells, HidesBar)) {
        isPartiallyAppered = true;
    } else {
        Clear();
    }
}

void GoldBar::Clear() {
    _bReleased = true;
    // The flight to the goal starts from the skin, so that goes back only afterwards.
    _pivot->DispatchEvent(E_BoardCellEvent::MISSION_COLLECTED, this);
    _skin.Release();
    for (BoardCell* cell : _listBoardCells) {
        if (cell->IsPoppable()) cell->block->SetPopByETC();
        cell->goldBar = nullptr;
    }
}

void GoldBar::Destroy() {
    _skin.Release();
    for (BoardCell* cell : _listBoardCells) {
        for (const E_BoardCellEvent event : UncoveringEvents) cell->RemoveEventListener(event, this);
    }
    _listBoardCells.clear();
    // The list lacks the unused cells, which LieUnder also pointed at the bar, so the whole board
    // is searched.
    for (BoardCell* cell : _pivot->GetBoard().Cells()) {
        if (cell->goldBar == this) cell->goldBar = nullptr;
    }
}

} // namespace Tolva
