#pragma once

#include "board/GameBoardDisplayManager.h"
#include "framework/Prelude.h"

#include <string_view>

namespace Tolva {

class ObjectSkin {
public:
    bool IsBusy() const;
};

} // namespace Tolva
