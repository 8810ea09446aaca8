/*
 * Checks which sounds are started and which mixer snapshot is active as effects, music, switches
 * and pages change. Tests ask the sound manager to play, or enter a page, and then read
 * TakeSounds, which lists what was started since it was last called. Snapshot and the group
 * volumes show what can be heard of it, because music may be started and yet be muted by the
 * mixer.
 */
#include "data/tables/GameDataManager.h"
#include "data/user/UserManager.h"
#include "framework/sound/SoundManager.h"
#include "platform/audio/AudioMixer.h"
#include "support/IdleGame.h"

namespace Tolva::Testing {
namespace {

using enum eBGMType;

// Leaves booting to the tests, since one must replace the mixer prefab beforehand and another
// listens to the title.
class SoundTest : public IdleGame {
protected:
    static Manager::SoundManager& Sound() { return Global::SoundMgr(); }
    static const Platform::AudioMixer& Mixer() {
        // Dereferences the mixer, so it is for scenes that have one; the test without a mixer
        // looks at TakeSounds alone.
        return *Platform::TheScene().FindComponent<Platform::AudioMixer>();
    }
    static std::string Snapshot() { return Mixer().CurrentSnapshot()->name; }
};

TEST_F(SoundTest, EveryListedEffectIsFoundByItsOwnName) {
    Boot();
    for (const eSoundType group : {eSoundType::SFX_INGAME, eSoundType::SFX_UI}) {
        for (const std::string& name : *Sound().Sound().GetClipDataOrNull(group)) {
            if (group == eSoundType::SFX_UI) {
                // Each effect is stopped right after it starts, so that a long list does not run
                // out of free channels.
                Sound().PlayUISFX(name, true);
                Sound().StopUISFXLoop(name);
            } else {
                Sound().PlayIngameSFX(name, true);
                Sound().StopIngameSFXLoop();
            }
            // Keys match by containment, so a name that is part of an earlier clip's name would
            // start the wrong clip and fail here.
            EXPECT_EQ(TakeSounds(), Names{name});
        }
    }
}

TEST_F(SoundTest, AKeyFindsTheFirstClipThatContainsItAndBusyChannelsAreNotTaken) {
    Boot();
    Sound().PlayIngameSFX("obstacle_marrow");
    Sound().PlayIngameSFX("obstacle_marrow", false, true);
    Sound().PlayIngameSFX("no_such_key");
    EXPECT_EQ(TakeSounds(), Names{"sfx_obstacle_marrow_on"});
    // Ten requests give nine sounds: the marrow clip still holds a channel, and playing clips are
    // not cut off for new ones.
    for (int i = 0; i < 10; ++i) Sound().PlayIngameSFX("sfx_level_start");
    EXPECT_EQ(TakeSounds().size(), 9U);
}

TEST_F(SoundTest, TheTitleMusicKeepsToTheSwitch) {
    Do("frames 2");
    EXPECT_EQ(TakeSounds(), Names{"bgm_title"});
    Global::UserMgr().SetBGM(false);
    // The switch is set in one run and has to be obeyed by the next.
    Launch().Frames(2);
    EXPECT_EQ(TakeSounds(), Names{});
}

TEST_F(SoundTest, TheSwitchesChooseTheSnapshot) {
    struct Case {
        bool music;
        bool effects;
        std::string ingame;
        std::string win;
        Names winSounds;
    };
    Boot();
    for (const Case& expected : {
             Case{true, true, "Ingame", "IngameWin", {"sfx_harvest_time", "bgm_win"}},
             Case{false, true, "Ingame_M_BGM", "IngameWin_M_BGM", {"sfx_harvest_time", "bgm_win"}},
             Case{true, false, "Ingame_M_SFX", "IngameWin_M_SFX", {"bgm_win"}},
             Case{false, false, "Mute_All", "Mute_All", {}},
         }) {
        Global::UserMgr().SetBGM(expected.music);
        Global::UserMgr().SetSFX(expected.effects);
        // From the second round on the mixer comes from a win snapshot, so setting the switches
        // must also bring back the plain in-game one.
        EXPECT_EQ(Snapshot(), expected.ingame);
        EXPECT_EQ(Mixer().GroupVolume("IngameMusic") > 0, expected.music);
        EXPECT_EQ(Mixer().GroupVolume("Effects") > 0, expected.effects);
        TakeSounds();
        Sound().PlayMainBGM(INGAME_BGM_WIN, false);
        EXPECT_EQ(Snapshot(), expected.win);
        // With music off bgm_win is still started and the snapshot mutes it; with effects off the
        // harvest sound is not started; with both off nothing is.
        EXPECT_EQ(TakeSounds(), expected.winSounds);
    }
    // The last case left both switches off, and a new boot must begin muted.
    Boot();
    EXPECT_EQ(Snapshot(), "Mute_All");
}

TEST_F(SoundTest, TheLobbyPlaysItsStagesMusicAndTheLevelCrossFadesToItsOwn) {
    Boot();
    for (const StageInfo& stage :
         Global::GameDataMgr().TryGetGameData<TableData::StageSerializable>()->data) {
        Global::UserMgr().SetLevel(stage.startLevel);
        Sound().OnPageEnter("LobbyPage", true);
        EXPECT_EQ(TakeSounds(), Names{stage.stageBGM});
    }
    // Entering without a scene load leaves the lobby's snapshot in place.
    Sound().OnPageEnter("IngamePage", false);
    EXPECT_EQ(Snapshot(), "Lobby");
    Sound().OnPageEnter("IngamePage", true);
    // The lobby's music is still audible after 105 frames and silent after 115, which brackets the
    // end of the cross-fade.
    Frames(105);
    EXPECT_GT(Mixer().GroupVolume("LobbyMusic"), 0);
    Frames(10);
    EXPECT_EQ(Mixer().GroupVolume("LobbyMusic"), 0);
}

TEST_F(SoundTest, TheQueueReturnsOnlyToLoopingMusic) {
    Boot();
    Sound().PlayMainBGM(INGAME_BGM);
    Sound().PlayMainBGM(INGAME_BGM_LOSE, false, false, true);
    // Resumes bgm_ingame, which the queued bgm_lose had replaced. The second queue call starts
    // nothing, and neither does LOGIN_BGM, which also leaves the snapshot alone.
    Sound().PlayMainBGMQueue();
    Sound().PlayMainBGM(INGAME_BGM_LOSE, false);
    Sound().PlayMainBGMQueue();
    Sound().PlayMainBGM(LOGIN_BGM);
    EXPECT_EQ(TakeSounds(), (Names{"bgm_ingame", "bgm_lose", "bgm_ingame", "bgm_lose"}));
    EXPECT_EQ(Snapshot(), "IngameLose");
}

TEST_F(SoundTest, WithoutAMixerTheGameIsSilent) {
    overlay.Write("Prefabs/MainMixer.json", "{}");
    Boot();
    Sound().PlayMainBGM(LOBBY_BGM);
    Sound().PlayUISFX("button");
    Global::UserMgr().SetBGM(false);
    EXPECT_EQ(TakeSounds(), Names{});
}

} // namespace
} // namespace Tolva::Testing
