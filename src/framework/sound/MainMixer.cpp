/*
 * Turns requests for music, ambience and effects into clips on audio sources and a choice of mixer
 * snapshot. Effects can sound only after OnCreate has found the group's channels and LoadAudioClip
 * has filled its clips. Music requests and changes of the player's switches both end in
 * StartMusic, which picks the snapshot first and then starts the channel named after the music.
 * The switches act on music through the snapshot, but effects and ambience also check them before
 * they start.
 */
#include "framework/sound/MainMixer.h"

#include <utility>

#include "data/tables/GameDataManager.h"
#include "data/user/UserManager.h"
#include "framework/Constants.h"
#include "framework/Global.h"
#include "framework/page/PageManager.h"
#include "framework/resource/ResourceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/util/StringUtil.h"
#include "framework/util/TypeAsist.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"

namespace Tolva {

using Platform::AudioSource;

namespace {

constexpr float BeatsPerCrossFade = 4;
constexpr std::string_view AmbiencePath = "Ambience/Ingame";

/// A group's clips below the audio folder and its channels below the mixer are laid out alike.
std::string PathOf(eSoundType group, std::string_view name) {
    if (group == eSoundType::BGM) return StringUtil::Format(MainMixer::BGM_PATH_FORMAT, name);
    return StringUtil::Format(MainMixer::SFX_PATH_FORMAT, TypeAsist::ToName(group), name);
}

/// The snapshot in which that music and the effects are both heard; empty when it has none.
std::string_view FullSnapshot(eBGMType type) {
    switch (type) {
        case eBGMType::LOBBY_BGM: return "Lobby";
        case eBGMType::INGAME_BGM: return "Ingame";
        case eBGMType::INGAME_BGM_WIN: return "IngameWin";
        case eBGMType::INGAME_BGM_LOSE: return "IngameLose";
        case eBGMType::LOGIN_BGM: break;
    }
    return {};
}

} // namespace

void MainMixer::OnCreate() {
    _mainMixer = Object().GetComponent<Platform::AudioMixer>();
    FindChannels(eSoundType::SFX_INGAME, INGAME_SFX_CHANNEL_CNT);
    FindChannels(eSoundType::SFX_UI, UI_SFX_CHANNEL_CNT);
    FindChannels(eSoundType::SFX_LOBBY, LOBBY_SFX_CHANNEL_CNT);
}

void MainMixer::OnStart() {
    // 4 beats * 60 / 128 BPM = 1.875 seconds. Until this has run the field is 0, and music changes
    // at once.
    _transitionIn = BeatsPerCrossFade * 60 / BPM;
}

void MainMixer::FindChannels(eSoundType type, int count) {
    for (int index = 0; index < count; ++index) {
        AudioSource* source = FindSource(PathOf(type, StringUtil::Format(CHANNEL_FORMAT, index)));
        // A channel that is not found is skipped, so a group may end up with fewer than `count`.
        if (source) Group(type).sources.emplace_back(source);
    }
}

AudioSource* MainMixer::FindSource(std::string_view path) const {
    return Object().FindComponent<AudioSource>(path);
}

void MainMixer::Initialize() {
    // Both switches are read before the snapshot is chosen; going through the two setters would
    // first apply a half-updated pair.
    _isOnBGM = Global::UserMgr().IsOnBGM();
    _isOnSFX = Global::UserMgr().IsOnSFX();
    SetSnapshotFromPage();
}

void MainMixer::LoadAudioClip(eSoundType type) {
    AudioClipList& clips = Group(type).clips;
    const std::vector<std::string>* names = Global::SoundMgr().Sound().GetClipDataOrNull(type);
    // A filled list means that the group is loaded. If no clip could be loaded the list stays
    // empty, and the next call tries again.
    if (!clips.empty() || !names) return;

    const bool isMusic = type == eSoundType::BGM;
    for (const std::string& name : *names) {
        // Music goes into the resource manager's set for the run, effects into the page's set.
        const auto unit = Global::ResourceMgr().CreateSFXResource(PathOf(type, name), ePath::Audio, isMusic);
        if (unit && unit->AudioClip()) clips.push_back(unit->AudioClip());
    }
}

void MainMixer::Clear() {
    _queueBGM.reset();
    _groups = {};
}

void MainMixer::SetOnBGM(bool isOn) {
    _isOnBGM = isOn;
    SetSnapshotFromPage();
}

void MainMixer::SetOnSFX(bool isOn) {
    _isOnSFX = isOn;
    SetSnapshotFromPage();
}

void MainMixer::SetSnapshotFromPage() {
    if (IsMuted()) {
        MoveToSnapshot("Mute_All", 0);
        return;
    }
    // Before there is a page, a change of the switches is only stored.
    if (!Global::IsInitialized() || !Global::PageMgr().CurrentPage()) return;
    const bool isInLobby =
        Global::PageMgr().CurrentPage() == Global::PageMgr().FindPage(Constants::LOBBY_PAGE_NAME);
    // Goes straight to StartMusic, so the request kept in `_queueBGM` is left as it was.
    StartMusic(isInLobby ? eBGMType::LOBBY_BGM : eBGMType::INGAME_BGM, true, true);
}

void MainMixer::PlayMainBGM(eBGMType type, bool isLoop, bool isDirect, bool isQueue) {
    if (IsMuted()) return;
    // Not reached while muted, so a request made then is not remembered either.
    if (!isQueue) _queueBGM = {type, isLoop, isDirect};
    StartMusic(type, isLoop, isDirect);
}

void MainMixer::PlayMainBGMQueue() {
    // The entry is taken out first. PlayMainBGM puts a looping one back, because it gets `isQueue`
    // as false, so the same music can be asked for again. An entry that does not loop, or one
    // taken while muted, is gone.
    const std::optional<StQueBgm> queued = std::exchange(_queueBGM, std::nullopt);
    if (queued && queued->isLoop) PlayMainBGM(queued->type, true, queued->isDirect, false);
}

void MainMixer::StartMusic(eBGMType type, bool isLoop, bool isDirect) {
    // This comes before the search for the channel, so the snapshot changes even when no channel
    // is found.
    ChooseSnapshot(type, isDirect);
    if (type == eBGMType::INGAME_BGM_WIN) PlaySFX(eSoundType::SFX_INGAME, "sfx_harvest_time", false, false);

    AudioSource* channel = FindSource(PathOf(eSoundType::BGM, TypeAsist::ToName(type)));
    if (!channel) return;
    if (type == eBGMType::LOBBY_BGM) ChooseStageClip(*channel);
    channel->loop = isLoop;
    channel->Play();
}

void MainMixer::ChooseSnapshot(eBGMType type, bool isDirect) {
    std::string name(FullSnapshot(type));
    // LOGIN_BGM has no snapshot and leaves the current one in place.
    if (name.empty()) return;
    // Lobby music with only the music switched off gives "Lobby_M_BGM". The two suffixes never
    // meet, because both callers of StartMusic turn back when muted.
    if (!_isOnBGM) name += "_M_BGM";
    if (!_isOnSFX) name += "_M_SFX";
    const bool isJingle = type == eBGMType::INGAME_BGM_WIN || type == eBGMType::INGAME_BGM_LOSE;
    // Win and lose music cut in at once, whatever `isDirect` says.
    MoveToSnapshot(name, isDirect || isJingle ? 0 : _transitionIn);
}

void MainMixer::MoveToSnapshot(std::string_view name, float seconds) {
    // Without a mixer, or with a name that it does not know, the current snapshot stays.
    if (const auto* snapshot = _mainMixer ? _mainMixer->FindSnapshot(name) : nullptr)
        _mainMixer->TransitionTo(*snapshot, seconds);
}

void MainMixer::ChooseStageClip(AudioSource& channel) {
    const StageInfo* stage = Global::GameDataMgr().GetCurrentStageOrNull();
    if (!stage) return;
    for (const auto& clip : Group(eSoundType::BGM).clips) {
        // Compares whole names, unlike FindClip(). With no stage or no match, the channel keeps
        // the clip that it has.
        if (clip->Name() != stage->stageBGM) continue;
        channel.clip = clip;
        return;
    }
}

void MainMixer::PlayAmbience(std::string_view key, bool isLoop) {
    AudioSource* channel = FindSource(AmbiencePath);
    const auto clip = Group(eSoundType::SFX_INGAME).FindClip(key);
    // Ambience takes its clip from the in-game effects but obeys the music switch.
    if (!_isOnBGM || !channel || !clip) return;
    channel->clip = clip;
    channel->loop = isLoop;
    channel->Play();
}

void MainMixer::StopAmbience() {
    // The music switch is not checked here, so ambience can still be stopped after music was
    // turned off.
    if (AudioSource* channel = FindSource(AmbiencePath)) channel->Stop();
}

void MainMixer::PlaySFX(eSoundType group, std::string_view key, bool isLoop, bool onlyPlay) {
    if (_isOnSFX) Group(group).Play(key, isLoop, onlyPlay);
}

void MainMixer::StopSFXLoop(eSoundType group, std::string_view key) {
    if (_isOnSFX) Group(group).StopLoop(key);
}

void MainMixer::StopSFXLoops(eSoundType group) {
    if (_isOnSFX) Group(group).StopAllLoops();
}

} // namespace Tolva
