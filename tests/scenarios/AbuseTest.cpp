// Short runs of what ./abuse does at length. Each case has its own seeds, so that they run side by side.

#include "abuse/BotGames.h"
#include "abuse/Dice.h"
#include "abuse/Fault.h"
#include "abuse/Kills.h"
#include "abuse/fuzz/FuzzTarget.h"
#include "abuse/fuzz/JsonMutation.h"
#include "abuse/play/Auditor.h"
#include "abuse/play/Visit.h"
#include "data/user/UserManager.h"
#include "framework/Global.h"
#include "support/GameTest.h"

namespace Tolva::Testing {
namespace {

using ShortAbuse = testing::TestWithParam<unsigned>;

// Random play makes the saves fail for stretches, and each stretch logs its first failure.
constexpr const char* SaveError = "cannot save";

TEST_P(ShortAbuse, RandomPlayBreaksNothing) {
    Abuse::PlayVisit({.seed = GetParam(), .inputs = 600});
    // The result is ignored, because whether a save fails at all depends on the seed.
    TakeErrors(SaveError);
}

TEST_P(ShortAbuse, ASeedGivesTheSameGameDrawnAndHeadless) {
    Abuse::Visit visit{.seed = 100 + GetParam(), .inputs = 60};
    const std::string headless = Abuse::TraceVisit(visit);
    // Same seed and same inputs, with only the presentation changed. A difference in the trace
    // means that drawing has an effect on the game.
    visit.presentation = Platform::Presentation::Counting;
    EXPECT_EQ(Abuse::TraceVisit(visit), headless);
    TakeErrors(SaveError);
}

TEST_P(ShortAbuse, EveryTurnOfTheBotSettles) {
    Abuse::PlayShippedLevels(GetParam(), 8);
    Abuse::PlayGeneratedLevels(100 + GetParam(), 8);
}

TEST_P(ShortAbuse, AKillLeavesPaymentAndGoodsTogether) {
    // Two kills per parameter with seeds that never meet: 1 gives 2 and 3, 2 gives 4 and 5.
    for (unsigned kill = 0; kill < 2; ++kill) Abuse::KillWhileBuying(2 * GetParam() + kill);
}

// The end of the range is left out, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, ShortAbuse, testing::Range(1U, 5U));

using ShortFuzz = testing::TestWithParam<const char*>;

TEST_P(ShortFuzz, MangledDataIsRefusedOrPlayed) {
    constexpr int Inputs = 600;
    constexpr int InputsPerPlay = 50;
    const auto target = Abuse::FuzzTarget::Make(GetParam());
    const std::vector<std::string> samples = target->Samples();
    // A fixed seed, so that a failing input comes up again in the next run.
    Abuse::Dice dice(1);
    int accepted = 0;
    for (int count = 0; count < Inputs; ++count) {
        std::string input = dice.Pick(samples);
        // At least one change, and after each one an even chance of another, so that some inputs
        // differ from the sample in several places.
        do {
            input = Abuse::MutateJson(input, dice).value();
        } while (dice.OneIn(2));
        // Cutting comes last, since a text cut short may no longer be JSON that can be mutated
        // further.
        if (dice.OneIn(10)) input.resize(dice.Below(input.size()));

        // Prints the mangled text when a check below fails.
        SCOPED_TRACE(input);
        accepted += target->Read(input) ? 1 : 0;
        // Playing is done for one input in 50, which makes 12 of the 600, whether or not it was
        // accepted.
        if (count % InputsPerPlay == 0) target->Play(input);
    }
    // Both outcomes must occur. If all were refused the mutations would be too rough to test
    // anything deeper, and if none were, too mild.
    EXPECT_GT(accepted, 0);
    EXPECT_LT(accepted, Inputs);
}

INSTANTIATE_TEST_SUITE_P(Targets, ShortFuzz, testing::Values("level", "save", "reply"));

using AuditorTest = GameTest;

TEST_F(AuditorTest, NoticesAChangeWithoutAReason) {
    const std::function<void()> changes[] = {
        [] { Global::UserMgr().UseJewel(1); },
        [] { Global::UserMgr().AddItem(205, 1, "test", ""); },
        [] { Global::UserMgr().UseLife(); },
        [] { Global::UserMgr().AddLife(1); },
    };
    Do("start");
    for (const auto& change : changes) {
        // A new auditor for each change, so that the change before it is already part of what this
        // one starts from.
        Abuse::Auditor auditor(*game);
        game->Frames();
        // The first look must pass without a fault. It gives the auditor a state to compare with
        // after the change.
        auditor.AfterFrame();
        change();
        game->Frames();
        EXPECT_THROW(auditor.AfterFrame(), Abuse::Fault);
    }
}

} // namespace
} // namespace Tolva::Testing
