#pragma once

#include <array>

#include "framework/Prelude.h"
#include "framework/Singleton.h"

namespace Tolva {

/// The board's display layers, from the farthest to the nearest.
enum class E_DPLAYER { OUTLINE = 0, TILE = 1, INNEREFFECT = 2, BLOCK = 3, OUTEREFFECT = 4, TOTAL = 5 };

/// Holds the five display layers under the board root. The layers order the categories of visuals;
/// inside a layer the smaller depth is nearer.
class GameBoardDisplayManager : public Singleton<GameBoardDisplayManager> {
public:
    /// Called by the engine as it sets up its modules.
    void Init();
    /// Builds the layers under `root`, unless those of an earlier root still exist.
    void SetDisplayHierachy(SceneObject& root);
    /// Detaches whatever still lies in the layers; the layers stay.
    void Clear();

    /// Moves `object` into a layer. It keeps its local position, which is in board coordinates.
    void Add(E_DPLAYER layer, SceneObject& object);
    void AddOutLine(SceneObject& object) { Add(E_DPLAYER::OUTLINE, object); }
    void AddTileObject(SceneObject& object) { Add(E_DPLAYER::TILE, object); }
    void AddInnerEffect(SceneObject& object) { Add(E_DPLAYER::INNEREFFECT, object); }
    void AddBlockObject(SceneObject& object) { Add(E_DPLAYER::BLOCK, object); }
    void AddOuterEffect(SceneObject& object) { Add(E_DPLAYER::OUTEREFFECT, object); }

    /// Takes `object` out of its layer. It keeps its place in the world.
    static void Remove(SceneObject& object);
    static void RemoveOutLine(SceneObject& object) { Remove(object); }
    static void RemoveTileObject(SceneObject& object) { Remove(object); }
    static void RemoveBlockObject(SceneObject& object) { Remove(object); }
    static void RemoveOuterEffect(SceneObject& object) { Remove(object); }

private:
    static constexpr size_t LayerCount = static_cast<size_t>(E_DPLAYER::TOTAL);
    static constexpr float _layerZGap = 1000;

    bool _bInited = false;
    Ref<SceneObject> _rootContainer;
    std::array<Ref<SceneObject>, LayerCount> _displayLayers;
};

} // namespace Tolva
