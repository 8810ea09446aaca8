#pragma once

#include "board/objects/AbstractGameBoardObject.h"

namespace Tolva {

class TileLayeredBase;

enum class E_TileState { STABLE = 0, READYTODISPOSE = 1, WAITFOREXTERNALSIGNAL = 2 };

/// The floor of a used cell. It lasts for the whole level and may carry one layer.
class TileBase : public AbstractGameBoardObject {
public:
    const TilePropertyBase& Property() const { return _property; }

    /// A tile's parameters describe its cell, which reads them itself.
    void SetParam(const OptionalParameter&) override {}
    void UpdateMe(float) override {}
    void Destroy() override;

    /// Nothing when the tile already has a cell.
    virtual void AssignBoardCell(BoardCell& cell);
    void DetachFromBoardCell() { boardcell = nullptr; }
    /// Shows the arrow of a bring-down exit, pointing along the cell's drop direction.
    void SetAsBringDownDestination();

    /// Nothing when the tile already has a layer.
    void AttachTileLayered(TileLayeredBase& layer);
    /// Forgets the layer and raises the cell's TILELAYERED_REMOVED.
    void DetachTileLayered();
    /// Lays and scores a carpet, unless the tile has a layer. Callers ask BoardCell::IsCarpetable first.
    void SetCarpet();

    /// Hits the layer, if it is poppable and at rest. The cause makes no difference.
    void SetPop();
    void SetPopByHammer() { SetPop(); }
    void SetPopByLineRemove() { SetPop(); }
    void SetPopByBomb() { SetPop(); }
    /// Skills call this on each tile that they sweep. Neither kind of tile shows anything for it.
    virtual void PlayGlow() {}

    bool IsLayered() const { return layered != nullptr; }
    bool IsCarpeted() const;
    bool IsSingleHammerAble() const;
    bool IsCrossHammerAble() const { return true; }

    void Lock() { _enumGeneralState = E_TileState::WAITFOREXTERNALSIGNAL; }
    void Release() { SetStableState(); }
    void SetStableState() { _enumGeneralState = E_TileState::STABLE; }
    bool IsStableState() const;
    bool IsReadyToDisposeState() const { return _enumGeneralState == E_TileState::READYTODISPOSE; }

    const E_Tiletype type;
    TileLayeredBase* layered = nullptr;

protected:
    TileBase(E_Tiletype kind, const TilePropertyBase& property);

    AbstractGameBoardObject* Attachment() const override;

private:
    const TilePropertyBase& _property;
    E_TileState _enumGeneralState = E_TileState::STABLE;
    ObjectSkin _bringdownIndicator;
};

} // namespace Tolva
