#pragma once

#include <list>

#include "framework/Prelude.h"
#include "presentation/BorrowedSkin.h"

namespace Tolva {

class Board;
class BoardCell;

/// A timed action on the board. `GameSkillManager` makes it, steps it in the fixed step and
/// retires it once it is done; the turn waits while any skill runs.
class GameSkillBase {
public:
    explicit GameSkillBase(Board& board) : _board(board) {}
    GameSkillBase(const GameSkillBase&) = delete;
    GameSkillBase& operator=(const GameSkillBase&) = delete;
    virtual ~GameSkillBase() = default;

    /// Ends the skill's tweens, timers and completions and gives back its skins. Touches nothing
    /// on the board, which may be torn down already. May be called twice.
    void Destroy();

    /// Starts the skill, at once or after `fuse` seconds of frame time.
    void Ignite(float fuse = 0);

    /// One fixed step of `delta` seconds. Called only while the skill is ignited and not done.
    virtual void UpdateMe(float /*delta*/) {}

    /// The board lives on without this skill (the finale was skipped): lets go of every block
    /// and cell the skill holds, so that the board can come to rest.
    virtual void CutShort() {}

    bool isIgnited = false;
    bool isDone = false;

    /// While set, every cell that the skill hits gets carpet.
    bool IsCarpet = false;

protected:
    /// Most skills do their first board work here.
    virtual void OnIgnite() = 0;

    /// An empty place for a skin. Whatever it holds goes back to its pool in `Destroy`.
    BorrowedSkin& AddSkin() { return _skins.emplace_back(); }

    /// Lays carpet on `cell` when the skill spreads it and the cell can take it.
    void SpreadCarpet(BoardCell& cell) const;

    /// Whether the block in `cell` is being popped by something that spreads carpet.
    static bool IsPoppedByCarpet(const BoardCell& cell);
    /// Whether a special block that goes off in `cell` spreads carpet, from its floor or its cause.
    static bool StartsCarpet(const BoardCell& cell);
    static void Glow(BoardCell& cell);

    Board& _board;

    /// Owner of the skill's tweens and timers.
    Lifetime _lifetime;

private:
    std::list<BorrowedSkin> _skins;
};

} // namespace Tolva
