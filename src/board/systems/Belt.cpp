#include "board/systems/Belt.h"

#include <algorithm>
#include <array>

#include "board/Board.h"
#include "board/GameBoardDisplayManager.h"
#include "board/blocks/BlockBase.h"
#include "board/level/LevelLayout.h"
#include "framework/Global.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/ResourceUnits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace Tolva {
namespace {

/// Behind the tiles, which let it show through.
constexpr float PieceDepth = -1;

struct PieceAngle {
    char previous;
    char current;
    float degrees;
};

/// A corner joins two sides of its cell whichever way it runs, so two pairs share each angle.
constexpr std::array<PieceAngle, 12> PieceAngles{{
    // clang-format off
    {'R', 'R', 0}, {'L', 'L', -180}, {'U', 'U', 90}, {'D', 'D', -90},
    {'R', 'D', 0}, {'U', 'L', 0},
    {'R', 'U', -90}, {'D', 'L', -90},
    {'U', 'R', 90}, {'L', 'D', 90},
    {'D', 'R', -180}, {'L', 'U', -180},
    // clang-format on
}};

float AngleOfPiece(char previous, char current) {
    for (const PieceAngle& piece : PieceAngles) {
        if (piece.previous == previous && piece.current == current) return piece.degrees;
    }
    return 0;
}

} // namespace

void Belt::SetData(Board& board, const BeltLayout& layout) {
    _bClosedBelt = layout.isClosed;
    const std::string& letters = layout.letters;

    // A loop enters its first cell by its last step; an open belt starts and ends straight.
    char previous = _bClosedBelt ? letters.back() : letters.front();
    for (size_t index = 0; index < layout.path.size(); ++index) {
        BoardCell& cell = *board.getBoardCellByPos(layout.path[index].x, layout.path[index].y);
        _listBoardCells.push_back(&cell);
        const char current = letters[std::min(index, letters.size() - 1)];
        SetBeltSkin(cell, previous, current);
        previous = current;
    }
    // By the last step, so that a block re-enters in the direction in which it left.
    if (!_bClosedBelt) SetOpenBeltWarpPosition(*_listBoardCells.front(), letters.back());
}

void Belt::SetBeltSkin(const BoardCell& cell, char previous, char current) {
    const std::string_view name = previous == current ? "BELT_BODY" : "BELT_CORNER";
    const auto resource = Global::ResourceMgr().CreatePrefabResource(name, ePath::SRIngamePrefab);
    if (!resource) return;

    SceneObject& piece = resource->ResourceSceneObject()->Instantiate();
    GameBoardDisplayManager::Instance().AddTileObject(piece);
    piece.localPosition = Platform::WithZ(cell.DisplayPosition(), PieceDepth);
    piece.localRotation = AngleOfPiece(previous, current);
    _listGoSkins.emplace_back(&piece);
}

void Belt::SetOpenBeltWarpPosition(const BoardCell& first, char letter) {
    _v2OpenBeltWarpPosition = first.PositionAt(-BeltLayout::StepOf(letter));
}

void Belt::Run() {
    // Each cell hands its block to the next; the first takes that of the last.
    BlockBase* arriving = _listBoardCells.back()->block;
    for (BoardCell* cell : _listBoardCells) {
        BlockBase* block = std::exchange(arriving, cell->block);
        cell->DetachBlock();
        if (!block) {
            cell->GetBoard().onEmpty(*cell);
            continue;
        }

        if (!_bClosedBelt && cell == _listBoardCells.front()) {
            block->SetPosition(_v2OpenBeltWarpPosition);
            block->PlayAlphaScale(0, 0, false);
        }
        block->DetachFromBoardCell();
        block->AssignBoardCell(*cell);
        cell->AttachBlock(*block);
        block->SetMoveToMyBoardCellPosition(GameEngineConfig::BELT_VELOCITY, 0);
    }
}

void Belt::Destroy() {
    for (const Ref<SceneObject>& piece : _listGoSkins) {
        if (!piece) continue;
        piece->SetActive(false);
        piece->Destroy();
    }
    _listGoSkins.clear();
    _listBoardCells.clear();
}

} // namespace Tolva
