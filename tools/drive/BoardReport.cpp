/*
 * Turns the board into JSON for the `state` command and checks a resting board for broken links.
 * Both walk the cells of the board, one describing each cell and the other returning the first
 * fault as text. The check then goes over the live blocks from the other side, because a block
 * that no cell points to cannot be found through the cells.
 */
#include "drive/BoardReport.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>

#include "board/Board.h"
#include "board/GameBoardManager.h"
#include "board/blocks/BlockBase.h"
#include "board/covers/BlockLayeredBase.h"
#include "board/tiles/TileBase.h"
#include "board/tiles/TileLayeredBase.h"
#include "drive/BoardPlayer.h"
#include "engine/CollectData.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "platform/core/Format.h"

namespace Tolva::Drive {
namespace {

using Platform::Json;

// Indexed by the value of `E_Blocktype`, so the order must match the enum. A value past the end
// makes `at` throw instead of reading beyond the table. The two tables below work the same way for
// their own types.
constexpr std::array BlockNames{"NONE",      "NORMAL",  "VERTICAL",    "HORIZONTAL",   "BOMB",
                                "BONUSBOMB", "RAINBOW", "BOOMERANG",   "BRINGDOWN",    "BOX",
                                "WOODBLOCK", "SHIELD",  "BUBBLE",      "JACKINTHEBOX", "BIGPLATE",
                                "GAMCHO",    "TOYBALL", "BIGBONUSBOMB"};
constexpr std::array CoverNames{"NONE", "SPRINGJAIL", "SLIME", "ICE"};
constexpr std::array LayerNames{"NONE", "GRASS", "CARPET"};

Json Describe(const BoardCell& cell) {
    // A cell outside the level's shape becomes a JSON null, which sets it apart from a cell in use
    // that is merely empty and has no "block".
    if (!cell.isUsing) return nullptr;

    Json entry = Json::object();
    if (const BlockBase* const block = cell.block) {
        entry["block"] = BlockNames.at(static_cast<size_t>(block->type));
        entry["color"] = block->color;
        entry["health"] = block->health;
        if (block->layered) {
            entry["cover"] = CoverNames.at(static_cast<size_t>(block->layered->type));
            entry["coverHealth"] = block->layered->health;
        }
    }
    // The tile is used without a test, so every cell in use must have one.
    if (const TileLayeredBase* const layer = cell.tile->layered) {
        entry["layer"] = LayerNames.at(static_cast<size_t>(layer->type));
        entry["layerHealth"] = layer->health;
    }
    if (!cell.IsTileOccupiable()) entry["tile"] = "PIPE";
    return entry;
}

// Gives the first fault or null. The claim is tested before the block, since an empty cell can be
// claimed too.
const char* FindCellFault(const BoardCell& cell) {
    if (cell.isTemporaryOwned()) return "a skill still claims it";
    const BlockBase* const block = cell.block;
    if (!block) return nullptr;

    if (!cell.IsTileOccupiable()) return "a block stands where there is no floor";
    if (!block->IsStableState()) return "its block is not at rest";
    if (block->countTargeted != 0) return "a projectile still aims at its block";
    if (block->layered && block->layered->block != block) return "its cover lies on another block";
    // A plate is linked to the first of its four cells and stands between them.
    if (block->type == E_Blocktype::BIGPLATE) return nullptr;

    constexpr float Tolerance = 0.5F;
    if (block->boardcell != &cell) return "its block names another cell";
    // The distance is measured in a straight line: 0.3 off on both axes is about 0.42 and passes,
    // 0.4 on both is about 0.57 and does not.
    if (std::hypot(block->x() - cell.displayX, block->y() - cell.displayY) > Tolerance) {
        return "its block shows somewhere else";
    }
    return nullptr;
}

} // namespace

void AddBoardState(Json& answer) {
    const GameEngine* const engine = BoardPlayer::FindEngine();
    if (!engine) return;

    const GameState& state = GameState::Instance();
    answer["engine"] = ToName(engine->EnumEngineState());
    answer["moves"] = state.CurrentMove;
    answer["score"] = state.CurrentScore;
    answer["combo"] = state.CurrentCombo();

    Json goals = Json::array();
    for (const auto& goal : state.collectTargets) {
        goals.push_back({{"left", goal->currentRealCount}, {"shown", goal->currentcount()}});
    }
    answer["goals"] = std::move(goals);

    Json columns = Json::array();
    for (const BoardCell* const cell : engine->CurrentBoard()->Cells()) {
        // Indexing past the end makes the JSON array grow and fills the gap with nulls, so the
        // cells may come in any order. The result is read as board[column][row].
        columns[cell->Col][cell->Row] = Describe(*cell);
    }
    answer["board"] = std::move(columns);
}

std::optional<std::string> FindBoardFault(const Board& board) {
    for (const BoardCell* const cell : board.Cells()) {
        if (const char* const fault = FindCellFault(*cell)) {
            return Platform::Format("cell {0} {1}: {2}", cell->Col, cell->Row, fault);
        }
    }
    for (const BlockBase* const block : GameBoardManager::Instance().LiveBlocks()) {
        // The link must hold both ways: a block may name a cell that has since been given to
        // another block or emptied.
        if (!block->boardcell || block->boardcell->block != block) {
            return Platform::Format("a live {0} block is in no cell",
                                    BlockNames.at(static_cast<size_t>(block->type)));
        }
    }
    return std::nullopt;
}

} // namespace Tolva::Drive
