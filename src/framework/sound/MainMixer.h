#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/Prelude.h"
#include "framework/sound/EffectChannels.h"
#include "framework/sound/SoundTypes.h"

namespace Tolva {

namespace Platform {
class AudioMixer;
}

/// The root of the mixer template. Music channels are never stopped: the snapshot chosen from the kind of
/// music and the player's two switches decides what is heard.
class MainMixer final : public Behaviour {
public:
    static constexpr float BPM = 128;
    static constexpr std::string_view CHANNEL_FORMAT = "Channel_{0}";
    static constexpr std::string_view BGM_PATH_FORMAT = "BGM/{0}";
    static constexpr std::string_view SFX_PATH_FORMAT = "SFX/{0}/{1}";
    static constexpr int INGAME_SFX_CHANNEL_CNT = 10;
    static constexpr int UI_SFX_CHANNEL_CNT = 5;
    static constexpr int LOBBY_SFX_CHANNEL_CNT = 3;

    /// Takes the switches from the player's options.
    void Initialize();
    /// Loads the clips that the sound table lists for the group, once.
    void LoadAudioClip(eSoundType type);
    void Clear();

    /// The player's switches as last applied.
    bool IsOnBGM() const { return _isOnBGM; }
    bool IsOnSFX() const { return _isOnSFX; }
    void SetOnBGM(bool isOn);
    void SetOnSFX(bool isOn);

    void PlayMainBGM(eBGMType type, bool isLoop, bool isDirect, bool isQueue);
    void PlayMainBGMQueue();
    void PlayAmbience(std::string_view key, bool isLoop);
    void StopAmbience();

    /// The effect operations do nothing while effects are switched off.
    void PlaySFX(eSoundType group, std::string_view key, bool isLoop, bool onlyPlay);
    void StopSFXLoop(eSoundType group, std::string_view key);
    void StopSFXLoops(eSoundType group);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    struct StQueBgm {
        eBGMType type;
        bool isLoop;
        bool isDirect;
    };

    EffectChannels& Group(eSoundType type) { return _groups.at(static_cast<std::size_t>(type)); }
    bool IsMuted() const { return !IsOnBGM() && !IsOnSFX(); }
    void FindChannels(eSoundType type, int count);
    Platform::AudioSource* FindSource(std::string_view path) const;

    void SetSnapshotFromPage();
    void StartMusic(eBGMType type, bool isLoop, bool isDirect);
    void ChooseSnapshot(eBGMType type, bool isDirect);
    void MoveToSnapshot(std::string_view name, float seconds);
    void ChooseStageClip(Platform::AudioSource& channel);

    bool _isOnBGM = true;
    bool _isOnSFX = true;
    float _transitionIn = 0; ///< The cross-fade between two pieces, in seconds.
    Ref<Platform::AudioMixer> _mainMixer;
    /// By `eSoundType`. The music group has clips only: its channels are found by name.
    std::array<EffectChannels, 4> _groups;
    std::optional<StQueBgm> _queueBGM; ///< The music requested last without the queue flag.
};

} // namespace Tolva
