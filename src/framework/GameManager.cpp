/*
 * Connects the screens with the engine of the ingame scene. Entering the ingame page picks the
 * engine up, `Init` reads a level into `GameState`, and `StartLevel` has the engine build and run
 * it; leaving the page drops the engine. The level must therefore be loaded before it is started.
 */
#include "framework/GameManager.h"

#include "board/level/GameLevelData.h"
#include "board/level/PacketGameInfo.h"
#include "data/tables/DataLoader.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "framework/Constants.h"
#include "framework/Global.h"
#include "framework/bus/Messages.h"

namespace Tolva::Manager {

void GameManager::OnPageEnter(std::string_view pageName, bool sceneLoad) {
    if (sceneLoad && pageName == Constants::INGAME_PAGE_NAME) TryFindGameEngineWithTag("GameEngine");
}

Routine GameManager::OnPageExit() {
    // Clears the engine while the pointer is still held; requests made during the frame's wait
    // already find none.
    if (_engine) _engine->Clear();
    _engine = nullptr;
    co_yield EndOfFrame{};
}

bool GameManager::TryFindGameEngineWithTag(std::string_view tag) {
    if (SceneObject* object = Platform::TheScene().FindWithTag(tag))
        _engine = &object->GetOrAddComponent<GameEngine>();
    return Engine() != nullptr;
}

bool GameManager::Init(int level) {
    if (!LoadLevel(level)) return false;
    // Set after loading has succeeded, so a failed load leaves `RetryLevel` with the previous
    // level.
    CurrentLevel = level;
    return true;
}

bool GameManager::LoadLevel(int level) {
    const std::optional<PacketGameInfo> file = DataLoader::LoadLevelData(std::to_string(level));
    if (!file) return false;

    const auto levelData = std::make_shared<GameLevelData>();
    levelData->ParseTempData(*file);
    GameState& state = GameState::Instance();
    state.leveldata = levelData;
    state.collectTargets = levelData->GetCollectData();
    // Taken from the level data's `gid`, whereas the manager's own `CurrentLevel` keeps the number
    // that was asked for.
    state.CurrentLevel = levelData->gid;
    return true;
}

void GameManager::StartLevel() {
    if (!_engine) return;
    _engine->Init();
    _engine->StartLevel();
    Global::BroadCast(eBroadcastHandlerType::WIDGET, MsgSettingGoalIcon{});
}

void GameManager::RetryLevel() {
    // Loading again replaces the level data and collect targets in `GameState`, so the retry does
    // not start from used ones.
    if (_engine && LoadLevel(CurrentLevel)) StartLevel();
}

E_EngineState GameManager::GetEngineState() const {
    return _engine ? _engine->EnumEngineState() : E_EngineState::STANDBY;
}

bool GameManager::IsGameEnd() const {
    return _engine && _engine->IsGameEnd();
}

bool GameManager::IsLevelWon() const {
    return _engine && _engine->IsWon();
}

void GameManager::StartShuffle() {
    if (_engine) _engine->StartShuffle();
}

void GameManager::StartItemShuffle() {
    if (_engine) _engine->StartItemShuffle();
}

void GameManager::SetShowSettingMenu(bool isShowSettingMenu) {
    if (_engine) _engine->SetShowSettingMenu(isShowSettingMenu);
}

void GameManager::SetSuspend(bool value) {
    if (_engine) _engine->SetSuspend(value);
}

void GameManager::SetPopupClosed() {
    if (_engine) _engine->CustomPopupClosed();
}

void GameManager::SetInitFailAds() {
    if (_engine) _engine->SetInitFailAds();
}

void GameManager::SetStateApplyBoosterForAds() {
    // Leaves before the flag is set, so `booster_ads` is not raised without an engine to act on
    // it.
    if (!_engine) return;
    GameState::Instance().booster_ads = true;
    _engine->SetStateApplyBoosterForAds();
}

} // namespace Tolva::Manager
