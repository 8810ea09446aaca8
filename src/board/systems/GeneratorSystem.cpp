/*
 * Builds each generator in place inside the list, since its SetData stores its address in the
 * cell; Destroy clears those pointers before the list goes.
 */
#include "board/systems/GeneratorSystem.h"

namespace Tolva {

void GeneratorSystem::SetData(Board& board, std::span<const GeneratorLayout> generators) {
    for (const GeneratorLayout& layout : generators) _listGenerator.emplace_back().SetData(board, layout);
}

void GeneratorSystem::Destroy() {
    for (Generator& generator : _listGenerator) generator.Destroy();
    _listGenerator.clear();
}

} // namespace Tolva
