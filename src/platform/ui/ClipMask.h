#pragma once

#include "platform/scene/Component.h"

namespace Tolva::Platform {

/// Nothing on or below its object is drawn or touched outside the object's rectangle.
class ClipMask : public Component {
public:
    void OnDraw(DrawContext& context) override;

protected:
    void Load(const Fields& fields) override;
};

} // namespace Tolva::Platform
