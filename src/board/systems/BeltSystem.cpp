/*
 * Builds one belt per layout and runs them in that order, so a later belt sees the blocks where
 * earlier ones left them.
 */
#include "board/systems/BeltSystem.h"

#include "board/level/LevelLayout.h"

namespace Tolva {

void BeltSystem::SetData(Board& board, std::span<const BeltLayout> belts) {
    for (const BeltLayout& layout : belts) _listBelt.emplace_back().SetData(board, layout);
}

void BeltSystem::Run() {
    for (Belt& belt : _listBelt) belt.Run();
}

void BeltSystem::Destroy() {
    for (Belt& belt : _listBelt) belt.Destroy();
    _listBelt.clear();
}

} // namespace Tolva
