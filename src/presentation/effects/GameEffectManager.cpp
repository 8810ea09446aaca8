/*
 * Turns board events into short visual effects. Each public Add method only fills in a recipe
 * (skin, layer, animation state, sound, depth) and passes it with a point to the private Add,
 * which builds the GameEffect, gives it to `_effects` to own and requests a shake if the recipe
 * asks for one. UpdateMe then advances the effects; the shake is not stepped here but handed out
 * through Shake(). Clear ends both, and works only once Init has run.
 */
#include "presentation/effects/GameEffectManager.h"

#include <string>

#include "presentation/effects/GameEffect.h"

namespace Tolva {

namespace {

using enum EffectLayer;

/// A crate with more health than this still wears its chain.
constexpr int UnchainedCrateHealth = 3;
/// The backdrop of the double rainbow lies over every other effect.
constexpr float BackdropDepth = -900;

} // namespace

// Constructor and destructor are defined here because the header only forward-declares GameEffect,
// and destroying an owned effect needs the complete type.
GameEffectManager::GameEffectManager() = default;
GameEffectManager::~GameEffectManager() = default;

void GameEffectManager::Init() {
    _bInited = true;
}

void GameEffectManager::Clear() {
    // The flag is never lowered again, so after Init every level teardown gets past this check.
    if (!_bInited) return;
    _effects.Clear();
    _shake.Stop();
}

void GameEffectManager::UpdateMe(float delta) {
    _effects.UpdateMe(delta);
}

void GameEffectManager::ShakeBoard(bool resetShake, float strength) {
    _shake.Request(resetShake, strength);
}

void GameEffectManager::Add(const EffectRecipe& recipe, Vec2 point, float scale) {
    _effects.Add(std::make_unique<GameEffect>(recipe, point, scale), EffectRole::Independent);
    // The shake takes the default strength whatever the scale: a bomb at scale 2 shakes the board
    // no harder than one at scale 1. Passing false leaves a shake already under way unreset.
    if (recipe.shakesBoard) ShakeBoard(false);
}

void GameEffectManager::AddNormalPopEffect(float x, float y, int color) {
    // The colour is appended as a plain number, so colour 3 asks for "NEWPOP_3". The name is kept
    // in a local so that it lives until Add has returned.
    const std::string skin = "NEWPOP_" + std::to_string(color);
    Add({.skin = {skin}}, {x, y});
}

void GameEffectManager::AddHiddenTilePopEffect(float x, float y) {
    // Designators must keep the order in which EffectRecipe declares its members, or the code does
    // not compile; members left out take their defaults.
    Add({.skin = {"HIDDENTILEPOP"}, .layer = Inner}, {x, y});
}

void GameEffectManager::AddGrassPopEffect(float x, float y) {
    Add({.skin = {"GRASSPOPEFFECT"}, .layer = Inner, .state = "eff_grasspop"}, {x, y});
}

void GameEffectManager::AddRopeLayeredPopEffect(float x, float y) {
    Add({.skin = {"ROPELAYEREDPOP"}, .sound = "sfx_obstacle_rope_cut"}, {x, y});
}

void GameEffectManager::AddJellyPopEffect(float x, float y) {
    Add({.skin = {"JELLYPOP"}, .sound = "sfx_obstacle_jelly_destroy"}, {x, y});
}

void GameEffectManager::AddShieldPopEffect(float x, float y) {
    Add({.skin = {"CUSIONPOP"}, .sound = "sfx_obstacle_foxstone_destroy"}, {x, y});
}

void GameEffectManager::AddWoodBoxPopEffect(float x, float y, int health) {
    // `health` 4 picks the chain skin, 3 the bare wood. The sound is the same for both.
    const std::string_view skin = health > UnchainedCrateHealth ? "WOODBOX_CHAINPOP" : "WOODBOX_WOODPOP";
    Add({.skin = {skin}, .sound = "sfx_obstacle_wooden_box_destroy"}, {x, y});
}

void GameEffectManager::AddIcePopEffect(float x, float y) {
    Add({.skin = {"ICEPOP"}}, {x, y});
}

void GameEffectManager::AddSpecialBlockMergeEffect(float x, float y) {
    Add({.skin = {"SPECIALBLOCKMERGE"}, .state = "PLAY"}, {x, y});
}

void GameEffectManager::AddVerticalEffect(float x, float y) {
    // Shares skin and sound with the horizontal effect; only the animation state tells the two
    // apart.
    Add({.skin = {"LINEEFFECT"},
         .state = "ANI_SBBomb2PopVertical",
         .sound = "sfx_block_special_4x1",
         .shakesBoard = true},
        {x, y});
}

void GameEffectManager::AddHorizontalEffect(float x, float y) {
    Add({.skin = {"LINEEFFECT"},
         .state = "ANI_SBBomb2Horizontal",
         .sound = "sfx_block_special_4x1",
         .shakesBoard = true},
        {x, y});
}

void GameEffectManager::AddBombEffect(float x, float y, float scale, bool hasFuse) {
    // `hasFuse` changes nothing but the animation state. This is the one effect here that passes
    // on a scale of its own.
    Add({.skin = {"BOMBEFFECT"},
         .state = hasFuse ? "ANI_BombPopEff" : "ANI_BombPopEff_NoFuse",
         .sound = "sfx_block_special_3x3",
         .shakesBoard = true},
        {x, y}, scale);
}

void GameEffectManager::AddBonusBombEffect(float x, float y) {
    // Plays the state and sound of the fused bomb but leaves `shakesBoard` unset, so a run of
    // bonus bombs does not pile up shakes.
    Add({.skin = {"BONUSBOMBEFFECT"}, .state = "ANI_BombPopEff", .sound = "sfx_block_special_3x3"}, {x, y});
}

void GameEffectManager::AddPlaneStartPopEffect(float x, float y) {
    // The two plane pops set `seconds` themselves instead of taking the recipe's default. This one
    // is silent; the start sound belongs to the take-off effect.
    Add({.skin = {"PLANESTARTPOP"}, .seconds = 2}, {x, y});
}

void GameEffectManager::AddPlaneFinalPopEffect(float x, float y) {
    Add({.skin = {"PLANEFINALPOP"}, .seconds = 2, .sound = "sfx_block_special_2x2_end"}, {x, y});
}

void GameEffectManager::AddPlaneTakeOffEffect(float x, float y, bool isBig) {
    const std::string_view state = isBig ? "PLANESTARTEFF2" : "PLANESTARTEFF";
    Add({.skin = WildSkin, .layer = Inner, .state = state, .sound = "sfx_block_special_2x2_start"}, {x, y});
}

void GameEffectManager::AddWildTargetPopEffect(float x, float y) {
    Add({.skin = {"WILDTARGETPOP"}}, {x, y});
}

void GameEffectManager::AddWildOriginPopEffect(float x, float y) {
    Add({.skin = {"WILDORIGINPOP"}, .state = "PLAY", .sound = "sfx_block_special_5x1_end"}, {x, y});
}

void GameEffectManager::AddWildWildBGEffect(float x, float y) {
    Add({.skin = {"WILDWILDBG"}, .state = "PLAY", .depth = BackdropDepth}, {x, y});
}

void GameEffectManager::AddColorBombPopEffect(float x, float y) {
    Add({.skin = {"COLORBOMBPOP"}}, {x, y});
}

void GameEffectManager::AddScissorStartEffect(float x, float y) {
    Add({.skin = {"SCISSOR_START"}}, {x, y});
}

void GameEffectManager::AddScissorPopEffect(float x, float y) {
    Add({.skin = {"SCISSOR_POP"}}, {x, y});
}

} // namespace Tolva
