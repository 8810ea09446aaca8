#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/level/LevelLayout.h"
#include "board/objects/ObjectSkin.h"

namespace Tolva::Platform {
class Sprite;
}

namespace Tolva {

class BlockBase;
class Board;
class BoardCell;

/// A dispenser over a generator cell, which mixes other things into the cell's refills.
class Generator {
public:
    /// One thing that the generator may make, and how many more of it.
    struct GeneratorProb : GeneratorEntryLayout {
        int remaincount = 0;

        bool IsBringdown() const { return blocktype == E_Blocktype::BRINGDOWN; }
        /// The kind's icon name, with "_" and the colour when the entry names one.
        std::string GetIconPrefabString() const;
        std::shared_ptr<Platform::Sprite> GetIconSprite() const;
    };

    Generator() = default;
    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;

    /// Makes the cell a generator cell and shows the dispenser.
    void SetData(Board& board, const GeneratorLayout& layout);
    void Destroy();

    /// The draw for one refill: a new block that is not placed yet, or null for an ordinary one.
    BlockBase* GenerateBlock();
    /// Whether a block of this kind may be made now.
    static bool FilterBlock(E_Blocktype type);

private:
    void SetSkins();
    void ShowIcons();
    static BlockBase* Produce(GeneratorProb& entry);

    BoardCell* _bc = nullptr;
    std::vector<GeneratorProb> _listProb;
    /// The last bring-down entry, if any.
    const GeneratorProb* bringdownProb = nullptr;
    ObjectSkin _art;
    ObjectSkin _effect;
};

} // namespace Tolva
