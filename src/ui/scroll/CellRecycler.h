#pragma once

#include <any>
#include <memory>
#include <vector>

#include "ui/scroll/ScrollItem.h"
#include "ui/scroll/ScrollPattern.h"

namespace Tolva::UIModule {

/// Keeps a fixed set of cells in a scroll view, and moves and refills them as it scrolls. This is the
/// half of a controller that does not depend on the type of the elements.
class CellRecycler : public Tracked {
public:
    virtual ~CellRecycler() = default;

    const std::vector<Ref<ScrollItem>>& Items() const { return _items; }
    bool IsInitialized() const { return _pattern && _rect; }

    void OnConnectReceiver(IScrollReceiver* receiver) { _receiver = receiver; }
    /// Shows the list again without moving a cell.
    void OnRefresh();
    /// Lays the cells out again after the list has changed.
    virtual void RefreshData(bool hasUpdatePage);
    /// Stops following the scroll view and hides every cell.
    virtual void Clear();
    /// `Clear`, and leaves the scroll view without listeners.
    void OnExit();

protected:
    virtual int DataCount() const = 0;
    virtual std::any DataAt(int index) const = 0;
    virtual void ClearList() = 0;

    virtual int CellCount() const = 0;
    virtual Vec2 ContentSize() const = 0;
    /// Gives every cell its place around the part of the list that is in view.
    virtual void PlaceCells() = 0;
    /// The content has moved to that many steps from its start.
    virtual void OnScrolled(float scrollValue) = 0;

    /// Makes the cells. Does nothing the second time, or when an argument is missing.
    void Init(Platform::ScrollRect* rect, Vec2 spacing, ScrollItem* resource,
              std::unique_ptr<ScrollPatternBase> pattern);
    /// Shows the list from its start and follows the scroll view from now on.
    void Begin();
    /// Moves the content back to the start of the list.
    void Rewind();
    /// Moves a cell and gives it the element that belongs there.
    void MoveCell(int cell, Vec2 position);

    const ScrollPatternBase& Pattern() const { return *_pattern; }
    Platform::ScrollRect& View() const { return *_rect; }

    /// The page of a list, or the row of a grid, at the start of the viewport.
    int _current = 0;

private:
    void ResizeContent() const;
    void RefreshItemData() const;
    void Fill(ScrollItem& cell) const;
    void UpdateScroll();

    Ref<Platform::ScrollRect> _rect;
    std::unique_ptr<ScrollPatternBase> _pattern;
    Ref<IScrollReceiver> _receiver;
    std::vector<Ref<ScrollItem>> _items;
    bool _updateFlag = false;
};

/// A list: a ring of three pages of cells, of which the one left behind jumps ahead.
class PageRecycler : public CellRecycler {
public:
    void OnInit(Platform::ScrollRect* rect, Vec2 spacing, ScrollItem* resource, eScrollPattern patternType);
    void AllToggle(bool isOn) const;
    /// Also empties the list that the view was given.
    void Clear() override;

private:
    static constexpr int PageCount = 3;

    int CellCount() const override { return PageCount * Pattern().ViewCount; }
    Vec2 ContentSize() const override { return Pattern().GetContentSize(DataCount()); }
    void PlaceCells() override;
    void OnScrolled(float scrollValue) override;
    /// Turn the ring by one page, now that `page` is in view.
    void NextPage(int page);
    void PrevPage(int page);
    void PlacePage(int firstCell, int page);

    /// The first cell of the ring's oldest page.
    int _changePageStartIndex = 0;
};

/// A grid: one row of cells more than the viewport shows.
class RowRecycler : public CellRecycler {
public:
    void OnInit(Platform::ScrollRect* rect, Vec2 spacing, ScrollItem* resource);
    /// With `hasUpdatePage`, a view that is near the end of a short list is moved to that end.
    void RefreshData(bool hasUpdatePage) override;
    /// Scrolls until the element lies at the bottom of the viewport.
    void OnMovePosition(int index) const;
    /// Also forgets the receiver; the list is kept.
    void Clear() override;

private:
    static constexpr int BufferRows = 1;

    int RowCount() const { return Pattern().ViewCount + BufferRows; }
    int CellCount() const override { return RowCount() * Pattern().LineCount; }
    Vec2 ContentSize() const override;
    void PlaceCells() override;
    void OnScrolled(float scrollValue) override;
};

} // namespace Tolva::UIModule
