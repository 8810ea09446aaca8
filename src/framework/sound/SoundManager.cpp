/*
 * Holds the mixer object and the sound table between app start and app end, and forwards each
 * play, stop and switch request to the mixer. Startup attaches the mixer, fills the table and then
 * has the mixer load the clips of each group; shutdown clears both. In between, entering a page
 * can start its music. The mixer pointer is tested before each use, because creating it can fail.
 */
#include "framework/sound/SoundManager.h"

#include "data/tables/DataLoader.h"
#include "framework/Constants.h"
#include "framework/Global.h"
#include "framework/resource/ResourceManager.h"
#include "framework/sound/MainMixer.h"
#include "framework/util/EngineAssist.h"

namespace Tolva::Manager {

void SoundManager::OnAppStart(ManagerSettingBase* managerSetting) {
    GlobalManagerBase::OnAppStart(managerSetting);
    CreateMixer();
    // Comes before the mixer test, so Sound() has its data even when no mixer could be made.
    _sound.Create(DataLoader::LoadSoundData("sound"));
    if (!_mainMixer) return;
    using enum eSoundType;
    for (const eSoundType group : {BGM, SFX_UI, SFX_LOBBY, SFX_INGAME}) _mainMixer->LoadAudioClip(group);
}

void SoundManager::CreateMixer() {
    const auto unit = Global::ResourceMgr().CreatePrefabResource(Constants::MAIN_MIXER, ePath::Prefab, true);
    if (!unit) return;
    // The instance hangs under this manager's root object. A template without a MainMixer at its
    // root gives null here, and Initialize is then skipped.
    _mainMixer =
        EngineAssist::AttachObject(RootObject(), *unit->ResourceSceneObject()).GetComponent<MainMixer>();
    if (_mainMixer) _mainMixer->Initialize();
}

void SoundManager::OnAppEnd() {
    _sound.Clear();
    if (_mainMixer) _mainMixer->Clear();
    // With the pointer reset, a request that arrives after this does nothing.
    _mainMixer = nullptr;
    GlobalManagerBase::OnAppEnd();
}

void SoundManager::OnPageEnter(std::string_view pageName, bool sceneLoad) {
    // A page entered without a scene load leaves the music as it is, and so does a page other than
    // the two below.
    if (!sceneLoad) return;
    if (pageName == Constants::INGAME_PAGE_NAME) PlayMainBGM(eBGMType::INGAME_BGM);
    if (pageName == Constants::LOBBY_PAGE_NAME) PlayMainBGM(eBGMType::LOBBY_BGM);
}

void SoundManager::PlayMainBGM(eBGMType type, bool isLoop, bool isDirect, bool isQueue) {
    if (_mainMixer) _mainMixer->PlayMainBGM(type, isLoop, isDirect, isQueue);
}

void SoundManager::PlayMainBGMQueue() {
    if (_mainMixer) _mainMixer->PlayMainBGMQueue();
}

void SoundManager::PlayAmbience(std::string_view key, bool isLoop) {
    if (_mainMixer) _mainMixer->PlayAmbience(key, isLoop);
}

void SoundManager::StopAmbience() {
    if (_mainMixer) _mainMixer->StopAmbience();
}

void SoundManager::PlayIngameSFX(std::string_view key, bool isLoop, bool onlyPlay) {
    if (_mainMixer) _mainMixer->PlaySFX(eSoundType::SFX_INGAME, key, isLoop, onlyPlay);
}

void SoundManager::PlayLobbySFX(std::string_view key, bool isLoop) {
    // With false for onlyPlay, a clip that is already playing does not hold back a second one.
    if (_mainMixer) _mainMixer->PlaySFX(eSoundType::SFX_LOBBY, key, isLoop, false);
}

void SoundManager::PlayUISFX(std::string_view key, bool isLoop) {
    if (_mainMixer) _mainMixer->PlaySFX(eSoundType::SFX_UI, key, isLoop, false);
}

void SoundManager::StopIngameSFXLoop() {
    if (_mainMixer) _mainMixer->StopSFXLoops(eSoundType::SFX_INGAME);
}

void SoundManager::StopIngameSFXLoop(std::string_view key) {
    if (_mainMixer) _mainMixer->StopSFXLoop(eSoundType::SFX_INGAME, key);
}

void SoundManager::StopLobbySFXLoop(std::string_view key) {
    if (_mainMixer) _mainMixer->StopSFXLoop(eSoundType::SFX_LOBBY, key);
}

void SoundManager::StopUISFXLoop(std::string_view key) {
    if (_mainMixer) _mainMixer->StopSFXLoop(eSoundType::SFX_UI, key);
}

void SoundManager::SetOnBGM(bool isOn) {
    if (_mainMixer) _mainMixer->SetOnBGM(isOn);
}

void SoundManager::SetOnSFX(bool isOn) {
    if (_mainMixer) _mainMixer->SetOnSFX(isOn);
}

} // namespace Tolva::Manager
