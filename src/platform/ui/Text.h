#pragma once

#include <memory>
#include <string>

#include "platform/render/Font.h"
#include "platform/render/Graphic.h"
#include "platform/render/text/TextLayout.h"

namespace Tolva::Platform {

/// Text in its object's rectangle, wrapped and shrunk to fit; on an object without a rectangle, one line
/// around the origin. It is laid out when it is drawn, so changing it costs nothing until then.
class Text : public Graphic {
public:
    /// UTF-8.
    std::string text;
    /// The default font when empty.
    std::shared_ptr<Font> font;
    /// The height of an em in display units, before shrinking.
    float size = 32;
    /// 0 to 1 from the bottom left of the rectangle.
    Vec2 alignment{0.5F, 0.5F};
    bool wrap = true;
    /// From one baseline to the next, in ems.
    float lineSpacing = 1.15F;
    /// The width of the outline in display units; 0 for none. It shrinks with the text.
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    /// How far a copy of the outlined text in the outline's colour drops beneath it; 0 for none.
    float shadow = 0;
    /// Shows a blinking bar after the last character.
    bool showCaret = false;

    /// Moves `color` to `target` evenly, whatever the time scale. It replaces an earlier cross-fade.
    void CrossFadeColor(Color target, float duration);

    void Draw(Batch& batch, const Placement& placement) override;

protected:
    void Load(const Fields& fields) override;

private:
    void RefreshLayout(Vec2 boxSize, bool bounded);

    Lifetime _crossFade;
    TextLayout _layout;
    // What `_layout` was made from.
    std::string _laidOutText;
    std::shared_ptr<Font> _laidOutFont;
    TextLayout::Options _laidOutOptions;
};

} // namespace Tolva::Platform
