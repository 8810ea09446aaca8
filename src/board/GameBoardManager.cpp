#include "board/GameBoardManager.h"

#include <algorithm>
#include <iterator>

#include "board/blocks/BigPlateBlock.h"
#include "board/blocks/BringdownBlock.h"
#include "board/blocks/BubbleBlock.h"
#include "board/blocks/GamchoBlock.h"
#include "board/blocks/JackInTheBoxBlock.h"
#include "board/blocks/NormalBlock.h"
#include "board/blocks/Obstacles.h"
#include "board/blocks/RainbowBlock.h"
#include "board/blocks/SpecialBlocks.h"
#include "board/covers/Covers.h"
#include "board/level/LevelLayout.h"
#include "board/tiles/NormalTile.h"
#include "board/tiles/PipeTile.h"
#include "board/tiles/TileLayers.h"
#include "engine/CollectData.h"
#include "engine/GameState.h"
#include "platform/core/Random.h"

namespace Tolva {
namespace {

std::unique_ptr<TileBase> Construct(E_Tiletype type) {
    switch (type) {
        case E_Tiletype::NORMAL: return std::make_unique<NormalTile>();
        case E_Tiletype::PIPE: return std::make_unique<PipeTile>();
        default: return nullptr;
    }
}

std::unique_ptr<TileLayeredBase> Construct(E_TileLayeredType type) {
    switch (type) {
        case E_TileLayeredType::GRASS: return std::make_unique<GrassTileLayered>();
        case E_TileLayeredType::CARPET: return std::make_unique<CarpetTileLayered>();
        default: return nullptr;
    }
}

std::unique_ptr<BlockBase> Construct(E_Blocktype type) {
    using enum E_Blocktype;
    switch (type) {
        case NORMAL: return std::make_unique<NormalBlock>();
        case VERTICAL: return std::make_unique<VerticalBlock>();
        case HORIZONTAL: return std::make_unique<HorizontalBlock>();
        case BOMB: return std::make_unique<BombBlock>();
        case BONUSBOMB: return std::make_unique<BonusBombBlock>();
        case RAINBOW: return std::make_unique<RainbowBlock>();
        case BOOMERANG: return std::make_unique<BoomerangBlock>();
        case BRINGDOWN: return std::make_unique<BringdownBlock>();
        case BOX: return std::make_unique<BoxBlock>();
        case WOODBLOCK: return std::make_unique<WoodBlock>();
        case SHIELD: return std::make_unique<ShieldBlock>();
        case BUBBLE: return std::make_unique<BubbleBlock>();
        case JACKINTHEBOX: return std::make_unique<JackInTheBoxBlock>();
        case BIGPLATE: return std::make_unique<BigPlateBlock>();
        case GAMCHO: return std::make_unique<GamchoBlock>();
        case BIGBONUSBOMB: return std::make_unique<BigBonusBombBlock>();
        default: return nullptr;
    }
}

std::unique_ptr<BlockLayeredBase> Construct(E_BlockLayeredType type) {
    switch (type) {
        case E_BlockLayeredType::SPRINGJAIL: return std::make_unique<SpringJailBlockLayered>();
        case E_BlockLayeredType::SLIME: return std::make_unique<SlimeBlockLayered>();
        case E_BlockLayeredType::ICE: return std::make_unique<IceBlockLayered>();
        default: return nullptr;
    }
}

/// Steps the objects of a list and queues the finished ones; true when all of them are at rest.
/// An object that is made during the pass waits for the next one.
template <class Object>
bool Step(const std::vector<Object*>& live, std::vector<Object*>& toDispose, float delta) {
    bool isStable = true;
    const size_t count = live.size();
    for (size_t index = 0; index < count; ++index) {
        Object* object = live[index];
        object->UpdateMe(delta);
        if (object->IsStableState()) continue;
        isStable = false;
        if (object->IsReadyToDisposeState()) toDispose.push_back(object);
    }
    return isStable && live.size() == count;
}

template <class Object>
void Dispose(std::vector<Object*>& live, std::vector<Object*>& toDispose) {
    for (Object* object : toDispose) {
        object->Destroy();
        std::erase(live, object);
    }
    toDispose.clear();
}

template <class Object>
bool AreAllStable(const std::vector<Object*>& live) {
    return std::ranges::all_of(live, [](const Object* object) { return object->IsStableState(); });
}

template <class Object>
void DestroyAll(std::vector<Object*>& live) {
    for (Object* object : live) object->Destroy();
    live.clear();
}

} // namespace

GameBoardManager::GameBoardManager() = default;
GameBoardManager::~GameBoardManager() = default;

void GameBoardManager::Init() {
    // Room for a full board that is popping and a full board that is falling in.
    constexpr size_t BusyBoard = 2 * LevelLayout::CellCount;
    _listBlock.reserve(BusyBoard);
    _listBlockToDispose.reserve(BusyBoard);
}

void GameBoardManager::Clear() {
    DestroyAll(_listTile);
    DestroyAll(_listTileLayered);
    DestroyAll(_listBlock);
    DestroyAll(_listBlockLayered);
    std::ranges::move(_levelObjects, std::back_inserter(_clearedObjects));
    _levelObjects.clear();
}

template <class Object>
Object* GameBoardManager::Register(std::unique_ptr<Object> object, const OptionalParameter& param,
                                   std::vector<Object*>& live) {
    if (!object) return nullptr;
    object->SetParam(param);
    object->SetSkin();
    live.push_back(object.get());
    _levelObjects.push_back(std::move(object));
    return live.back();
}

TileBase* GameBoardManager::AllocTile(E_Tiletype type, const OptionalParameter& param) {
    return Register(Construct(type), param, _listTile);
}

TileLayeredBase* GameBoardManager::AllocTileLayeredBase(E_TileLayeredType type,
                                                        const OptionalParameter& param) {
    if (type == E_TileLayeredType::CARPET) {
        GameState::Instance().DecreaseCollectTileLayeredCount(type, CollectData::AnyColor, 1);
    }
    return Register(Construct(type), param, _listTileLayered);
}

BlockBase* GameBoardManager::AllocBlock(E_Blocktype type, const OptionalParameter& param) {
    if (type == E_Blocktype::BRINGDOWN) {
        ++GameState::Instance().bringdownCountOnBoard;
        --GameState::Instance().bringdownRemain;
    } else if (type == E_Blocktype::BUBBLE) {
        GameState::Instance().IncreaseCollectBlockCount(type, CollectData::AnyColor, 1);
    }
    return Register(Construct(type), param, _listBlock);
}

BlockLayeredBase* GameBoardManager::AllocBlockLayeredBase(E_BlockLayeredType type,
                                                          const OptionalParameter& param) {
    return Register(Construct(type), param, _listBlockLayered);
}

void GameBoardManager::UpdateMe(float delta) {
    _clearedObjects.clear();

    const bool areLayersStable = Step(_listTileLayered, _listTileLayeredToDispose, delta);
    const bool areBlocksStable = Step(_listBlock, _listBlockToDispose, delta);
    const bool areCoversStable = Step(_listBlockLayered, _listBlockLayeredToDispose, delta);
    _bStable = areLayersStable && areBlocksStable && areCoversStable;

    Dispose(_listTileLayered, _listTileLayeredToDispose);
    Dispose(_listBlock, _listBlockToDispose);
    Dispose(_listBlockLayered, _listBlockLayeredToDispose);
}

bool GameBoardManager::IsStable() const {
    return _bStable && AreAllStable(_listTileLayered) && AreAllStable(_listBlock) &&
           AreAllStable(_listBlockLayered);
}

void GameBoardManager::PopRandom() {
    constexpr int ColorCount = 5;
    PopColor(Platform::GameRandom().Range(0, ColorCount));
}

// Both walk a copy of the list, since a pop may make blocks.

void GameBoardManager::PopColor(int color) {
    for (BlockBase* block : std::vector(_listBlock)) {
        if (block->color == color) block->SetPop(true, false);
    }
}

void GameBoardManager::PopAll() {
    for (BlockBase* block : std::vector(_listBlock)) block->SetPop(true, false);
}

} // namespace Tolva
