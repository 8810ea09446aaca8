/*
 * Translates between scroll distance, cell position and element index for each layout. Init
 * measures the viewport and template and pins both content and template to the edge where the list
 * starts. After that, GetChangePosition and GetDataIndex must stay inverses of each other, because
 * the recycler places a cell with the first and finds its element with the second.
 */
#include "ui/scroll/ScrollPattern.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/ScrollRect.h"

namespace Tolva::UIModule {

using Platform::RectTransform;
using Platform::ScrollRect;

namespace {

constexpr Vec2 TopLeft{0, 1};
constexpr Vec2 TopCentre{0.5F, 1};
constexpr Vec2 MiddleLeft{0, 0.5F};
constexpr Vec2 BottomLeft{0, 0};
constexpr Vec2 BottomCentre{0.5F, 0};

void Pin(RectTransform& rect, Vec2 pivot, Vec2 anchor) {
    rect.SetPivot(pivot);
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition({});
}

/// Cells lie on whole steps, which rounding may put a hair below the step they belong to.
int WholeSteps(float distance, float step) {
    // A cell at 299.99 with step 100 gives 2.9999 + 0.01 and so 3, not 2. Floor matters before the
    // start: -100 gives -0.99 and so -1, where a plain cast would give 0 and show the first
    // element twice.
    constexpr float Tolerance = 0.01F;
    return static_cast<int>(std::floor(distance / step + Tolerance));
}

} // namespace

void ScrollPatternBase::Init(ScrollRect& scrollRect, RectTransform& cell, Vec2 spacing) {
    const Vec2 viewport = scrollRect.Viewport().Size();
    Spacing = spacing;
    // The lower bound of 1 keeps the step above zero, since it is a divisor here, in WholeSteps
    // and in GetScrollValue.
    _itemWidth = std::max(1.0F, cell.Size().x + spacing.x);
    _itemHeight = std::max(1.0F, cell.Size().y + spacing.y);
    _scrollviewSize = viewport.y;
    // Columns round down, so that only whole ones are laid out, and rows round up, to cover the
    // viewport: 350 by 250 with cells of 100 by 100 gives 3 columns and 3 rows.
    _gridXCount = std::max(1, static_cast<int>(std::floor(viewport.x / _itemWidth)));
    _gridYCount = std::max(1, static_cast<int>(std::ceil(viewport.y / _itemHeight)));
    ItemSize = _itemHeight;
    ViewCount = _gridYCount;
}

Vec2 ScrollPatternBase::GetContentSize(int dataCount) const {
    return {_itemWidth, _itemHeight * static_cast<float>(dataCount)};
}

void ScrollDownPattern::Init(ScrollRect& scrollRect, RectTransform& cell, Vec2 spacing) {
    ScrollPatternBase::Init(scrollRect, cell, spacing);
    Pin(*scrollRect.content, TopCentre, TopCentre);
    Pin(cell, TopLeft, TopLeft);
}

int ScrollDownPattern::GetDataIndex(const RectTransform& cell) const {
    return WholeSteps(-cell.AnchoredPosition().y, ItemSize);
}

void ScrollUpPattern::Init(ScrollRect& scrollRect, RectTransform& cell, Vec2 spacing) {
    ScrollPatternBase::Init(scrollRect, cell, spacing);
    Pin(*scrollRect.content, BottomCentre, BottomCentre);
    Pin(cell, BottomLeft, BottomLeft);
}

int ScrollUpPattern::GetDataIndex(const RectTransform& cell) const {
    return WholeSteps(cell.AnchoredPosition().y, ItemSize);
}

void ScrollLeftPattern::Init(ScrollRect& scrollRect, RectTransform& cell, Vec2 spacing) {
    ScrollPatternBase::Init(scrollRect, cell, spacing);
    // The base has just set both for a vertical list; a horizontal one steps by width and counts
    // columns.
    ItemSize = ItemWidth();
    ViewCount = GridXCount();
    Pin(*scrollRect.content, TopLeft, MiddleLeft);
    Pin(cell, BottomLeft, MiddleLeft);
}

int ScrollLeftPattern::GetDataIndex(const RectTransform& cell) const {
    return WholeSteps(cell.AnchoredPosition().x, ItemSize);
}

Vec2 ScrollLeftPattern::GetContentSize(int dataCount) const {
    return {ItemWidth() * static_cast<float>(dataCount), ItemHeight()};
}

void ScrollGridPattern::Init(ScrollRect& scrollRect, RectTransform& cell, Vec2 spacing) {
    ScrollDownPattern::Init(scrollRect, cell, spacing);
    LineCount = GridXCount();
    // Replaces the centred pin from ScrollDownPattern, as the grid's content is as wide as the
    // viewport and its columns count from the left.
    Pin(*scrollRect.content, TopLeft, TopLeft);
}

// Column plus row times LineCount: with cells of 100 by 100 and 4 columns, a cell at (200, -300)
// holds element 2 + 3 * 4 = 14.
int ScrollGridPattern::GetDataIndex(const RectTransform& cell) const {
    return WholeSteps(cell.AnchoredPosition().x, ItemWidth()) +
           ScrollDownPattern::GetDataIndex(cell) * LineCount;
}

std::unique_ptr<ScrollPatternBase> MakeListPattern(eScrollPattern type) {
    switch (type) {
        case eScrollPattern::VerticalDown: return std::make_unique<ScrollDownPattern>();
        case eScrollPattern::VerticalUp: return std::make_unique<ScrollUpPattern>();
        case eScrollPattern::Horizontal: return std::make_unique<ScrollLeftPattern>();
    }
    // With a null pattern, CellRecycler::Init returns without making any cells.
    return nullptr;
}

} // namespace Tolva::UIModule
