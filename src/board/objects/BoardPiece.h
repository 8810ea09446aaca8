#pragma once

#include <string>

#include "board/objects/AbstractGameBoardObject.h"

namespace Tolva {

/// A board object that has health and takes hits: a block, a cover or a tile layer.
class BoardPiece : public AbstractGameBoardObject {
public:
    /// Takes the four parameters, each from the kind's record when absent. Without a record the
    /// constructor's values stay.
    void SetParam(const OptionalParameter& param) override;

    int health = 1;
    int color = 0;
    int direction = 0;
    int distance = 0;

protected:
    BoardPiece(const PiecePropertyBase& record, float depthOffset);

    /// Borrows the kind's skin into `layer` and takes charge of its animations.
    void BorrowSkin(E_DPLAYER layer);
    /// Plays the piece's animations on the skin's `child` from now on.
    void AnimateChild(std::string_view child);
    /// Loops an idle animation; a skeleton with a static idle holds its first pose instead.
    void LoopIdle(std::string_view name);
    /// A one-shot animation has played through.
    virtual void OnAnimationComplete() = 0;

    /// The kind's prefix and `name`.
    std::string Prefixed(std::string_view name) const;
    /// The same for a skeleton; an animator knows the state by `name` alone.
    std::string PrefixedIfSkeletal(std::string_view name) const;
    /// The kind's prefix, `name`, "_" and the present health, for kinds that show their damage.
    std::string Staged(std::string_view name) const;

    /// Adds the kind's score if the last health is gone.
    void CountBaseScore() const;
    static void PlaySound(std::string_view key);

private:
    const PiecePropertyBase& _pieceRecord;
};

} // namespace Tolva
