#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "board/Board.h"
#include "board/blocks/BlockBase.h"
#include "board/blocks/RainbowBlock.h"
#include "engine/GameState.h"
#include "platform/core/Clock.h"
#include "skills/GameSkillManager.h"
#include "skills/SkillTest.h"

namespace Tolva::Testing {
namespace {

using Timings = SkillTest;

constexpr float Step = Platform::Clock::FixedStep;
/// Each wait ends in the first step at or after its time, and a fuse in frame time may end a step
/// apart from the fixed steps.
constexpr float Tolerance = 1.5F * Step;

/// Which change of a cell counts as the board being hit.
enum class Hit {
    Taken,  ///< Its block is held by a skill, popping, replaced or gone.
    Popped, ///< Its block is popping, or the cell has emptied.
};

/// The blocks of the board when the clock starts, to count the cells hit since.
class Watch {
public:
    Watch(const Board& board, Hit hit) : _board(board), _hit(hit) {
        for (const BoardCell* cell : board.Cells()) _blocks.push_back(cell->block);
    }

    int Count() const {
        int hits = 0;
        for (std::size_t i = 0; i < _blocks.size(); ++i) {
            if (IsHit(_blocks[i], _board.Cells()[i]->block)) ++hits;
        }
        return hits;
    }

private:
    bool IsHit(const BlockBase* before, const BlockBase* now) const {
        if (_hit == Hit::Popped) return before && (!now || now->IsPoppingState());
        if (now != before) return true;
        return now && (now->IsPoppingState() || now->GeneralState() == E_BlockState::HOLDINGBYSKILL);
    }

    const Board& _board;
    const Hit _hit;
    std::vector<const BlockBase*> _blocks;
};

/// `count` hits at `seconds`, for each pair in turn.
std::vector<float> At(std::initializer_list<std::pair<int, float>> groups) {
    std::vector<float> due;
    for (const auto& [count, seconds] : groups) due.insert(due.end(), count, seconds);
    return due;
}

/// The finale changes its first move half a second after it starts, and each further move 1.08 times
/// sooner than the one before.
std::vector<float> FinaleChanges(int moves) {
    std::vector<float> due;
    float pause = 0.5F;
    for (float seconds = pause; std::ssize(due) < moves; seconds += pause) {
        due.push_back(seconds);
        pause /= 1.08F;
    }
    return due;
}

RainbowBlock& RainbowIn(const BoardCell& cell) {
    return dynamic_cast<RainbowBlock&>(*cell.block);
}

TEST_F(Timings, SkillsHitTheBoardWhenTheirFiguresSay) {
    struct Row {
        const char* name;
        const char* board;
        int moves;
        /// Starts the clock.
        std::function<void()> start;
        Hit hit;
        /// When each hit is due, in seconds from the start.
        std::vector<float> due;
    };
    GameSkillManager& skills = GameSkillManager::Instance();
    const Row rows[] = {
        {"a bomb hits its square after its fuse, and the ring around it 0.13 s later",
         "wwwww wwwww ww.ww wwwww wwwww", 20,
         [&] { skills.AddBombSkill2(game.TheBoard(), game.Cell({2, 2}), false); }, Hit::Taken,
         At({{8, 0.25F}, {12, 0.25F + 0.13F}})},
        // Its last hit is the rainbow leaving its cell, as its held targets pop.
        {"a rainbow takes a target every 0.1 s, and pops them all a second after it finds no more", "R#1#1#1",
         20,
         [&] {
             BoardCell& origin = game.Cell({0, 0});
             skills.AddRainbowSkill(game.TheBoard(), origin, RainbowIn(origin), false);
         },
         Hit::Taken, At({{1, 0.1F}, {1, 0.2F}, {1, 0.3F}, {1, 0.4F + 1}})},
        // The two blocks slide together in 0.1 s, and the three lasers and the search that finds no
        // fourth take 0.05 s each.
        {"a rainbow with a bomb leaves 1.6 s after its last laser, and its bombs pop 0.2 s apart",
         "######1 ####### ####### RB#1##1", 20,
         [&] {
             skills.AddWildCombinationSkill(game.TheBoard(), *game.Cell({0, 0}).block,
                                            *game.Cell({1, 0}).block);
         },
         Hit::Popped, At({{2, 0.3F + 1.6F}, {1, 2.1F}, {1, 2.3F}, {1, 2.5F}})},
        {"the finale changes each move 1.08 times sooner than the one before", "1234 2341 3412", 10,
         [&] { skills.AddFinaleSkill(game.TheBoard()); }, Hit::Taken, FinaleChanges(10)},
        {"boosters are placed 0.15 s apart", "1234", 20,
         [&] {
             GameState::Instance().boosters = {E_Blocktype::VERTICAL, E_Blocktype::BOMB,
                                               E_Blocktype::BOOMERANG};
             skills.AddApplyBoosterSkill(game.TheBoard());
         },
         Hit::Taken, At({{1, 0.15F}, {1, 0.3F}, {1, 0.45F}})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        game.Build({.board = FromLetters(row.board), .moves = row.moves});
        const Watch watch(game.TheBoard(), row.hit);
        row.start();

        std::vector<float> moments;
        for (int step = 1; moments.size() < row.due.size() && step * Step < row.due.back() + 1; ++step) {
            game.Frames(1);
            while (std::ssize(moments) < watch.Count()) moments.push_back(static_cast<float>(step) * Step);
        }
        RunSkills();

        if (moments.size() != row.due.size()) {
            ADD_FAILURE() << "hits at " << testing::PrintToString(moments);
            continue;
        }
        // Each hit after the one before, so that the steps' rounding does not add up along a row.
        for (std::size_t i = 0; i < moments.size(); ++i) {
            const float measured = moments[i] - (i > 0 ? moments[i - 1] : 0);
            const float due = row.due[i] - (i > 0 ? row.due[i - 1] : 0);
            EXPECT_NEAR(measured, due, Tolerance)
                << "hit " << i + 1 << " of " << testing::PrintToString(moments);
        }
    }
}

} // namespace
} // namespace Tolva::Testing
