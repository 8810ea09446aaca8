#pragma once

#include <vector>

#include "board/BoardTypes.h"
#include "board/objects/ObjectSkin.h"
#include "board/objects/Properties.h"
#include "framework/Prelude.h"

namespace Tolva {

class Board;
class BoardCell;

/// A bar hidden under the grass of a rectangle of cells. It is collected when the last grass over it
/// is gone and no truck stands on it.
class GoldBar {
public:
    GoldBar() = default;
    GoldBar(const GoldBar&) = delete;
    GoldBar& operator=(const GoldBar&) = delete;

    /// Lays the bar from its top-left cell `pivot`; `size` is in columns and rows.
    void SetData(Board& board, Vec2Int pivot, Vec2Int size);
    /// Uncovers the bar: counts it for the goals and hits the blocks that stand on it.
    void Clear();
    void Destroy();

    const GoldBarProperty& Property() const { return Properties::HIDDEN_OBJECT; }
    std::string_view GetSkinName() const { return Property().skinnamebase; }
    Vec2Int GetSize() const { return _v2Size; }
    /// The world position of the bar's centre, while it is shown.
    Vec3 GetWorldPosition() const;

    E_MissionType type = E_MissionType::GOLDBAR;
    int color = 0;
    float scale = 1;
    float rotation = 0;
    /// Some of the bar can be seen.
    bool isPartiallyAppered = false;
    bool isSingleSize = false;

private:
    void LieUnder(BoardCell& cell);
    void SetSkin();
    /// A layer or a truck has left one of the bar's cells.
    void OnCoverRemoved();

    BoardCell* _pivot = nullptr;
    /// The used cells over the bar.
    std::vector<BoardCell*> _listBoardCells;
    Vec2Int _v2Size{};
    ObjectSkin _skin;
    bool _bReleased = false;
};

} // namespace Tolva
