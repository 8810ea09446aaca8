/*
 * Shows a long list or grid with a small fixed set of cells that are moved and refilled. Init
 * clones the cells once; Begin places them and subscribes to the scroll view, whose events reach
 * OnScrolled through UpdateScroll. Fill works out a cell's element from its position, so placing a
 * cell also decides what it shows. PageRecycler turns a ring of pages, while RowRecycler lays its
 * rows out again.
 */
#include "ui/scroll/CellRecycler.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/ScrollRect.h"

namespace Tolva::UIModule {

void CellRecycler::Init(Platform::ScrollRect* rect, Vec2 spacing, ScrollItem* resource,
                        std::unique_ptr<ScrollPatternBase> pattern) {
    if (IsInitialized() || !rect || !rect->content || !resource || !pattern) return;
    _rect = rect;
    _pattern = std::move(pattern);
    const Platform::RectTransform& model = resource->GetOwner();
    // Must come before the loop: it sets ViewCount and LineCount, from which CellCount is worked
    // out, and pins the template whose pivot and anchors the copies take over.
    _pattern->Init(*rect, resource->GetOwner(), spacing);

    for (int index = 0; index < CellCount(); ++index) {
        SceneObject& copy = resource->Object().Clone(&rect->content->Object());
        copy.SetActive(true);
        auto* cell = copy.GetComponent<ScrollItem>();
        cell->GetOwner().SetPivot(model.Pivot());
        cell->GetOwner().SetAnchors(model.AnchorMin(), model.AnchorMax());
        cell->ItemIDX = index;
        cell->SetAlive(false);
        cell->UpdateOwner();
        _items.emplace_back(cell);
    }
}

void CellRecycler::Begin() {
    Rewind();
    RefreshData(false);
    // Without this, entering again would leave two connections and handle each scroll event twice.
    _rect->onValueChanged.Disconnect(*this);
    _rect->onValueChanged.Connect(*this, [this](Vec2 /*normalized*/) { UpdateScroll(); });
}

void CellRecycler::Rewind() {
    _current = 0;
    if (IsInitialized()) _rect->content->SetAnchoredPosition({});
}

void CellRecycler::OnRefresh() {
    if (!IsInitialized()) return;
    ResizeContent();
    RefreshItemData();
}

void CellRecycler::RefreshItemData() const {
    for (const auto& cell : _items) Fill(*cell);
}

void CellRecycler::RefreshData(bool /*hasUpdatePage*/) {
    if (!IsInitialized()) return;
    ResizeContent();
    PlaceCells();
    // Until the cells are placed, and again after Clear, UpdateScroll ignores scroll events.
    _updateFlag = true;
}

void CellRecycler::Clear() {
    _updateFlag = false;
    _current = 0;
    for (const auto& cell : _items) {
        if (cell) cell->SetAlive(false);
    }
}

void CellRecycler::OnExit() {
    Clear();
    if (_rect) _rect->onValueChanged.Clear();
}

void CellRecycler::ResizeContent() const {
    if (DataCount() > 0) _rect->content->SetSizeDelta(ContentSize());
}

void CellRecycler::MoveCell(int cell, Vec2 position) {
    _items[cell]->SetPosition(position);
    Fill(*_items[cell]);
}

// Positions outside the list are normal: at page 0 the ring also holds page -1, whose cells get
// negative indices and are hidden, as are cells past the last element.
void CellRecycler::Fill(ScrollItem& cell) const {
    const int index = _pattern->GetDataIndex(cell.GetOwner());
    const bool hasElement = index >= 0 && index < DataCount();
    if (hasElement) cell.SetInfo(DataAt(index), _receiver);
    cell.SetAlive(hasElement);
}

void CellRecycler::UpdateScroll() {
    if (_updateFlag) OnScrolled(_pattern->GetScrollValue(_rect->content->AnchoredPosition()));
}

void PageRecycler::OnInit(Platform::ScrollRect* rect, Vec2 spacing, ScrollItem* resource,
                          eScrollPattern patternType) {
    Init(rect, spacing, resource, MakeListPattern(patternType));
}

void PageRecycler::AllToggle(bool isOn) const {
    for (const auto& cell : Items()) {
        if (cell) cell->SetToggle(isOn);
    }
}

void PageRecycler::Clear() {
    CellRecycler::Clear();
    ClearList();
    _changePageStartIndex = 0;
}

void PageRecycler::PlaceCells() {
    _changePageStartIndex = 0;
    // With ViewCount 4 and _current 2, cells 0 to 3 take page 1 (elements 4 to 7), cells 4 to 7
    // page 2 and cells 8 to 11 page 3.
    for (int page = 0; page < PageCount; ++page) PlacePage(page * Pattern().ViewCount, _current - 1 + page);
}

void PageRecycler::OnScrolled(float scrollValue) {
    const int page = static_cast<int>(scrollValue) / Pattern().ViewCount;
    if (page > _current) NextPage(page);
    if (page < _current) PrevPage(page);
    _current = page;
}

// With 12 cells, ViewCount 4 and start 0, reaching page 1 sends cells 0 to 3 from page -1 to page
// 2; the start becomes 4, where page 0 lies.
void PageRecycler::NextPage(int page) {
    PlacePage(_changePageStartIndex, page + 1);
    _changePageStartIndex = (_changePageStartIndex + Pattern().ViewCount) % CellCount();
}

// Steps the start back before placing, because the cells just before it in the ring are the ones
// furthest ahead. From start 0 it wraps to (0 - 4 + 12) % 12 = 8; adding CellCount keeps the
// remainder from going negative.
void PageRecycler::PrevPage(int page) {
    _changePageStartIndex = (_changePageStartIndex - Pattern().ViewCount + CellCount()) % CellCount();
    PlacePage(_changePageStartIndex, page - 1);
}

void PageRecycler::PlacePage(int firstCell, int page) {
    const ScrollPatternBase& pattern = Pattern();
    for (int offset = 0; offset < pattern.ViewCount; ++offset) {
        const auto step = static_cast<float>(page * pattern.ViewCount + offset);
        MoveCell(firstCell + offset, pattern.GetChangePosition(pattern.ItemSize * step));
    }
}

void RowRecycler::OnInit(Platform::ScrollRect* rect, Vec2 spacing, ScrollItem* resource) {
    Init(rect, spacing, resource, std::make_unique<ScrollGridPattern>());
}

void RowRecycler::RefreshData(bool hasUpdatePage) {
    CellRecycler::RefreshData(hasUpdatePage);
    if (!hasUpdatePage || !IsInitialized() || RowCount() + _current < DataCount()) return;
    if (View().horizontalScrollbar) View().SetHorizontalNormalizedPosition(0);
    if (View().verticalScrollbar) View().SetVerticalNormalizedPosition(0);
}

void RowRecycler::OnMovePosition(int index) const {
    if (!IsInitialized()) return;
    const float row = static_cast<float>(index) / static_cast<float>(Pattern().LineCount);
    View().content->SetAnchoredPosition({0, Pattern().ItemSize * row - Pattern().ViewSize()});
}

void RowRecycler::Clear() {
    CellRecycler::Clear();
    OnConnectReceiver(nullptr);
}

Vec2 RowRecycler::ContentSize() const {
    // Rounds up so that a partly filled last row counts: 10 elements in rows of 4 give 13 / 4 = 3
    // rows.
    const int rows = (DataCount() + Pattern().LineCount - 1) / Pattern().LineCount;
    return {View().Viewport().Size().x, Pattern().GetContentSize(rows).y};
}

void RowRecycler::PlaceCells() {
    const ScrollPatternBase& pattern = Pattern();
    for (int row = _current; row < _current + RowCount(); ++row) {
        // A row keeps its cells while it stays laid out: with 4 columns and 16 cells, row 5 starts
        // at 20 % 16 = 4. CellCount is a multiple of LineCount, so no row wraps halfway.
        const int firstCell = (pattern.LineCount * row) % CellCount();
        const Vec2 rowStart = pattern.GetChangePosition(pattern.ItemSize * static_cast<float>(row));
        for (int column = 0; column < pattern.LineCount; ++column) {
            MoveCell(firstCell + column,
                     rowStart + Vec2{pattern.ItemWidth() * static_cast<float>(column), 0});
        }
    }
}

void RowRecycler::OnScrolled(float scrollValue) {
    // Truncation keeps a view that is pulled a little past its start on the first row.
    const int row = static_cast<int>(scrollValue);
    // A negative row would give PlaceCells a negative cell index.
    if (row < 0 || row == _current) return;
    _current = row;
    PlaceCells();
}

} // namespace Tolva::UIModule
