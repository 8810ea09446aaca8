#pragma once

#include <memory>
#include <span>
#include <vector>

#include "board/BoardCell.h"
#include "board/BoardTypes.h"
#include "engine/GameEngineConfig.h"

namespace Tolva {

class BeltSystem;
class BlockLayeredBase;
class GameLevelData;
class GeneratorSystem;
class GoldBarMission;
class SpecialBlockBase;
struct PresetLayout;

/// The grid of the level being played. The engine makes one for each play, steps it and destroys it.
///
/// Board objects report to the board what happened to them. It answers hits at once, and queues
/// finished swaps, finished falls and empty cells for the next UpdateMe.
class Board {
public:
    Board();
    ~Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    /// The board shares the record, since the next level may be loaded while this one still shows.
    void SetMapData(std::shared_ptr<const GameLevelData> data);
    /// Builds the level. The ingame managers and pools must be ready.
    void Init();
    /// For trying out routes without a level: links the full grid, whose cells stay without tiles.
    void TestInit();
    /// Gives back everything that the board shows. The cells stay readable.
    void Destroy();
    /// Works off the swap, drop and empty queues, unless the board is frozen. Called every fixed step.
    void UpdateMe(float delta);

    // Cells

    /// The cell at a position, used or not; null off the grid.
    BoardCell* getBoardCellByPos(int col, int row) const {
        const bool isOnGrid = col >= 0 && col < colCount && row >= 0 && row < rowCount;
        return isOnGrid ? _listBoardCells[static_cast<size_t>(col) + static_cast<size_t>(row) * colCount]
                        : nullptr;
    }
    /// The cell under a point in board coordinates; null off the grid.
    BoardCell* getBoardCellByPixel(float x, float y) const;
    /// All cells, used or not, in scan order: rows from the bottom, each from the left.
    std::span<BoardCell* const> Cells() const { return _listBoardCells; }

    // Queries, in scan order. A big plate is listed once for each of its cells.

    std::vector<TileBase*> GetTilesByType(E_Tiletype type) const;
    std::vector<TileLayeredBase*> GetTileLayeredByType(E_TileLayeredType type) const;
    std::vector<BlockBase*> GetBlocksByType(E_Blocktype type) const;
    std::vector<BlockBase*> GetBlocksByColor(int color) const;
    std::vector<BlockBase*> GetSpecialBlocks() const;
    std::vector<BlockBase*> GetNormalBlocksMatchable() const;
    /// The normal blocks without a cover.
    std::vector<BlockBase*> GetNormalBlocksWithNoObstacle() const;
    /// The normal blocks of the commonest colour; of equally common ones, the colour met last.
    std::vector<BlockBase*> GetNumerousColoredNormalBlocks() const;

    /// The cell whose hit serves the goals best, ties broken at random; null when there is none.
    /// `isJamed` tells that the plane lays carpet.
    BoardCell* GetHommingTarget(bool isJamed);

    // Turn hooks, called by the engine while the board is at rest.

    /// Starts the fall of every block that can fall, at the start of a level.
    void CheckPreDrop();
    /// Shifts every belt by one cell.
    void RunSystem();
    /// Lets the trucks drive; true when one did. Called again until it answers false.
    bool RunObstacle();
    /// Lets one bubble spread unless one was popped in this turn; true when one did.
    bool RunPreUserTurnObstacles();
    /// A turn of the player begins.
    void ResetObstacles();
    /// Fires every bonus bomb; true when there was one.
    bool CheckAndPopBonusBomb();

    // Reports that wait for the next UpdateMe.

    void onSwapComplete(BoardCell& boardcell) { _listSwapComplete.push_back(&boardcell); }
    /// The cell's block has come to rest, or was asked to fall and could not.
    void onDropComplete(BoardCell& boardcell) { _listDropComplete.push_back(&boardcell); }
    void onEmpty(BoardCell& boardcell) { _listEmpty.push_back(&boardcell); }

    // Reports that are answered at once. They may start skills and further pops.

    /// A block was destroyed or collected: counts it, and hits the floor of `boardcell` if given.
    void OnPop(BoardCell* boardcell, BlockBase& block);
    /// A special block goes off: starts its skill.
    void OnSpecialPop(BoardCell& boardcell, SpecialBlockBase& block);
    /// A match in the cell reaches its neighbours.
    void OnAffectNear(BoardCell& boardcell);
    /// A skill's pop in the cell reaches its neighbours.
    void OnPoppedBySkill(BoardCell& boardcell);
    void OnBlockLayeredRemoved(BlockLayeredBase& blocklayered);

    static constexpr int colCount = GameEngineConfig::MAX_BOARD_COLUMN;
    static constexpr int rowCount = GameEngineConfig::MAX_BOARD_ROW;
    /// A bubble was popped in this turn.
    bool isBubblePopped = false;
    /// Some cell drops in another direction than down.
    bool isReverseGravity = false;

private:
    // BoardConstruction.cpp
    void InitBoardCellObjects();
    void CentreBoard();
    void InitPresetData(std::span<const PresetLayout> presets);
    void InitBoardCellPositionalProperites();
    void InitBoardCellEvents();
    void initDroppingGrid();
    void constructDroppingGrid(BoardCell& boardcell);
    static std::vector<BoardCell*> getDropToBoardCellList(const BoardCell& boardcell);
    void InitBoardSystems();
    void InitMission();
    void InitOutLines();
    void InitDropGridDepth();
    static void ConstructDropGridDepth(BoardCell& boardcell, int depth);

    // BoardStep.cpp
    void HandleSwapCompleteList();
    void HandleDropCompeleteList() { WorkOff(_listDropComplete, &Board::handleDropComplete); }
    void HandleEmptyList() { WorkOff(_listEmpty, &Board::handleEmpty); }
    void HandleSwapComplete(BoardCell& boardcell);
    void handleDropComplete(BoardCell& boardcell);
    void handleEmpty(BoardCell& boardcell);
    void WorkOff(std::vector<BoardCell*>& queue, void (Board::*handle)(BoardCell&));
    bool RunBubble();
    bool RunJackInTheBox();
    static void OnMissionCollected(BoardCell& boardcell, const BoardCellEventData& data);

    /// The cell at a position of the grid.
    BoardCell& CellAt(Vec2Int position) const { return *getBoardCellByPos(position.x, position.y); }

    std::shared_ptr<const GameLevelData> _leveldata;
    std::vector<std::unique_ptr<BoardCell>> _ownedCells;
    std::vector<BoardCell*> _listBoardCells;
    std::unique_ptr<BeltSystem> _sysBelt;
    std::unique_ptr<GeneratorSystem> _sysGenerator;
    std::unique_ptr<GoldBarMission> _missionGoldBar;
    std::vector<BoardCell*> _listDropComplete;
    std::vector<BoardCell*> _listSwapComplete;
    std::vector<BoardCell*> _listEmpty;
};

} // namespace Tolva
