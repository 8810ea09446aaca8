// Set-up and tear-down of a level, and the hand-offs to its popups.
#include "engine/GameEngine.h"

#include "board/Board.h"
#include "board/GameBoardDisplayManager.h"
#include "board/GameBoardManager.h"
#include "board/level/GameLevelData.h"
#include "data/user/UserManager.h"
#include "engine/CollectData.h"
#include "engine/GameState.h"
#include "framework/Constants.h"
#include "framework/GameManager.h"
#include "framework/Global.h"
#include "framework/bus/Messages.h"
#include "framework/pool/IngameObjectPoolManager.h"
#include "framework/resource/ResourceManager.h"
#include "framework/widget/WidgetManager.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Template.h"
#include "presentation/EffectPools.h"
#include "presentation/effects/GameEffectManager.h"
#include "presentation/overlay/GameSceneEffectManager.h"
#include "services/analytics/ThirdPartyAdapter.h"
#include "skills/GameSkillManager.h"
#include "skills/items/GameItemManager.h"
#include "ui/tutorial/TutorialManager.h"

namespace Tolva {
namespace {

/// Makes the trail, hidden, unless the scene has it already, and puts it into its display layer.
void PrepareTrail(Ref<SceneObject>& trail, std::string_view templateName) {
    if (!trail) {
        const auto resource =
            Global::ResourceMgr().CreatePrefabResource(templateName, ePath::IngamePrefab, false);
        // Without the resource the trail stays null, and the level goes on without it.
        if (!resource) return;
        trail = &resource->ResourceSceneObject()->Instantiate(nullptr);
    }
    trail->SetActive(false);
    // Needed for a trail kept from an earlier level too, because DestroyLevel has cleared the
    // display manager since.
    GameBoardDisplayManager::Instance().AddInnerEffect(*trail);
}

} // namespace

// Defined here, where Board is a complete type, because destroying the unique_ptr to it requires
// that.
GameEngine::GameEngine() = default;
GameEngine::~GameEngine() = default;

void GameEngine::Load(const Fields& fields) {
    fields.Read("gameCamera", gameCamera);
}

void GameEngine::OnCreate() {
    // A tall screen shows more above and below, so that the board keeps its width.
    const int height = Global::Instance().ModeHeight;
    // The orthographic size is half the height of the view, so a mode height of 2400, if above the
    // limit, gives 1200.
    if (gameCamera && height > Global::HighMaxResolutionHeight)
        gameCamera->orthographicSize = static_cast<float>(height) / 2;
}

void GameEngine::OnQuit() {
    if (_board) DestroyLevel();
}

// Builds a level from GameState's leveldata, which must be set beforehand. It ends in STANDBY, and
// StartLevel sets the level going.
void GameEngine::Init() {
    // Removes the previous level first. On the very first call this runs before InitModules, so
    // the managers' Clear must cope with not being initialised yet.
    Clear();
    _bHalted = false;
    // The managers and effect pools are set up once and then reused by every later level.
    if (!_bInited) InitModules();

    _levelData = GameState::Instance().leveldata;
    InitGameState();

    _board = std::make_unique<Board>();
    _board->SetMapData(_levelData);
    _board->Init();

    _input.Init();
    InitSwapTrails();
    // Counts bubbles and tiles on the finished board, so it has to follow the board's Init.
    InitBoardGoals();

    GameState& state = GameState::Instance();
    // Both connections are tied to `_level`, which DestroyLevel resets, so they do not pile up
    // from level to level.
    state.ITEM_SELECTED.Connect(_level, [this] { HandleItemSelected(); });
    state.ITEM_CANCELED.Connect(_level, [this] { HandleItemCanceled(); });
    _enumEngineState = E_EngineState::STANDBY;
}

void GameEngine::InitModules() {
    // Relies on the order of the scene: the first child is the board container, and its own first
    // child is the touch layer.
    BOARD_CONTAINER = Object().Child(0);
    TOUCH_LAYER = BOARD_CONTAINER->Child(0);

    GameBoardManager::Instance().Init();
    GameBoardDisplayManager::Instance().Init();
    // Needs BOARD_CONTAINER, so the children must be looked up before the managers are prepared.
    GameBoardDisplayManager::Instance().SetDisplayHierachy(*BOARD_CONTAINER);
    GameEffectManager::Instance().Init();
    GameSkillManager::Instance().Init();
    GameItemManager::Instance().Init();
    IngameObjectPoolManager::Instance().Init();
    PrepareEffectPools();
    _bInited = true;
}

void GameEngine::InitGameState() {
    GameState& state = GameState::Instance();
    state.IsLevelStarted = false;
    state.isFirstUserturnStarted = false;
    state.IsItemTurn = false;
    state.SetMoveHard(_levelData->move);
    // Copies CurrentMove, so it must stay after SetMoveHard, which sets the moves of the level.
    state.RemainMove = state.CurrentMove;
    state.bringdownMax = _levelData->bringdown_max;
    state.bringdownCountOnBoard = 0;
    state.CurrentScore = 0;
    state.boosterApplied = false;
    state.SetPowerup(_levelData->powerup);
    state.FailAttempCount = 0;
    // 0 stands for no previous level, so the next SetInitFailAds starts counting afresh even for
    // the same level number.
    state.PrevLevel = 0;

    // The last level may have been left in the middle of a turn.
    state.IsBoardFreeze = false;
    state.bringdownCollectedAtThisTurn = false;
    state.ResetCombo();
}

void GameEngine::InitSwapTrails() {
    PrepareTrail(SWAP_EFFECT_0, "SWAPEFFECT_GO");
    PrepareTrail(SWAP_EFFECT_1, "SWAPEFFECT_GO");
    PrepareTrail(SWAP_EFFECT_BACK_0, "SWAPEFFECT_BACK");
    PrepareTrail(SWAP_EFFECT_BACK_1, "SWAPEFFECT_BACK");
}

void GameEngine::InitBoardGoals() {
    const auto bubbles = std::ssize(_board->GetBlocksByType(E_Blocktype::BUBBLE));
    // The carpet goal is the number of normal tiles still without carpet: 60 such tiles with 12
    // carpets leave 48. std::ssize keeps the subtraction signed.
    const auto bareTiles = std::ssize(_board->GetTilesByType(E_Tiletype::NORMAL)) -
                           std::ssize(_board->GetTileLayeredByType(E_TileLayeredType::CARPET));

    GameState& state = GameState::Instance();
    // The bubble goal is the number of bubbles that the board starts with.
    state.RefreshCollectBlockCount(E_Blocktype::BUBBLE, CollectData::AnyColor, static_cast<int>(bubbles));
    state.RefreshCollectTileLayeredCount(E_TileLayeredType::CARPET, CollectData::AnyColor,
                                         static_cast<int>(bareTiles));
}

void GameEngine::StartLevel() {
    GameState::Instance().IsLevelStarted = true;
    // Set before the popup is requested, so anything that reacts to the popup finds the engine in
    // the right state.
    _enumEngineState = E_EngineState::SHOWINGSTARTSLIDE;
    CustomShowStartPopup();
}

// Also resets the widgets, which OnQuit leaves alone by calling DestroyLevel directly.
void GameEngine::Clear() {
    DestroyLevel();
    BroadCastToWidget(MsgIngameItemClear{});
    BroadCastToWidget(MsgHideIngameBtnTap{});
}

void GameEngine::DestroyLevel() {
    // Skills and hints still point at cells, so the board's memory goes last.
    const std::unique_ptr<Board> board = std::move(_board);
    if (board) board->Destroy();
    _moduleHint.Clear();
    _input.CancelSelect();

    GameBoardManager::Instance().Clear();
    GameBoardDisplayManager::Instance().Clear();
    GameEffectManager::Instance().Clear();
    GameSkillManager::Instance().Clear();
    GameItemManager::Instance().Clear();
    // The overlay may not exist at this point, unlike the managers above, so it is asked for
    // without being required.
    if (auto* const overlay = GameSceneEffectManager::InstanceOrNull()) overlay->Clear();

    // Ends the connections made in Init, so a late item signal no longer reaches the handlers of a
    // level that is gone.
    _level.Reset();
    GameState::Instance().board = nullptr;
    GameState::Instance().ForgetItem();
    EnableItemMode(false);
    _bShowHavest = false;
    _isGameEnd = false;
}

void GameEngine::BroadCastToWidget(const IBroadcast& message) {
    Global::BroadCast(eBroadcastHandlerType::WIDGET, message);
}

void GameEngine::SetInitFailAds() {
    GameState& state = GameState::Instance();
    // A repeated call for the same level keeps its fail count. Going from level 6 to level 7
    // stores 7 and sets the count to 1, and the next call in level 7 returns here.
    if (state.PrevLevel != 0 && state.PrevLevel == state.CurrentLevel) return;
    state.PrevLevel = state.CurrentLevel;
    state.FailAttempCount = 1;
}

void GameEngine::CustomShowStartPopup() {
    CustomPopupOpen();
    Global::WidgetMgr().ShowGameGoalPopup();
}

void GameEngine::CustomShowTutorialPopup() {
    // Returns before CustomPopupOpen, because without a tutorial no popup would follow to be
    // closed again.
    if (!Global::TutorialMgr().IsExistTutorial()) return;
    CustomPopupOpen();
    Global::TutorialMgr().ShowTutorial();
}

void GameEngine::CustomShowOutOfMovePopup() {
    CustomPopupOpen();
    Global::WidgetMgr().ShowWidget(Constants::CONTINUE_POPUP_WIDGET_NAME);
}

void GameEngine::CustomShowNoPossibleMoveSlide() {
    CustomPopupOpen();
    // The answer is ignored, as there is only an OK button. The callback is tied to `_level`, so
    // it belongs to this level and not to the next one.
    Global::WidgetMgr().ShowSystemPopup(eSystemPopupType::OK, "string_notice", "string_no_possible_move_dec",
                                        "string_btn_ok", {_level, [this](bool) { CustomPopupClosed(); }});
}

void GameEngine::CustomHandleOutOfMoveFailGame() {
    Global::WidgetMgr().ShowGameStartPopup(Global::GameMgr().CurrentLevel);
    ThirdPartyAdapter::SendAppEvent_LvComplete(/*isGameResult=*/false, /*getJewel=*/0, /*isFail=*/true,
                                               /*isGiveup=*/false);
    ThirdPartyAdapter::SendAppsflyer_FstFail();
    // Only marks the level as ended. The board stays until Clear or DestroyLevel runs, and the
    // latter takes the mark back.
    _isGameEnd = true;
}

void GameEngine::CustomHandleClearGame() {
    Global::UserMgr().ClearGame();
    Global::RequestSyncPost({});
    Global::WidgetMgr().ShowWidget(Constants::GAME_CLEAR_POPUP_WIDGET_NAME);
    // Comes last, so that the cleared game is recorded and its popup requested while the level
    // still exists.
    Clear();
}

} // namespace Tolva
