/*
 * Plays one-shots on a borrowed skin, once per animating component, and counts the end reports
 * through cases that replace, hide or refuse the animation.
 */
#include "board/objects/ObjectSkin.h"
#include "support/GameTest.h"

namespace Tolva::Testing {
namespace {

/// The parameter is the component that animates the skin.
class Skins : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(Skins, ReportOnlyTheEndOfAOneShotThatWasNeitherReplacedNorHidden) {
    overlay.Write(
        "Prefabs/Ingame/FIGURE.json",
        "{\"" + GetParam() + R"(": {"states": {"IDLE": {"length": 0.1}, "POP": {"length": 0.2}}}})");
    Launch();
    ObjectSkin skin;
    skin.Borrow("FIGURE", E_DPLAYER::BLOCK);
    skin.Animate("", GetParam() == "Skeleton");
    int ends = 0;
    skin.OnPlayedThrough(*this, [&ends] { ++ends; });

    skin.PlayOneShot("POP");
    // The loop replaces the first POP and hiding cuts off the second, so neither reports an end.
    skin.Loop("IDLE");
    game->Frames(30);
    skin.FreezeSkeleton();
    skin.PlayOneShot("POP");
    skin.SetActive(false);
    EXPECT_FALSE(skin.IsBusy());
    EXPECT_FALSE(skin.PlayOneShot("POP"));
    game->Frames(30);
    EXPECT_EQ(ends, 0);

    skin.SetActive(true);
    skin.PlayOneShot("POP");
    skin.PlayOneShot("POP");
    // The 0.2 seconds of POP run from the second call: still busy after 10 frames, over after 30,
    // with one end for both calls.
    game->Frames(10);
    EXPECT_TRUE(skin.IsBusy());
    game->Frames(20);
    EXPECT_FALSE(skin.IsBusy());
    EXPECT_EQ(ends, 1);
    skin.Release();
}

INSTANTIATE_TEST_SUITE_P(Board, Skins, testing::Values("Animator", "Skeleton"));

} // namespace
} // namespace Tolva::Testing
