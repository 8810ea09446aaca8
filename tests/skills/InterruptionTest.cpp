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
};

constexpr Action TAP{{0, 0}};
constexpr Action SWAP{{0, 0}, {1, 0}};

const Scenario SCENARIOS[] = {
    {"Line", "H2", TAP},
    {"Bomb", "B2", TAP},
    {"Plane", "P2", TAP},
    {"Rainbow", "R1", SWAP},
    {"LineLine", "HV", SWAP},
    {"BombLine", "BV", SWAP},
    {"BombBomb", "BB", SWAP},
    {"PlanePlane", "PP", SWAP},
    {"PlaneBomb", "PB", SWAP},
    {"RainbowPlane", "RP", SWAP},
    {"RainbowRainbow", "RR", SWAP},
    {"LineItem", "H2", TAP, eItemsType::V_LINE_HAMMER},
    {"BombItem", "H2", TAP, eItemsType::BOMB},
    {"Hammer", "H2", TAP, eItemsType::SINGLEHAMMER},
    {"Finale", "H2", TAP, eItemsType::NONE, "BA.C1:1"},
};

class Interruption : public SkillTest, public testing::WithParamInterface<Scenario> {
protected:
    static Drive::LevelSketch Level() {
        return {.board = FromLetters(std::string("1w#x 3w#1 ") + GetParam().pair + "13"),
                .goals = GetParam().goals,
                .moves = 3};
    }

    void Act() {
        if (GetParam().item == eItemsType::NONE) {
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
        int frames = 0;
        game.RunUntil([&] {
            ++frames;
            using enum E_EngineState;
            return game.State() == USERTURN || game.State() == SHOWINGSHUFFLESLIDE || game.State() == END;
        });
        return frames;
    }
};

TEST_P(Interruption, ARetryOrALeaveAtAnyMomentGivesACleanLevel) {
    // Shorter than the shortest phase of any skill, the slide of a tenth of a second.
    constexpr int STRIDE = 5;
    // Longer than the longest timer, the wind-up of two rainbows.
    constexpr int AFTERMATH = 170;

    game.Start(Level());
    const std::string fresh = Snapshot();
    const int length = MeasureLength();
    ASSERT_GT(length, 20);

    for (int frames = 0; frames < length; frames += STRIDE) {
        game.Start(Level());
        Act();
        game.Frames(frames);
        game.Start(Level());
        game.Frames(AFTERMATH);
        ASSERT_EQ(Snapshot(), fresh) << "after a retry at frame " << frames;
    }

    Act();
    game.Frames(length / 3);
    Global::PageMgr().Transition(TolvaUtils::PAGE_LOBBY_DEFAULT);
    game.TheDriver().UntilPage("LobbyPage");
    game.Start(Level());
    game.Frames(AFTERMATH);
    EXPECT_EQ(Snapshot(), fresh) << "after leaving";

    // The game then quits in the middle of it.
    Act();
    game.Frames(length / 2);
}

INSTANTIATE_TEST_SUITE_P(Skills, Interruption, testing::ValuesIn(SCENARIOS),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Tolva::Testing
