#include <sstream>

#include "board/Board.h"
#include "drive/BoardReport.h"
#include "engine/CollectData.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "framework/GameManager.h"
#include "framework/Global.h"
#include "framework/page/PageManager.h"
#include "framework/pool/IngameObjectPoolManager.h"
#include "framework/util/TolvaUtils.h"
#include "platform/scene/SceneObject.h"
#include "skills/GameSkillManager.h"
#include "skills/SkillTest.h"

namespace Tolva::Testing {
namespace {

/// Something to interrupt: the two blocks at the bottom left, and what is done with them.
struct Scenario {
    const char* name;
    const char* pair;
    Action action;
    eItemsType item = eItemsType::NONE;
    const char* goals = "BA.C1:50-BG:9";
    /// What a screen asks of the engine, in place of the action.
    void (Manager::GameManager::*request)() = nullptr;
};

constexpr Action DoubleTap{{0, 0}};
constexpr Action SwipeRight{{0, 0}, {1, 0}};

const Scenario Scenarios[] = {
    {"Line", "H2", DoubleTap},
    {"Bomb", "B2", DoubleTap},
    {"Plane", "P2", DoubleTap},
    {"Rainbow", "R1", SwipeRight},
    {"LineLine", "HV", SwipeRight},
    {"BombLine", "BV", SwipeRight},
    {"BombBomb", "BB", SwipeRight},
    {"PlanePlane", "PP", SwipeRight},
    {"PlaneBomb", "PB", SwipeRight},
    {"RainbowPlane", "RP", SwipeRight},
    {"RainbowRainbow", "RR", SwipeRight},
    {"LineItem", "H2", DoubleTap, eItemsType::V_LINE_HAMMER},
    {"BombItem", "H2", DoubleTap, eItemsType::BOMB},
    {"Hammer", "H2", DoubleTap, eItemsType::SINGLEHAMMER},
    {"Finale", "H2", DoubleTap, eItemsType::NONE, "BA.C1:1"},
    {.name = "ShuffleItem", .pair = "H1", .request = &Manager::GameManager::StartItemShuffle},
    {.name = "AdBooster", .pair = "H2", .request = &Manager::GameManager::SetStateApplyBoosterForAds},
};

class Interruption : public SkillTest, public testing::WithParamInterface<Scenario> {
protected:
    static Drive::LevelSketch Level() {
        return {.board = FromLetters(std::string("1w#x 3w#1 ") + GetParam().pair + "13"),
                .goals = GetParam().goals,
                .moves = 3};
    }

    void Act() {
        if (GetParam().request) {
            (Global::GameMgr().*GetParam().request)();
        } else if (GetParam().item == eItemsType::NONE) {
            Do(GetParam().action);
        } else {
            game.UseItem(GetParam().item, GetParam().action.from);
        }
    }

    /// Everything that a leftover of the last level could disturb.
    std::string Snapshot() const {
        const GameState& state = GameState::Instance();
        const Vec3 root = GameEngine::BOARD_CONTAINER->localPosition;
        std::ostringstream text;
        text << game.Picture() << ", score " << state.CurrentScore << ", frozen " << state.IsBoardFreeze
             << ", stable " << game.Engine().IsBoardStable() << ", root " << root.x << " " << root.y
             << ", fault " << Drive::FindBoardFault(game.TheBoard()).value_or("none");
        for (const auto& goal : state.collectTargets) {
            text << ", goal " << goal->currentRealCount << " " << goal->currentcount();
        }
        for (const auto& [pool, lent] : IngameObjectPoolManager::Instance().LentItems()) {
            // The cursor is borrowed at the first touch and kept.
            if (pool != "SELECTOR") text << ", " << pool << " " << lent;
        }
        return text.str();
    }

    /// The frames from the action until the turn, or the level, is over.
    int MeasureLength() {
        Act();
        const E_EngineState first = game.State();
        int frames = 0;
        game.RunUntil([&] {
            ++frames;
            using enum E_EngineState;
            const E_EngineState state = game.State();
            return state != first && (state == USERTURN || state == SHOWINGSHUFFLESLIDE || state == END);
        });
        return frames;
    }
};

TEST_P(Interruption, ARetryOrALeaveAtAnyMomentGivesACleanLevel) {
    // Shorter than the shortest phase of any skill, the slide of a tenth of a second.
    constexpr int Stride = 5;
    // Leaving costs two scene loads, so it is tried less often.
    constexpr int LeaveStride = 40;
    // Longer than the longest timer, the wind-up of two rainbows.
    constexpr int Aftermath = 170;

    game.Start(Level());
    const std::string fresh = Snapshot();
    const int length = MeasureLength();
    ASSERT_GT(length, 15);

    for (int frames = 0; frames < length; frames += Stride) {
        game.Start(Level());
        Act();
        game.Frames(frames);
        game.Start(Level());
        game.Frames(Aftermath);
        ASSERT_EQ(Snapshot(), fresh) << "after a retry at frame " << frames;
    }

    for (int frames = 0; frames < length; frames += LeaveStride) {
        Act();
        game.Frames(frames);
        Global::PageMgr().Transition(TolvaUtils::PAGE_LOBBY_DEFAULT);
        game.TheDriver().UntilPage("LobbyPage");
        game.Start(Level());
        game.Frames(Aftermath);
        ASSERT_EQ(Snapshot(), fresh) << "after leaving at frame " << frames;
    }

    // The game then quits in the middle of it.
    Act();
    game.Frames(length / 2);
}

INSTANTIATE_TEST_SUITE_P(Skills, Interruption, testing::ValuesIn(Scenarios),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Tolva::Testing
