#pragma once

#include <deque>
#include <span>

#include "board/systems/Generator.h"

namespace Tolva {

/// All the generators of a level.
class GeneratorSystem {
public:
    void SetData(Board& board, std::span<const GeneratorLayout> generators);
    void Destroy();

private:
    /// A deque, because cells point at the generators.
    std::deque<Generator> _listGenerator;
};

} // namespace Tolva
