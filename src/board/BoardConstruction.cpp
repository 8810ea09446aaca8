// How a Board is built from its level, and taken down again.

#include <algorithm>
#include <array>

#include "board/Board.h"
#include "board/blocks/BlockBase.h"
#include "board/level/GameLevelData.h"
#include "board/systems/BeltSystem.h"
#include "board/systems/GeneratorSystem.h"
#include "board/systems/GoldBarMission.h"
#include "board/tiles/PipeTile.h"
#include "engine/BoardUtil.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "platform/scene/SceneObject.h"

namespace Tolva {
namespace {

constexpr std::array<Vec2Int, 4> NearSteps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
constexpr std::array<Vec2Int, 4> DiagonalSteps{{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};

/// For each DropDirection, where a block may fall: the two diagonals, then straight ahead.
/// A tie between the diagonals goes to the first.
constexpr std::array<std::array<Vec2Int, 3>, 4> DropSteps{{
    {{{-1, -1}, {1, -1}, {0, -1}}},
    {{{1, 1}, {1, -1}, {1, 0}}},
    {{{-1, 1}, {1, 1}, {0, 1}}},
    {{{-1, 1}, {-1, -1}, {-1, 0}}},
}};

// The result follows the order of `steps`, which the drop routes depend on. Missing and unused
// neighbours are left out, so it may be shorter than `steps` or empty.
std::vector<BoardCell*> UsedNeighbours(const BoardCell& cell, std::span<const Vec2Int> steps) {
    std::vector<BoardCell*> neighbours;
    for (const Vec2Int step : steps) {
        BoardCell* neighbour = cell.Neighbour(step);
        if (neighbour && neighbour->isUsing) neighbours.push_back(neighbour);
    }
    return neighbours;
}

void ScaleBoardParent(float scale) {
    SceneObject* parent = GameEngine::BOARD_CONTAINER ? GameEngine::BOARD_CONTAINER->Parent() : nullptr;
    if (parent) parent->localScale = {scale, scale, 1};
}

/// Makes a system for a level that has anything for it.
template <class System, class Layout>
void Construct(std::unique_ptr<System>& system, Board& board, const std::vector<Layout>& layouts) {
    if (layouts.empty()) return;
    system = std::make_unique<System>();
    system->SetData(board, layouts);
}

template <class System>
void TakeDown(std::unique_ptr<System>& system) {
    // The pointer is null when the level had no layouts for the system, as Construct then makes
    // none. The reset lets a second call pass without effect.
    if (system) system->Destroy();
    system.reset();
}

} // namespace

// The order matters. The cells are filled first, since the later passes ask whether a cell is in
// use. InitDropGridDepth must follow initDroppingGrid, because it walks the straight routes
// recorded there.
void Board::Init() {
    InitBoardCellObjects();
    InitBoardCellPositionalProperites();
    InitBoardCellEvents();
    initDroppingGrid();
    InitBoardSystems();
    InitMission();
    InitOutLines();
    InitDropGridDepth();
}

void Board::TestInit() {
    initDroppingGrid();
    for (BoardCell* cell : Cells()) cell->Init({});
}

void Board::InitBoardCellObjects() {
    const LevelLayout& layout = _leveldata->layout;
    for (const Vec2Int position : LevelLayout::TextOrder()) CellAt(position).Init(layout.At(position));
    // One cell that falls any way but S is enough, so a board with a single sideways cell sets the
    // flag too.
    isReverseGravity = std::ranges::any_of(
        Cells(), [](const BoardCell* cell) { return cell->dropDirection != DropDirection::S; });

    // Plates and pipes look at their neighbours, which all exist by now.
    for (const Vec2Int position : LevelLayout::TextOrder()) {
        const BoardCell& cell = CellAt(position);
        if (cell.block) cell.block->SetAdditionalData();
        if (auto* pipe = dynamic_cast<PipeTile*>(cell.tile)) pipe->SetJoint();
    }

    GameState::Instance().board = this;
    CentreBoard();
    BoardUtil::BreakPreMatch(*this);
    // Before the systems: a generator of the system text takes no presets.
    InitPresetData(layout.presets);
}

// Shifts the container by half the difference between the free columns on the right and those on
// the left, and likewise for rows. In a grid of 9 columns with 0 to 6 in use, the margin is 9 - 1
// - 6 - 0 = 2, so the board moves one cell to the right. With 2 to 8 in use it is -2, one cell to
// the left.
void Board::CentreBoard() {
    constexpr int BeyondTheGrid = 99;
    GameState& state = GameState::Instance();
    // The minimums start above every column and row and the maximums at 0, so that the first used
    // cell replaces the minimums.
    state.mincol = state.minrow = BeyondTheGrid;
    state.maxcol = state.maxrow = 0;
    for (const BoardCell* cell : Cells()) {
        if (!cell->isUsing) continue;
        state.mincol = std::min(state.mincol, cell->Col);
        state.maxcol = std::max(state.maxcol, cell->Col);
        state.minrow = std::min(state.minrow, cell->Row);
        state.maxrow = std::max(state.maxrow, cell->Row);
    }

    using Config = GameEngineConfig;
    const Vec2 margins = Platform::ToVec2(
        {colCount - 1 - state.maxcol - state.mincol, rowCount - 1 - state.maxrow - state.minrow});
    Config::BOARD_POSITION_OFFSET_X = Config::BOARDCELL_WIDTH * margins.x / 2;
    Config::BOARD_POSITION_OFFSET_Y = Config::BOARDCELL_HEIGHT * margins.y / 2;
    GameEngine::BOARD_CONTAINER->localPosition = {
        Config::BOARD_POSITION_OFFSET_X + Config::GAMEBOARD_POSITION_OFFSET_X,
        Config::BOARD_POSITION_OFFSET_Y + Config::GAMEBOARD_POSITION_OFFSET_Y, 0};
    ScaleBoardParent(Config::TEST_SCALE);
}

void Board::InitPresetData(std::span<const PresetLayout> presets) {
    for (const PresetLayout& preset : presets) {
        // Row 0 is at the bottom, so the search runs from the top, and the break gives the preset
        // to the highest generator of the column alone. A preset for a column without a generator
        // has no effect.
        for (int row = rowCount - 1; row >= 0; --row) {
            BoardCell& cell = CellAt({preset.column, row});
            if (!cell.isGenerator) continue;
            cell.InitPresetData(preset.blocks);
            break;
        }
    }
}

void Board::InitBoardCellPositionalProperites() {
    for (BoardCell* cell : Cells()) {
        if (!cell->isUsing) continue;
        cell->listNearBoardCell = UsedNeighbours(*cell, NearSteps);
        cell->listDiagnalBoardCell = UsedNeighbours(*cell, DiagonalSteps);
    }
}

void Board::InitBoardCellEvents() {
    for (BoardCell* cell : Cells())
        cell->AddEventListner(E_BoardCellEvent::MISSION_COLLECTED, this, OnMissionCollected);
}

void Board::initDroppingGrid() {
    for (BoardCell* cell : Cells()) constructDroppingGrid(*cell);
}

// Depth first. The order decides which of several sources a cell asks first for a block.
void Board::constructDroppingGrid(BoardCell& boardcell) {
    // The flag is set before the recursion, so each cell passes on its routes once and the walk
    // ends even where routes meet or circle back. A target that was already visited still gets its
    // route from this cell, because both appends come before the recursive call.
    if (boardcell.dropgridflag) return;
    boardcell.dropgridflag = true;
    if (!boardcell.isUsing) return;

    for (BoardCell* target : getDropToBoardCellList(boardcell)) {
        boardcell.AppendDropToRoute(*target);
        target->AppendDropFromRoute(boardcell);
        constructDroppingGrid(*target);
    }
}

// The two diagonals come before the straight step. A cell at column 3, row 4 that falls E yields
// (4,5), (4,3) and (4,4), as far as those are in use. The direction's number is the index into
// DropSteps, so the two must keep the same order.
std::vector<BoardCell*> Board::getDropToBoardCellList(const BoardCell& boardcell) {
    return UsedNeighbours(boardcell, DropSteps[static_cast<size_t>(boardcell.dropDirection)]);
}

void Board::InitBoardSystems() {
    Construct(_sysBelt, *this, _leveldata->layout.belts);
    Construct(_sysGenerator, *this, _leveldata->layout.generators);
}

void Board::InitMission() {
    Construct(_missionGoldBar, *this, _leveldata->layout.goldBars);
}

void Board::InitOutLines() {
    for (BoardCell* cell : Cells()) cell->DrawOutlines();
}

void Board::InitDropGridDepth() {
    // Each generator starts a count of its own at 0. If one chain runs through a second generator
    // three steps down, that cell is given both 3 and 0 and keeps 3, whichever generator comes
    // first.
    for (BoardCell* cell : Cells()) {
        if (cell->isGenerator) ConstructDropGridDepth(*cell, 0);
    }
}

// Every chain ends, because the validator refuses routes that run in a circle.
void Board::ConstructDropGridDepth(BoardCell& boardcell, int depth) {
    for (BoardCell* cell = &boardcell; cell; cell = cell->dropToRouteVertices.topPrioirtyRouteVertex) {
        cell->dropToRouteVertices.SetTopPriorityDepthFromGenerator(depth++);
    }
}

// The mission and the systems go first, while the cells of the board they were given are still in
// place.
void Board::Destroy() {
    TakeDown(_missionGoldBar);
    TakeDown(_sysBelt);
    TakeDown(_sysGenerator);
    // Takes back the scale that CentreBoard put on the container's parent, which is not part of
    // the board itself.
    ScaleBoardParent(1);
    for (const Vec2Int position : LevelLayout::TextOrder()) {
        BoardCell& cell = CellAt(position);
        cell.ClearPositionalRelatedProperties();
        // Matches the registration in InitBoardCellEvents, so that the cell no longer holds this
        // board as a listener.
        cell.RemoveEventListener(E_BoardCellEvent::MISSION_COLLECTED, this);
        cell.Destroy();
    }
}

} // namespace Tolva
