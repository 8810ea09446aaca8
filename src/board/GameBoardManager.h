#pragma once

#include <memory>
#include <span>
#include <vector>

#include "board/BoardTypes.h"
#include "board/level/GameBoardObjectParameter.h"
#include "framework/Singleton.h"

namespace Tolva {

class AbstractGameBoardObject;
class BlockBase;
class BlockLayeredBase;
class TileBase;
class TileLayeredBase;

/// Makes, steps and retires every tile, tile layer, block and cover.
///
/// A retired object has given back its skin but stays readable, so plain pointers to board objects
/// are safe for the whole level. The memory goes at the first step of the next level.
class GameBoardManager : public Singleton<GameBoardManager> {
public:
    GameBoardManager();
    ~GameBoardManager();

    /// Called by the engine as it sets up its modules.
    void Init();
    /// Level teardown: retires every live object.
    void Clear();

    // The factories give null for a kind that cannot be made. They place nothing: the caller attaches
    // the object and sets its position.
    TileBase* AllocTile(E_Tiletype type, const OptionalParameter& param = std::nullopt);
    /// A new carpet lowers the carpet goals.
    TileLayeredBase* AllocTileLayeredBase(E_TileLayeredType type,
                                          const OptionalParameter& param = std::nullopt);
    /// A new bring-down piece is counted in GameState; a new bubble raises the bubble goals.
    BlockBase* AllocBlock(E_Blocktype type, const OptionalParameter& param = std::nullopt);
    BlockLayeredBase* AllocBlockLayeredBase(E_BlockLayeredType type,
                                            const OptionalParameter& param = std::nullopt);

    /// Steps the tile layers, blocks and covers and retires the finished ones. The engine calls it
    /// first in every fixed step.
    void UpdateMe(float delta);
    /// Whether everything was at rest throughout the last step and still is.
    bool IsStable() const;

    /// The blocks that are not retired, on the board or leaving it, in the order they were made.
    std::span<BlockBase* const> LiveBlocks() const { return _listBlock; }

    // For trying out effects: each hits blocks as a match would.
    void PopRandom();
    void PopColor(int color);
    void PopAll();

private:
    template <class Object>
    Object* Register(std::unique_ptr<Object> object, const OptionalParameter& param,
                     std::vector<Object*>& live);

    std::vector<TileBase*> _listTile;
    std::vector<TileLayeredBase*> _listTileLayered;
    std::vector<TileLayeredBase*> _listTileLayeredToDispose;
    std::vector<BlockBase*> _listBlock;
    std::vector<BlockBase*> _listBlockToDispose;
    std::vector<BlockLayeredBase*> _listBlockLayered;
    std::vector<BlockLayeredBase*> _listBlockLayeredToDispose;
    bool _bStable = false;

    /// Every object of this level, live or retired.
    std::vector<std::unique_ptr<AbstractGameBoardObject>> _levelObjects;
    /// The objects of a cleared level: skills and hints are torn down after the board and still read them.
    std::vector<std::unique_ptr<AbstractGameBoardObject>> _clearedObjects;
};

} // namespace Tolva
