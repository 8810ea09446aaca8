#pragma once

#include "framework/Prelude.h"

namespace Tolva {

class BoardCell;

/// The touch area of a cell. The engine reads the cell back from the object's name, such as "3x7".
class BoardCellCollider {
public:
    /// Makes the object under the engine's touch layer.
    BoardCellCollider();

    void SetBoardCell(const BoardCell& boardcell);
    Vec3 GetWorldPosition() const;
    void Destroy();

private:
    Ref<SceneObject> _container;
};

} // namespace Tolva
