#pragma once

#include "framework/Prelude.h"

namespace Tolva::Platform {
struct Touch;
}

namespace Tolva {

class BoardCell;
class GameEngine;

/// Turns touches on the board into the player's actions: a swipe or two taps swap, a second tap
/// fires a special block, and a tap gives an armed item its target.
class BoardInput {
public:
    explicit BoardInput(GameEngine& engine) : _engine(engine) {}

    /// Readies the cursor for a new level.
    void Init();

    /// Handles this frame's touch, in the player's turn and while an item is armed.
    void OnUpdateInput(const Platform::Touch& touch);
    /// The rest of the present touch is not board input.
    void ReleaseHold() { _bcHolding = nullptr; }
    /// Forgets the selected and the held cell and hides the cursor.
    void CancelSelect();

    /// The cell under a point of the screen; null off the board.
    BoardCell* PickCell(Vec2 screenPoint) const;
    /// The cell chosen by a first tap, or null.
    BoardCell* SelectedCell() const { return _selectedBoardCell; }

private:
    void HandleInputItem(BoardCell& target);
    void HandleMobileTouchBegan(BoardCell& target);
    void HandleMobileTouchMoved(BoardCell& target);
    void HandleMobileTouchEnded(BoardCell& target);
    void Swap(BoardCell& source, BoardCell& target);
    /// Null selects nothing.
    void Select(BoardCell* cell);
    /// Shows the cursor on the selected cell, or hides it.
    void PlaceCursor(bool active) const;

    GameEngine& _engine;
    BoardCell* _selectedBoardCell = nullptr;
    /// The cell on which the present touch began.
    BoardCell* _bcHolding = nullptr;
    /// Borrowed for as long as the scene lasts.
    Ref<SceneObject> _goCursor;
    /// No cell has been held yet in this level.
    bool _bFirstTouch = true;
};

} // namespace Tolva
