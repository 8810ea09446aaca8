#pragma once

#include <memory>

#include "framework/Prelude.h"
#include "framework/Singleton.h"
#include "presentation/EffectLists.h"
#include "presentation/effects/BoardShake.h"

namespace Tolva {

class GameEffect;
struct EffectRecipe;

/// The flashes, bursts and shakes on the board. They only show: none changes the board or holds
/// the turn. Points are board-local display units.
class GameEffectManager : public Singleton<GameEffectManager> {
public:
    GameEffectManager();
    ~GameEffectManager();

    /// Called by the engine as it sets up its modules.
    void Init();
    /// Level teardown: gives back every skin and ends the shake.
    void Clear();
    /// One fixed step of every effect.
    void UpdateMe(float delta);
    bool IsStable() const { return _effects.IsStable(); }

    /// Shakes the board by `strength` display units; requests in quick succession add up.
    void ShakeBoard(bool resetShake, float strength = BoardShake::UsualStrength);
    const BoardShake& Shake() const { return _shake; }

    // Blocks, covers and floor layers.
    void AddNormalPopEffect(float x, float y, int color);
    void AddHiddenTilePopEffect(float x, float y);
    void AddGrassPopEffect(float x, float y);
    void AddRopeLayeredPopEffect(float x, float y);
    void AddJellyPopEffect(float x, float y);
    void AddShieldPopEffect(float x, float y);
    void AddWoodBoxPopEffect(float x, float y, int health);
    void AddIcePopEffect(float x, float y);
    void AddSpecialBlockMergeEffect(float x, float y);

    // Special blocks. The first three also shake the board.
    void AddVerticalEffect(float x, float y);
    void AddHorizontalEffect(float x, float y);
    /// With `hasFuse` the bomb swells for as long as a delayed blast waits; without, it bursts at once.
    void AddBombEffect(float x, float y, float scale, bool hasFuse = true);
    void AddBonusBombEffect(float x, float y);
    void AddPlaneStartPopEffect(float x, float y);
    void AddPlaneFinalPopEffect(float x, float y);
    void AddPlaneTakeOffEffect(float x, float y, bool isBig);
    void AddWildTargetPopEffect(float x, float y);
    void AddWildOriginPopEffect(float x, float y);
    void AddWildWildBGEffect(float x, float y);
    void AddColorBombPopEffect(float x, float y);

    // The scissor items.
    void AddScissorStartEffect(float x, float y);
    void AddScissorPopEffect(float x, float y);

private:
    void Add(const EffectRecipe& recipe, Vec2 point, float scale = 1);

    bool _bInited = false;
    EffectLists<GameEffect> _effects;
    BoardShake _shake;
};

} // namespace Tolva
