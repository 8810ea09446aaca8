/*
 * Sorts the visuals of the board into fixed layers under one root by changing their parents.
 * SetDisplayHierachy must run before objects are added, since it creates the layers.
 */
#include "board/GameBoardDisplayManager.h"

#include "platform/scene/SceneObject.h"

namespace Tolva {

void GameBoardDisplayManager::Init() {
    _bInited = true;
}

void GameBoardDisplayManager::SetDisplayHierachy(SceneObject& root) {
    if (_rootContainer) return;
    _rootContainer = &root;

    constexpr std::array<const char*, LayerCount> LayerNames{"OUTLINE_CONTAINER", "TILE_CONTAINER",
                                                             "INNEREFFECT_CONTAINER", "BLOCK_CONTAINER",
                                                             "OUTEREFFECT_CONTAINER"};
    for (size_t index = 0; index < LayerCount; ++index) {
        SceneObject& layer = SceneObject::Create(LayerNames[index], &root);
        // The first layer lies farthest back: OUTLINE gets 1000 * (5 - 0) = 5000 and OUTEREFFECT
        // 1000 * (5 - 4) = 1000.
        layer.localPosition = {0, 0, _layerZGap * static_cast<float>(LayerCount - index)};
        _displayLayers[index] = &layer;
    }
}

void GameBoardDisplayManager::Clear() {
    // Works once per Init, as the flag is lowered at the end.
    if (!_bInited) return;
    for (const Ref<SceneObject>& layer : _displayLayers) {
        if (!layer) continue;
        for (SceneObject* child : layer->Children()) Remove(*child);
    }
    _bInited = false;
}

void GameBoardDisplayManager::Add(E_DPLAYER layer, SceneObject& object) {
    object.SetParent(_displayLayers[static_cast<size_t>(layer)]);
}

void GameBoardDisplayManager::Remove(SceneObject& object) {
    // Without a parent the local position is the world position, so it has to be converted for the
    // object to stay put.
    object.SetParent(nullptr, Platform::Keep::World);
}

} // namespace Tolva
