#pragma once

#include <memory>

#include "framework/Prelude.h"

namespace Tolva::Platform {
class RectTransform;
class ScrollRect;
} // namespace Tolva::Platform

namespace Tolva::UIModule {

enum class eScrollPattern { VerticalDown = 0, VerticalUp = 1, Horizontal = 2 };

/// The geometry of one recycling layout. Positions are anchored positions inside the scroll content.
class ScrollPatternBase {
public:
    virtual ~ScrollPatternBase() = default;

    /// The step from one cell or row to the next along the scroll axis.
    float ItemSize = 0;
    Vec2 Spacing;
    /// Cells or rows that the viewport shows along the scroll axis.
    int ViewCount = 1;
    /// Cells in a row.
    int LineCount = 1;

    int GridXCount() const { return _gridXCount; }
    int GridYCount() const { return _gridYCount; }
    /// A cell's size, spacing included.
    float ItemWidth() const { return _itemWidth; }
    float ItemHeight() const { return _itemHeight; }
    /// The viewport's height.
    float ViewSize() const { return _scrollviewSize; }

    /// Measures the viewport and the cell template, and anchors the content and the template.
    virtual void Init(Platform::ScrollRect& scrollRect, Platform::RectTransform& cell, Vec2 spacing);
    /// The element that belongs where the cell lies now; it may be outside the list.
    virtual int GetDataIndex(const Platform::RectTransform& cell) const = 0;
    /// How many steps the content has scrolled.
    virtual float GetScrollValue(Vec2 contentPosition) const = 0;
    /// The place of a cell that lies `position` units along the scroll axis.
    virtual Vec2 GetChangePosition(float position) const = 0;
    virtual Vec2 GetContentSize(int dataCount) const;

private:
    int _gridXCount = 1;
    int _gridYCount = 1;
    float _itemWidth = 0;
    float _itemHeight = 0;
    float _scrollviewSize = 0;
};

/// A list that grows downwards.
class ScrollDownPattern : public ScrollPatternBase {
public:
    void Init(Platform::ScrollRect& scrollRect, Platform::RectTransform& cell, Vec2 spacing) override;
    int GetDataIndex(const Platform::RectTransform& cell) const override;
    float GetScrollValue(Vec2 contentPosition) const override { return contentPosition.y / ItemSize; }
    Vec2 GetChangePosition(float position) const override { return {0, -position}; }
};

/// A list that grows upwards.
class ScrollUpPattern : public ScrollPatternBase {
public:
    void Init(Platform::ScrollRect& scrollRect, Platform::RectTransform& cell, Vec2 spacing) override;
    int GetDataIndex(const Platform::RectTransform& cell) const override;
    float GetScrollValue(Vec2 contentPosition) const override { return -contentPosition.y / ItemSize; }
    Vec2 GetChangePosition(float position) const override { return {0, position}; }
};

/// A list that grows to the right.
class ScrollLeftPattern : public ScrollPatternBase {
public:
    void Init(Platform::ScrollRect& scrollRect, Platform::RectTransform& cell, Vec2 spacing) override;
    int GetDataIndex(const Platform::RectTransform& cell) const override;
    float GetScrollValue(Vec2 contentPosition) const override { return -contentPosition.x / ItemSize; }
    Vec2 GetChangePosition(float position) const override { return {position, 0}; }
    Vec2 GetContentSize(int dataCount) const override;
};

/// Rows of several cells that grow downwards.
class ScrollGridPattern : public ScrollDownPattern {
public:
    void Init(Platform::ScrollRect& scrollRect, Platform::RectTransform& cell, Vec2 spacing) override;
    int GetDataIndex(const Platform::RectTransform& cell) const override;
};

/// Null for a value that names no pattern.
std::unique_ptr<ScrollPatternBase> MakeListPattern(eScrollPattern type);

} // namespace Tolva::UIModule
