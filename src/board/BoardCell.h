#pragma once

#include <forward_list>
#include <functional>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "board/BoardCellCollider.h"
#include "board/BoardCellRouteVertices.h"
#include "board/BoardTypes.h"
#include "board/DropDirection.h"
#include "board/level/BoardCellData.h"
#include "board/objects/ObjectSkin.h"
#include "framework/Prelude.h"

namespace Tolva {

class BlockBase;
class Board;
class Generator;
class GoldBar;
class JackInTheBoxBlock;
class TileBase;
class TileLayeredBase;

enum class E_BoardCellEvent { TILELAYERED_REMOVED = 0, MISSION_COLLECTED = 1, JACKINTHEBOX_REMOVED = 2 };

/// What an event is about, in the order of E_BoardCellEvent.
using BoardCellEventData = std::variant<TileLayeredBase*, GoldBar*, JackInTheBoxBlock*>;
using BoardCellEvent = std::function<void(BoardCell&, const BoardCellEventData&)>;

/// One position of the grid. It refers to its tile and its block; GameBoardManager owns them.
/// A position outside the level's shape has a cell too, which is not used and holds nothing.
class BoardCell {
public:
    BoardCell(Board& board, int col, int row);
    BoardCell(const BoardCell&) = delete;
    BoardCell& operator=(const BoardCell&) = delete;

    Board& GetBoard() const { return _board; }

    // Construction and teardown, called by the board.

    /// Makes the cell's tile, tile layer, block, cover and collider.
    void Init(const BoardCellData& data);
    /// Replaces the queue of blocks that appear here before any drawn one.
    void InitPresetData(std::span<const BoardCellData> data);
    void AppendDropToRoute(BoardCell& target);
    void AppendDropFromRoute(BoardCell& target);
    /// Draws the part of the board's outline that borders this cell.
    void DrawOutlines();
    void ClearDroppingGrid();
    void ClearPositionalRelatedProperties();
    void InitDynamicData();
    void Destroy();

    // Position

    /// The centre, in board coordinates.
    Vec2 DisplayPosition() const { return {displayX, displayY}; }
    /// The centre of the cell `step` columns and rows away, also where that is off the grid.
    Vec2 PositionAt(Vec2Int step) const;
    /// The depth given to a block that stands here.
    float RowDepth() const;
    /// The world position of the collider; zero for a cell that is not used.
    Vec3 GetWorldPosition() const;
    /// The cell `step` columns and rows away, used or not; null off the grid.
    BoardCell* Neighbour(Vec2Int step) const;
    void ChangePosition(int col, int row, bool initdisplay);
    void RefreshPosition();

    // The block. Attaching and detaching change only the cell's side of the link.

    /// Gives `newBlock` the cell and its depth; nothing when the cell is taken.
    void AttachBlock(BlockBase& newBlock);
    void DetachBlock() { block = nullptr; }
    /// Links both sides and puts the block on the cell's centre. The cell must be empty.
    void PlaceBlock(BlockBase& newBlock);
    /// Puts the block, if any, on the cell's centre and at its depth.
    void ResetPosition();
    /// Refills a generator cell: from its presets, else its generator, else the drop table.
    void setNewBlock();
    /// The next refill starts at nearly this speed, which keeps a falling column together.
    void recordPreviousBlockSpeed(float speed) { _fPreviousBlockSpeed = speed; }

    // Claims keep falling blocks out of a cell while a skill works on it. They are counted.
    void SetOwned() { ++_intTemporaryOwnedCount; }
    void SetDeOwned() { --_intTemporaryOwnedCount; }
    bool isTemporaryOwned() const { return _intTemporaryOwnedCount > 0; }

    // Events. A listener is known by its owner, who removes it before going away.
    void AddEventListner(E_BoardCellEvent type, const void* owner, BoardCellEvent listener);
    void RemoveEventListener(E_BoardCellEvent type, const void* owner);
    void DispatchEvent(E_BoardCellEvent type, const BoardCellEventData& data);

    // Tests. Each is false for a cell without the object that it asks about.

    bool IsEmpty() const { return block == nullptr; }
    bool Holds(E_Blocktype type) const;
    /// A block can stand here: the cell is used and is no pipe.
    bool IsTileOccupiable() const;
    bool IsUserSwappable() const;
    bool IsMatchable() const;
    /// Skills ask this before they hit the block.
    bool IsPoppable() const;
    bool IsActivatableByDoubleClick() const;
    bool IsBlockShufflable() const;
    bool IsBubbleable() const;
    bool IsJackInTheBoxable() const;
    bool IsSingleHammerAble() const;
    bool IsCrossHammerAble() const;
    /// Carpet may be laid here.
    bool IsCarpetable() const;
    /// A pop or a skill that starts here lays carpet.
    bool IsCarpetSourceable() const;

    /// Sets `hommingPriority`; `checkjam` tells that the plane lays carpet.
    void RefreshHommingPrioirty(bool checkjam);

    /// The cell's token in the level file.
    BoardCellData initialBoardCellData;
    /// Column 0 is at the left, row 0 at the bottom.
    int Col = 0;
    int Row = 0;
    float displayX = 0;
    float displayY = 0;
    bool isUsing = true;
    /// New blocks appear here when the cell is empty.
    bool isGenerator = false;
    /// Bring-down pieces leave the board here.
    bool isBringdownDestination = false;

    TileBase* tile = nullptr;
    BlockBase* block = nullptr;
    Generator* generator = nullptr;
    /// The gold bar that lies hidden under the cell.
    GoldBar* goldBar = nullptr;

    DropDirection dropDirection = DropDirection::S;
    Vec2Int v2DropDirectionVector{0, -1};
    BoardCellRouteVertices dropFromRouteVertices;
    BoardCellRouteVertices dropToRouteVertices;
    /// The used neighbours: left, right, below, above.
    std::vector<BoardCell*> listNearBoardCell;
    /// The used diagonal neighbours: lower left, lower right, upper left, upper right.
    std::vector<BoardCell*> listDiagnalBoardCell;

    E_HommingPriority hommingPriority = E_HommingPriority::NONE;
    /// A plane is on its way here; the plane sets and clears this.
    bool isTargetingByHomming = false;
    /// Visit marks of the dropping-grid construction and of the empty-cell count.
    bool dropgridflag = false;
    bool checkingflag = false;

private:
    struct Listener {
        E_BoardCellEvent type;
        const void* owner;
        BoardCellEvent callback;
    };

    void InitTile();
    void InitPieces();
    BlockBase& MakeRefillBlock();

    Board& _board;
    int _intTemporaryOwnedCount = 0;
    float _fPreviousBlockSpeed = 0;
    /// The presets that have not appeared yet; they belong to the level record.
    std::span<const BoardCellData> _presetData;
    std::optional<BoardCellCollider> _bccCollider;
    std::vector<Listener> _bcEvents;
    std::forward_list<ObjectSkin> _outlines;
};

} // namespace Tolva
