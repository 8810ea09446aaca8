#pragma once

#include <memory>

#include "framework/Prelude.h"
#include "framework/Singleton.h"
#include "presentation/EffectLists.h"

namespace Tolva {

class BlockBase;
class CollectData;
class GameSceneEffectBase;
class PowerUpSlotData;
enum class E_Blocktype;
struct FlightRecipe;
struct ToastRecipe;

/// The pictures above the board and the HUD: pieces flying to their goals, and the toasts. They
/// run in frame time, under this component's object. Start points are in world units.
class GameSceneEffectManager : public MonoSingleton<GameSceneEffectManager> {
public:
    static constexpr bool SurvivesSceneLoads = false;

    using Goal = std::shared_ptr<CollectData>;

    GameSceneEffectManager();
    ~GameSceneEffectManager() override;

    /// False while a toast that the engine waits for plays, or a piece of a won level flies.
    bool IsStable() const { return _effects.IsStable(); }
    /// Level teardown: drops what is still in the air, so that nothing lands in the next level.
    void Clear();

    // Each flight lowers its goal's remaining count at once and the shown count when it lands.
    // A goal that has no icon is counted at once, without a flight.
    void AddNormalCollectThrow(const Goal& data, Vec3 start);
    void AddBombCollectThrow(E_Blocktype type, const Goal& data, Vec3 start);
    void AddWildSpineCollectThrow(E_Blocktype type, const Goal& data, Vec3 start);
    void AddBringdownCollectThrow(const Goal& data, Vec3 start, int color);
    void AddSlimeBearCollectThrow(const Goal& data, Vec3 start);
    void AddWoodBoxCollectThrow(const Goal& data, Vec3 start);
    void AddCusionCollectThrow(const Goal& data, Vec3 start);
    void AddIceCreamCollectThrow(const Goal& data, Vec3 start);
    void AddLipstickCollectThrow(const Goal& data, Vec3 start, int health);
    void AddSpringJailCollectThrow(const Goal& data, Vec3 start);
    void AddJellyFakeCollectThrow(const Goal& data, Vec3 start);
    void AddIceCollectThrow(const Goal& data, Vec3 start);
    /// `size` is the gold bar's, in cells.
    void AddHiddenObjectCollectThrow(const Goal& data, Vec3 start, Vec2Int size);
    /// Flies the goal's icon sprite. `rotation` is in degrees.
    void AddDefaultCollectThrow(const Goal& data, Vec3 start, float rotation = 0, float startScale = 1,
                                float finishScale = 1);

    void AddPowerupCollectThrow(const std::shared_ptr<PowerUpSlotData>& data, Vec3 start);
    /// Throws a special block of `type` onto `target`, which it replaces.
    void AddPowerupThrowEffect(Vec2 origin, BlockBase& target, E_Blocktype type);

    /// Shows nothing for a combo below 3.
    void AddComboToastEffect(int comboCount, bool engineWaitsForIt);
    void AddLevelClearToastEffect();
    void AddShuffleEffect();
    void AddShuffleItemEffect();

protected:
    void OnCreate() override;
    void OnFrame(float delta) override;
    void OnDestroy() override;

private:
    /// Counts one piece for the goal and, when that has an icon, starts a `Flight` there.
    template <class Flight, class Look>
    void Collect(const Goal& data, Vec3 start, const Look& look, int score);
    void AddToast(const ToastRecipe& recipe);
    void AddFlight(const FlightRecipe& recipe, const Goal& data, Vec3 start);

    EffectLists<GameSceneEffectBase> _effects;
};

} // namespace Tolva
