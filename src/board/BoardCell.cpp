/*
 * Keeps one grid position: it sets up the tile, block, covers and collider there, supplies refill
 * blocks, and answers what may be done with the cell. `Init` works from the ground up, since a
 * layer needs its tile and a cover needs its block. `GameBoardManager` allocates these objects,
 * while the cell just points at them and lets go in `Destroy`. Most tests combine the state of the
 * tile with that of the block, and check the pointer before asking the object.
 */
#include "board/BoardCell.h"

#include <array>

#include "board/Board.h"
#include "board/GameBoardManager.h"
#include "board/blocks/SpecialBlockBase.h"
#include "board/covers/BlockLayeredBase.h"
#include "board/systems/Generator.h"
#include "board/tiles/PipeTile.h"
#include "board/tiles/TileLayeredBase.h"
#include "engine/GameState.h"

namespace Tolva {
namespace {

constexpr Vec2 CellSize{GameEngineConfig::BOARDCELL_WIDTH, GameEngineConfig::BOARDCELL_HEIGHT};

struct OutlinePiece {
    /// Where the piece lies from the cell's centre, in half cells.
    Vec2Int side;
    std::string_view state;
    float degrees;
};

// Sides come first, then corners. The pictures are shared, and the angle turns each to face its
// edge.
constexpr std::array<OutlinePiece, 8> OutlinePieces{{
    {{-1, 0}, "SIDE", 90},
    {{1, 0}, "SIDE", 90},
    {{0, 1}, "SIDE", 0},
    {{0, -1}, "SIDE", 0},
    {{-1, 1}, "OUTCORNER", 0},
    {{1, 1}, "OUTCORNER", -90},
    {{-1, -1}, "OUTCORNER", 90},
    {{1, -1}, "OUTCORNER", 180},
}};

// Tells a diagonal route from a straight one; both coordinates must differ.
bool AreDiagonal(const BoardCell& first, const BoardCell& second) {
    return first.Col != second.Col && first.Row != second.Row;
}

} // namespace

BoardCell::BoardCell(Board& board, int col, int row) : Col(col), Row(row), _board(board) {
    RefreshPosition();
}

// An unused cell returns before it gets a tile, so its tests answer false. A cell whose tile
// cannot hold a block still gets a collider.
void BoardCell::Init(const BoardCellData& data) {
    initialBoardCellData = data;
    InitDynamicData();
    isUsing = !data.isNotUsing;
    if (!isUsing) return;

    InitTile();
    if (IsTileOccupiable()) InitPieces();
    _bccCollider.emplace().SetBoardCell(*this);
}

void BoardCell::InitTile() {
    const BoardCellData& data = initialBoardCellData;
    isGenerator = data.IsGenerator();
    isBringdownDestination = data.IsBringdownDestination();
    dropDirection = data.Direction();
    v2DropDirectionVector = StepOf(dropDirection);

    tile = GameBoardManager::Instance().AllocTile(data.tiletype, data.tileparam);
    if (!tile) return;
    tile->SetPosition(DisplayPosition());
    tile->SetZ(0);
    tile->AssignBoardCell(*this);
    if (isBringdownDestination) tile->SetAsBringDownDestination();
    if (auto* pipe = dynamic_cast<PipeTile*>(tile)) pipe->SetSkinDirection(dropDirection);
}

// Needs a tile, which `Init` ensures through `IsTileOccupiable`. The cover is requested last
// because it hangs on the block: without a block none is allocated.
void BoardCell::InitPieces() {
    const BoardCellData& data = initialBoardCellData;
    GameBoardManager& objects = GameBoardManager::Instance();
    if (auto* layer = objects.AllocTileLayeredBase(data.tilelayeredtype, data.tilelayeredparam)) {
        tile->AttachTileLayered(*layer);
    }

    BlockBase* newBlock = objects.AllocBlock(data.blocktype, data.blockparam);
    if (!newBlock) return;
    PlaceBlock(*newBlock);
    if (auto* cover = objects.AllocBlockLayeredBase(data.blocklayeredtype, data.blocklayeredparam)) {
        newBlock->AttachBlockLayered(*cover);
    }
}

// The span copies no data, so the level record must outlive the queue.
void BoardCell::InitPresetData(std::span<const BoardCellData> data) {
    _presetData = data;
}

void BoardCell::AppendDropToRoute(BoardCell& target) {
    dropToRouteVertices.addVertex(target, AreDiagonal(*this, target));
}

void BoardCell::AppendDropFromRoute(BoardCell& target) {
    dropFromRouteVertices.addVertex(target, AreDiagonal(*this, target));
}

void BoardCell::DrawOutlines() {
    if (!IsTileOccupiable()) return;
    const auto isOpen = [this](Vec2Int side) {
        const BoardCell* neighbour = Neighbour(side);
        // A zero step counts as open so that sides and corners can share one condition below. For
        // the left side (-1, 0) the three checks become left, left and zero, so just the left
        // neighbour matters. For the corner (1, 1) they are the diagonal, the right and the upper
        // neighbour.
        return side == Vec2Int{} || !neighbour || !neighbour->IsTileOccupiable();
    };
    for (const auto& [side, state, degrees] : OutlinePieces) {
        // Only outer corners get a piece: both of their sides and the diagonal are open.
        if (!isOpen(side) || !isOpen({side.x, 0}) || !isOpen({0, side.y})) continue;
        ObjectSkin& piece = _outlines.emplace_front();
        piece.Borrow("OUTLINE", E_DPLAYER::OUTLINE);
        piece.Animate("OUTLINE");
        piece.Play(state);
        // Half a cell per step puts a side piece on the middle of the edge and a corner piece on
        // the corner itself.
        piece.Place(DisplayPosition() + Platform::ToVec2(side) * CellSize / 2, 0);
        piece.SetRotation(degrees);
    }
}

void BoardCell::ClearDroppingGrid() {
    dropFromRouteVertices.clear();
    dropToRouteVertices.clear();
    dropgridflag = false;
}

void BoardCell::ClearPositionalRelatedProperties() {
    ClearDroppingGrid();
    listNearBoardCell.clear();
    listDiagnalBoardCell.clear();
    checkingflag = false;
}

void BoardCell::InitDynamicData() {
    dropgridflag = false;
    checkingflag = false;
    _fPreviousBlockSpeed = 0;
}

// Clears what `Init`, the presets and `DrawOutlines` put here. Each object is told to go before
// its pointer is dropped, and the outline skins are released before the list that holds them is
// emptied. Event listeners stay, since their owners remove them.
void BoardCell::Destroy() {
    initialBoardCellData = {};
    _presetData = {};
    if (block) block->Destroy();
    block = nullptr;
    if (tile) tile->Destroy();
    tile = nullptr;
    if (_bccCollider) _bccCollider->Destroy();
    _bccCollider.reset();
    for (ObjectSkin& piece : _outlines) piece.Release();
    _outlines.clear();
}

Vec2 BoardCell::PositionAt(Vec2Int step) const {
    return DisplayPosition() + Platform::ToVec2(step) * CellSize;
}

float BoardCell::RowDepth() const {
    return GameEngineConfig::OFFSET_ROW_Z * static_cast<float>(Row);
}

Vec3 BoardCell::GetWorldPosition() const {
    return _bccCollider ? _bccCollider->GetWorldPosition() : Vec3{};
}

BoardCell* BoardCell::Neighbour(Vec2Int step) const {
    return _board.getBoardCellByPos(Col + step.x, Row + step.y);
}

// Without `initdisplay` the cell keeps its old centre on screen, while `Neighbour` and `RowDepth`
// already follow the new column and row.
void BoardCell::ChangePosition(int col, int row, bool initdisplay) {
    Col = col;
    Row = row;
    if (initdisplay) RefreshPosition();
}

void BoardCell::RefreshPosition() {
    // Halving happens in floats, so an even count works too: 9 columns have their middle at 4, 8
    // columns at 3.5. With 9 columns, column 0 lies four cell widths left of zero, which matches
    // the lookup by point in `Board`.
    const Vec2 middleCell = Platform::ToVec2({Board::colCount - 1, Board::rowCount - 1}) / 2;
    const Vec2 position = (Platform::ToVec2({Col, Row}) - middleCell) * CellSize;
    displayX = position.x;
    displayY = position.y;
}

void BoardCell::AttachBlock(BlockBase& newBlock) {
    if (block) return;
    block = &newBlock;
    newBlock.SetZ(RowDepth());
}

// `AttachBlock` ignores a taken cell, but the two calls after it would still link and move
// `newBlock`. That is why the cell must be empty.
void BoardCell::PlaceBlock(BlockBase& newBlock) {
    AttachBlock(newBlock);
    newBlock.AssignBoardCell(*this);
    newBlock.SetPosition(DisplayPosition());
}

void BoardCell::ResetPosition() {
    if (!block) return;
    block->SetPosition(DisplayPosition());
    block->SetZ(RowDepth());
}

void BoardCell::setNewBlock() {
    BlockBase& newBlock = MakeRefillBlock();
    PlaceBlock(newBlock);
    // Must follow `PlaceBlock`, which puts the block on the centre. The start lies one cell
    // against the drop direction: for a drop of (0, -1) that is (0, 1), the place above, from
    // where the block falls in.
    newBlock.SetPosition(PositionAt(-v2DropDirectionVector));
    newBlock.SetNewBlock(_fPreviousBlockSpeed);
}

BlockBase& BoardCell::MakeRefillBlock() {
    GameBoardManager& objects = GameBoardManager::Instance();
    BlockBase* made = nullptr;
    if (!_presetData.empty()) {
        const BoardCellData& preset = _presetData.front();
        // The preset is used up even if no block comes of it. In that case the drop table decides,
        // without asking the generator.
        _presetData = _presetData.subspan(1);
        made = objects.AllocBlock(preset.blocktype, preset.blockparam);
    } else if (generator) {
        made = generator->GenerateBlock();
    }
    if (made) return *made;

    const GameBoardObjectParameter drawn{.C = GameState::Instance().PickColorFromDropTable()};
    // The result is dereferenced unchecked, so allocating a normal block must always succeed.
    return *objects.AllocBlock(E_Blocktype::NORMAL, drawn);
}

void BoardCell::AddEventListner(E_BoardCellEvent type, const void* owner, BoardCellEvent listener) {
    _bcEvents.push_back({type, owner, std::move(listener)});
}

// Removes all of the owner's listeners for this event type, and does nothing when there are none.
void BoardCell::RemoveEventListener(E_BoardCellEvent type, const void* owner) {
    std::erase_if(_bcEvents,
                  [&](const Listener& listener) { return listener.type == type && listener.owner == owner; });
}

void BoardCell::DispatchEvent(E_BoardCellEvent type, const BoardCellEventData& data) {
    // Loops over a copy, because a callback may add or remove listeners and so change `_bcEvents`.
    // A listener removed during the round is still called in it, and one added waits for the next
    // event.
    for (const Listener& listener : std::vector(_bcEvents)) {
        if (listener.type == type) listener.callback(*this, data);
    }
}

bool BoardCell::Holds(E_Blocktype type) const {
    return block && block->type == type;
}

bool BoardCell::IsTileOccupiable() const {
    return tile && tile->type == E_Tiletype::NORMAL;
}

bool BoardCell::IsUserSwappable() const {
    return block && block->IsSwappableState();
}

bool BoardCell::IsMatchable() const {
    return block && block->IsMatchableState();
}

bool BoardCell::IsPoppable() const {
    return block && block->IsPoppableState();
}

bool BoardCell::IsActivatableByDoubleClick() const {
    // `IsSpecial` guards the call of `AsSpecial`, so the order of the tests matters.
    return block && block->IsSpecial() && block->AsSpecial()->IsActivatableByDoubleClick();
}

bool BoardCell::IsBlockShufflable() const {
    return block && block->IsShufflable();
}

// An empty cell qualifies, as does a normal block without a cover.
bool BoardCell::IsBubbleable() const {
    return IsTileOccupiable() && (!block || (block->type == E_Blocktype::NORMAL && !block->IsLayered()));
}

bool BoardCell::IsJackInTheBoxable() const {
    return IsTileOccupiable() && (!block || block->IsJackInTheBoxable());
}

bool BoardCell::IsSingleHammerAble() const {
    // A block, when present, decides alone; the tile is asked just when the cell is empty.
    // `IsCrossHammerAble` follows the same rule.
    return IsTileOccupiable() && (block ? block->IsSingleHammerAble() : tile->IsSingleHammerAble());
}

bool BoardCell::IsCrossHammerAble() const {
    return IsTileOccupiable() && (block ? block->IsCrossHammerAble() : tile->IsCrossHammerAble());
}

bool BoardCell::IsCarpetable() const {
    // An existing tile layer rules carpet out, and so does a block that prevents it; an empty cell
    // is fine.
    return IsTileOccupiable() && !tile->IsLayered() && (!block || !block->IsPreventCarpet());
}

bool BoardCell::IsCarpetSourceable() const {
    // A cover on the block stops the cell from being a source, even though its tile is carpeted.
    return tile && tile->IsCarpeted() && (!block || !block->IsLayered());
}

} // namespace Tolva
