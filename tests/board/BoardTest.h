#pragma once

#include "board/Board.h"
#include "board/GameBoardManager.h"
#include "board/blocks/BlockBase.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "platform/anim/Animator.h"
#include "platform/scene/SceneObject.h"
#include "support/BoardGame.h"

namespace Tolva::Testing {

/// Works on a board directly, while the turn machine waits at the goal popup.
class BoardTest : public testing::Test {
protected:
    Board& TheBoard() const { return game.TheBoard(); }
    BlockBase& Block(int col, int row = 0) const { return *game.Cell({col, row}).block; }
    static int Score() { return GameState::Instance().CurrentScore; }

    /// Runs until nothing moves any more, checks the board for faults and gives its picture.
    std::string Rest() {
        game.Frames(2);
        game.RunUntil([this] { return game.Engine().IsBoardStable(); });
        if (const auto fault = Drive::FindBoardFault(TheBoard()))
            ADD_FAILURE() << *fault << "\n" << game.Picture();
        return game.Picture();
    }

    /// The animation that an object shows.
    static std::string Showing(const AbstractGameBoardObject& object) {
        return std::string(object.Skin()->GetComponentInChildren<Platform::Animator>()->CurrentState());
    }

    BoardGame game;
};

} // namespace Tolva::Testing
