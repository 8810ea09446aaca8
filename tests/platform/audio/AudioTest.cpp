/*
 * Plays one half-second clip through a mixer group, first with no sound output and then with a
 * fake one that exposes the volume it was last given. What is heard is the source's own volume
 * times the current level of its group, which snapshots change over time.
 */
#include "platform/RuntimeTest.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"

namespace Tolva::Platform {
namespace {

/// A sound card with one voice, whose volume is empty while it is stopped.
class FakeOutput : public AudioOutput {
public:
    // The optional is shared with the test, so the volume can still be read after the voice, or
    // the output itself, is gone.
    explicit FakeOutput(std::shared_ptr<std::optional<float>> volume) : _volume(std::move(volume)) {}

    void Prepare(const Request& /*request*/) override {}
    std::unique_ptr<Voice> Start(const Request& request) override {
        *_volume = request.volume;
        return std::make_unique<FakeVoice>(*_volume);
    }
    void SetPaused(bool /*paused*/) override {}

private:
    class FakeVoice : public Voice {
    public:
        explicit FakeVoice(std::optional<float>& volume) : _volume(volume) {}
        // Destroying the voice is what stops it, so an empty volume proves that the source let go
        // of its voice.
        ~FakeVoice() override { _volume.reset(); }
        void SetVolume(float volume) override { _volume = volume; }

    private:
        std::optional<float>& _volume;
    };

    std::shared_ptr<std::optional<float>> _volume;
};

class AudioTest : public RuntimeTest {
protected:
    void SetUp() override {
        // The index gives the clip its length, 0.5 s or 30 frames. The sound file can stay empty
        // because nothing in these tests decodes it.
        content.Write("Audios/index.json", R"({"SFX/pop": 0.5})");
        content.Write("Audios/SFX/pop.ogg", "");
        SceneObject& root = Make(R"({
            "AudioMixer": {"snapshots": {"Full": {"Music": 1}, "Other": {"Effects": 1}}},
            "children": [{"AudioSource": {"clip": "SFX/pop", "group": "Music", "volume": 0.8}}]})");
        mixer = root.GetComponent<AudioMixer>();
        source = root.GetComponentInChildren<AudioSource>();
    }

    Ref<AudioMixer> mixer;
    Ref<AudioSource> source;
};

// The clip survives a time scale of zero, and the 60 paused frames do not count: 29 + 2 = 31
// frames pass its end at 30. A looping clip is reported once for each Play, not for each pass, and
// a clip that does not exist is neither played nor reported.
TEST_F(AudioTest, WithoutASoundCardAClipPlaysForItsLengthInUnpausedRealTime) {
    TheAudio().clipStarted.Connect(*this, [this](const AudioClip& clip) { calls.emplace_back(clip.Name()); });
    runtime.clock.timeScale = 0;
    source->Play();
    Frames(29);
    runtime.SetPaused(PauseReason::Background, true);
    Frames(60);
    runtime.SetPaused(PauseReason::Background, false);
    EXPECT_TRUE(source->IsPlaying());
    Frames(2);
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->Play();
    Frames(90);
    EXPECT_TRUE(source->IsPlaying());
    source->clip = TheAssets().Load<AudioClip>("Audios/SFX/none");
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(calls, (Calls{"pop", "pop"}));
}

TEST_F(AudioTest, SnapshotsMoveTheVolumeFromWhereItIs) {
    const auto heard = std::make_shared<std::optional<float>>();
    // Installed before Play, so that the voice is started on the fake output.
    Runtime::Install<AudioSystem>(std::make_unique<FakeOutput>(heard));
    source->loop = true;
    source->Play();
    EXPECT_EQ(*heard, 0.8F);

    // Other does not list Music, so that group heads for 0. Halfway it is at 0.5, heard as 0.5 *
    // 0.8 = 0.4. Turning back from there, half a second brings it to 0.75, heard as 0.6, while
    // Effects falls from 0.5 to 0.25.
    mixer->TransitionTo(*mixer->FindSnapshot("Other"), 1);
    Frames(30);
    EXPECT_NEAR(**heard, 0.4, 0.01);
    mixer->TransitionTo(*mixer->FindSnapshot("Full"), 1);
    Frames(30);
    EXPECT_NEAR(**heard, 0.6, 0.01);
    EXPECT_NEAR(mixer->GroupVolume("Effects"), 0.25, 0.01);
    // With a duration of zero the new volume reaches the voice at once, without a frame in
    // between.
    mixer->TransitionTo(*mixer->FindSnapshot("Other"), 0);
    EXPECT_EQ(*heard, 0.0F);
    EXPECT_EQ(mixer->FindSnapshot("None"), nullptr);

    source->Object().SetActive(false);
    EXPECT_EQ(*heard, std::nullopt);
}

} // namespace
} // namespace Tolva::Platform
