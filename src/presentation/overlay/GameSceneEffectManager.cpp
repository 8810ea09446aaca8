/*
 * Turns game events into overlay effects and keeps the goal counts in step with them. The
 * Add...CollectThrow methods for goals describe a flight by recipe or look and pass through
 * Collect, which lowers the real count, then starts the flight whose landing adds the score and
 * lowers the shown count. Power-up charges, thrown power-ups and toasts go straight into _effects.
 * That list owns every effect, is updated once a frame, and is told with each one whether it is
 * Blocking, which is what IsStable reports on.
 */
#include "presentation/overlay/GameSceneEffectManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/CollectData.h"
#include "engine/GameEngineConfig.h"
#include "engine/GameState.h"
#include "engine/PowerUpSlotData.h"
#include "framework/Global.h"
#include "framework/sound/SoundManager.h"
#include "platform/core/Format.h"
#include "platform/scene/SceneObject.h"
#include "presentation/IngameSound.h"
#include "presentation/overlay/CollectFlights.h"
#include "presentation/overlay/PowerupThrowEffect.h"
#include "presentation/overlay/ToastEffect.h"

namespace Tolva {

namespace {

/// Where each piece of a big plate lies, by the plate's health once that piece is taken.
constexpr std::array<Vec3, 7> PlatePieceOffsets{
    {{60, 25}, {20, 25}, {-20, 25}, {-60, 25}, {48, -35}, {0, -35}, {-48, -35}}};

// Colours count from 1, so 3 gives index 2, "block_G". A value outside 1 to 5 falls back to
// "block_R" instead of making at() throw.
std::string_view ColorChild(int color) {
    constexpr std::array Children{"block_R", "block_Y", "block_G", "block_P", "block_B"};
    return Children.at(color >= 1 && color <= std::ssize(Children) ? color - 1 : 0);
}

// Types without a case of their own, not just bombs, get the bomb state.
std::string SpecialGoalState(E_Blocktype type) {
    switch (type) {
        case E_Blocktype::VERTICAL: return "1x4LINEGOAL";
        case E_Blocktype::HORIZONTAL: return "4x1LINEGOAL";
        case E_Blocktype::RAINBOW: return "5x1WILDGOAL";
        case E_Blocktype::BOOMERANG: return "2x2ROCKETGOAL";
        default: return "3x3BOMBGOAL";
    }
}

/// The flight of a skin whose animated child bears the skin's own name.
FlightRecipe PlainFlight(std::string_view skin, std::string state) {
    return {.skin = {skin, skin}, .state = std::move(state)};
}

// Blocking effects hold IsStable at false while they play; Independent ones do not.
EffectRole BlockingIf(bool condition) {
    return condition ? EffectRole::Blocking : EffectRole::Independent;
}

} // namespace

GameSceneEffectManager::GameSceneEffectManager() = default;
// Defined here because the header only forward-declares GameSceneEffectBase, and destroying the
// owned effects needs the complete type.
GameSceneEffectManager::~GameSceneEffectManager() = default;

void GameSceneEffectManager::OnCreate() {
    // On a tall screen the overlay's pictures are drawn smaller; their paths stay in world units.
    const auto height = static_cast<float>(Global::Instance().ModeHeight);
    // The factor is below 1 whenever it is applied; screens up to the limit keep their scale.
    if (height > Global::HighMaxResolutionHeight) Object().SetScale(Global::HighMaxResolutionHeight / height);
}

void GameSceneEffectManager::OnFrame(float delta) {
    _effects.UpdateMe(delta);
}

void GameSceneEffectManager::OnDestroy() {
    Clear();
}

void GameSceneEffectManager::Clear() {
    _effects.Clear();
}

template <class Flight, class Look>
void GameSceneEffectManager::Collect(const Goal& data, Vec3 start, const Look& look, int score) {
    // Captures by value: the flight outlives this call, and the shared pointer keeps the goal
    // alive until the landing.
    const auto land = [data, score] {
        GameState::Instance().CurrentScore += score;
        data->SetCurrentcount(data->currentcount() - 1);
    };
    // Lowered before anything flies, so code that reads the real count sees the piece as collected
    // at once. With 3 left, the real count is 2 now, while currentcount stays at 3 until the
    // landing.
    --data->currentRealCount;
    if (!data->targetUI) {
        land();
        return;
    }
    FlightPath path{
        .start = start.XY(), .destination = data->targetUI->WorldPosition().XY(), .onLanding = land};
    // The role is chosen at launch, after the real count has been lowered.
    _effects.Add(std::make_unique<Flight>(Object(), std::move(path), look),
                 BlockingIf(GameState::Instance().IsCleared()));
}

void GameSceneEffectManager::AddFlight(const FlightRecipe& recipe, const Goal& data, Vec3 start) {
    Collect<PieceThrowEffect>(data, start, recipe, recipe.score);
}

void GameSceneEffectManager::AddNormalCollectThrow(const Goal& data, Vec3 start) {
    const SkinName skin{"NORMAL_SPINE", ColorChild(data->targetcolor)};
    AddFlight({.skin = skin, .state = "GOAL", .showsOnlyAnimatedChild = true}, data, start);
}

void GameSceneEffectManager::AddBombCollectThrow(E_Blocktype type, const Goal& data, Vec3 start) {
    AddFlight({.skin = {"BOMB_SPINE", "Booster01"}, .state = SpecialGoalState(type)}, data, start);
}

void GameSceneEffectManager::AddWildSpineCollectThrow(E_Blocktype type, const Goal& data, Vec3 start) {
    AddFlight({.skin = WildSkin, .state = SpecialGoalState(type)}, data, start);
}

void GameSceneEffectManager::AddBringdownCollectThrow(const Goal& data, Vec3 start, int /*color*/) {
    // With popScale 0 the swelling tween is left out. The piece rises in 0.4 seconds and waits
    // until 0.6, when the common swing begins.
    AddFlight({.skin = {"BRINGDOWN"}, .score = 300, .popScale = 0, .riseSeconds = 0.4F, .endScale = 0.2F},
              data, start);
}

void GameSceneEffectManager::AddSlimeBearCollectThrow(const Goal& data, Vec3 start) {
    AddFlight({.skin = {"JELLY", "JELLY"}, .state = "JELLYGOAL", .score = 200, .popScale = 1.1F}, data,
              start);
    PlayIngameSound("sfx_obstacle_crystal_jelly_collect");
}

void GameSceneEffectManager::AddWoodBoxCollectThrow(const Goal& data, Vec3 start) {
    AddFlight(PlainFlight("WOODBOX", "WOODBOXGOAL"), data, start);
}

void GameSceneEffectManager::AddCusionCollectThrow(const Goal& data, Vec3 start) {
    AddFlight(PlainFlight("CUSION", "CUSIONGOAL"), data, start);
}

void GameSceneEffectManager::AddIceCreamCollectThrow(const Goal& data, Vec3 start) {
    AddFlight(PlainFlight("TRUCK", "TRUCKGOAL"), data, start);
}

void GameSceneEffectManager::AddLipstickCollectThrow(const Goal& data, Vec3 start, int health) {
    // The health left indexes the table, so 4 shifts the start by (48, -35). Any value outside 0
    // to 6 launches from the unshifted point.
    if (health >= 0 && health < std::ssize(PlatePieceOffsets)) {
        start = start + PlatePieceOffsets.at(health);
    }
    // A score of 0 replaces the default 150, so the landing changes the goal's count but not the
    // score.
    AddFlight({.skin = {"BIGPLATE", "lip4x4"}, .state = "GOAL", .score = 0}, data, start);
}

void GameSceneEffectManager::AddSpringJailCollectThrow(const Goal& data, Vec3 start) {
    AddFlight(PlainFlight("ROPE", "ROPEGOAL"), data, start);
}

void GameSceneEffectManager::AddJellyFakeCollectThrow(const Goal& data, Vec3 start) {
    AddFlight(PlainFlight("JELLY", "JELLYFAKEGOAL"), data, start);
}

void GameSceneEffectManager::AddIceCollectThrow(const Goal& data, Vec3 start) {
    AddFlight(PlainFlight("ICE", "ICEGOAL"), data, start);
}

void GameSceneEffectManager::AddHiddenObjectCollectThrow(const Goal& data, Vec3 start, Vec2Int size) {
    FlightRecipe recipe = PlainFlight("HIDDEN", Platform::Format("HIDDENPOP_{0}X{1}", size.x, size.y));
    // Divides by the shorter side, so that larger objects shrink more on the way. A 2 by 3 object
    // ends at 0.5 / 2 = 0.25 times TEST_SCALE. Both sides must be at least 1.
    recipe.endScale *= GameEngineConfig::TEST_SCALE / static_cast<float>(std::min(size.x, size.y));
    AddFlight(recipe, data, start);
    PlayIngameSound("sfx_obstacle_hidden_chick_pop");
}

void GameSceneEffectManager::AddDefaultCollectThrow(const Goal& data, Vec3 start, float rotation,
                                                    float startScale, float finishScale) {
    const CollectThrowEffect::Look look{.sprite = data->GetTargetIcon(),
                                        .rotation = rotation,
                                        .startScale = startScale,
                                        .endScale = finishScale};
    // No score is added for these flights, whatever the goal.
    Collect<CollectThrowEffect>(data, start, look, 0);
}

void GameSceneEffectManager::AddPowerupCollectThrow(const std::shared_ptr<PowerUpSlotData>& data,
                                                    Vec3 start) {
    FlightPath path{.start = start.XY(),
                    .onLanding = [data] { data->SetCurrenttargetcount(data->currenttargetcount() + 1); }};
    // Counts upwards, unlike a goal: the real count rises at launch and currenttargetcount follows
    // when the charge lands.
    ++data->currentRealCount;
    _effects.Add(std::make_unique<PowerupCollectThrowEffect>(Object(), std::move(path)),
                 BlockingIf(data->IsPowerUpReady()));
}

void GameSceneEffectManager::AddPowerupThrowEffect(Vec2 origin, BlockBase& target, E_Blocktype type) {
    _effects.Add(std::make_unique<PowerupThrowEffect>(Object(), origin, target, type), EffectRole::Blocking);
}

void GameSceneEffectManager::AddToast(const ToastRecipe& recipe) {
    // Every toast that comes through here blocks; AddComboToastEffect adds its own because the
    // caller decides whether the engine waits.
    _effects.Add(std::make_unique<ToastEffect>(Object(), recipe), EffectRole::Blocking);
}

void GameSceneEffectManager::AddComboToastEffect(int comboCount, bool engineWaitsForIt) {
    // Below 3 the recipe is empty and the effect is created already done, so no check is needed
    // here.
    _effects.Add(std::make_unique<ToastEffect>(Object(), ComboToastFor(comboCount)),
                 BlockingIf(engineWaitsForIt));
}

void GameSceneEffectManager::AddLevelClearToastEffect() {
    AddToast({.skin = {"TOAST_LEVELCLEAR", "eff_Harvest"}, .state = "start"});
    Global::SoundMgr().PlayMainBGM(eBGMType::INGAME_BGM_WIN, false, false, false);
}

void GameSceneEffectManager::AddShuffleEffect() {
    // One name serves as both the animator state and the sound, so renaming either asset means
    // splitting this constant.
    constexpr std::string_view StateAndSound = "sfx_block_normal_shuffle";
    AddToast({.skin = {"TOAST_SHUFFLE", "TOAST_SHUFFLE"}, .state = StateAndSound, .sound = StateAndSound});
}

void GameSceneEffectManager::AddShuffleItemEffect() {
    AddToast({.skin = {"SHUFFLE_ITEM"}, .state = "ShuffleItem"});
}

} // namespace Tolva
