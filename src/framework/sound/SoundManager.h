#pragma once

#include <string_view>

#include "framework/ManagerBase.h"
#include "framework/sound/SoundDataTable.h"
#include "framework/sound/SoundTypes.h"

namespace Tolva {
class MainMixer;
}

namespace Tolva::Manager {

class SoundManagerSetting : public ManagerSettingBase {};

/// Plays every sound of the game. An effect is named by a key: the first clip of its group whose name
/// contains the key plays on the group's first idle channel, or not at all when every channel is busy.
/// Without the mixer template every operation does nothing.
class SoundManager final : public GlobalManagerBase<SoundManagerSetting> {
public:
    void OnAppStart(ManagerSettingBase* managerSetting) override;
    void OnAppEnd() override;
    /// Starts the music of the lobby or the level when their scene was loaded.
    void OnPageEnter(std::string_view pageName, bool sceneLoad) override;

    /// Starts the music from its beginning, with a cross-fade unless `isDirect`. With `isQueue` it only
    /// interrupts: `PlayMainBGMQueue` returns to the looping music requested before.
    void PlayMainBGM(eBGMType type, bool isLoop = true, bool isDirect = false, bool isQueue = false);
    void PlayMainBGMQueue();
    /// Plays an ingame clip on the ambience channel, which follows the music switch.
    void PlayAmbience(std::string_view key, bool isLoop = true);
    void StopAmbience();

    /// With `onlyPlay`, nothing while that clip is already playing.
    void PlayIngameSFX(std::string_view key, bool isLoop = false, bool onlyPlay = false);
    void PlayLobbySFX(std::string_view key, bool isLoop = false);
    void PlayUISFX(std::string_view key, bool isLoop = false);
    /// Stops every looping ingame effect.
    void StopIngameSFXLoop();
    void StopIngameSFXLoop(std::string_view key);
    void StopLobbySFXLoop(std::string_view key);
    void StopUISFXLoop(std::string_view key);

    /// Applies one of the player's switches; the page's music starts again.
    void SetOnBGM(bool isOn);
    void SetOnSFX(bool isOn);

    const SoundDataTable& Sound() const { return _sound; }

private:
    void CreateMixer();

    Ref<MainMixer> _mainMixer;
    SoundDataTable _sound;
};

} // namespace Tolva::Manager
