/*
 * Ties a recycling scroll view to the life of a screen module. Entering the module runs Connect,
 * which builds the controller and its cells the first time and calls SetScrollInfo every time,
 * where a derived module hands over its list through OnScrollEnter. Changes then go through the
 * controller to the shared list and the cells. Leaving the module hides the cells and stops
 * listening, but keeps the controller for the next entry; destroying the module drops it.
 */
#pragma once

#include <memory>
#include <utility>

#include "platform/ui/ScrollRect.h"
#include "ui/controls/UIModule.h"
#include "ui/scroll/ScrollViewController.h"

namespace Tolva::UIModule {

/// A panel module that owns a scroll controller and receives the events of its cells.
template <class T, class Recycler>
class ScrollListener : public UIModuleSimple, public IScrollReceiver {
public:
    /// Shows `list`; a missing one changes nothing.
    void OnScrollEnter(const ScrollList<T>& list) {
        if (!list || !_controller) return;
        // A copy, while the controller shares the caller's list: elements added or removed through
        // the controller later do not show up here.
        _datas = *list;
        _controller->OnEnter(list, this);
    }

    void RefreshData() {
        // The flag matters only to a grid; a page list uses the base RefreshData, which ignores
        // it.
        if (_controller) _controller->RefreshData(true);
    }
    void AddData(T item) {
        if (_controller) _controller->AddData(std::move(item));
    }
    void RemoveData(const T& item) {
        if (_controller) _controller->RemoveData(item);
    }
    void ClearData() {
        _datas.clear();
        if (_controller) _controller->ClearData();
    }
    virtual void OnScrollRefresh() {
        if (_controller) _controller->OnRefresh();
    }

    void OnRefreshModule() override { OnScrollRefresh(); }
    void OnExitModule() override {
        // For a page list this also empties the shared list, so its owner must fill it again
        // before the next entry. A grid keeps the list but forgets its receiver, which
        // OnScrollEnter connects again.
        if (_controller) _controller->OnExit();
        UIModuleSimple::OnExitModule();
    }
    void OnDestroyModule() override {
        UIModuleSimple::OnDestroyModule();
        _controller.reset();
        _datas.clear();
    }

protected:
    // Replaces any earlier controller. The reference is good until the next call or
    // OnDestroyModule.
    ScrollController<T, Recycler>& MakeController() {
        _controller = std::make_unique<ScrollController<T, Recycler>>();
        return *_controller;
    }

    // Null until MakeController has run and again after OnDestroyModule, hence the checks before
    // each use.
    std::unique_ptr<ScrollController<T, Recycler>> _controller;
    /// The list as it was when it was entered.
    std::vector<T> _datas;
};

template <class T>
class ScrollViewListener : public ScrollListener<T, PageRecycler> {
public:
    /// Between two cells, along the scroll axis.
    float Spacing = 0;

    void OnScrollInit(Platform::ScrollRect* rect, ScrollItem* resource, eScrollPattern patternType) {
        // Only the scroll axis gets the gap: a Spacing of 10 becomes (10, 0) for a horizontal list
        // and (0, 10) for a vertical one.
        const Vec2 spacing = patternType == eScrollPattern::Horizontal ? Vec2{Spacing, 0} : Vec2{0, Spacing};
        this->MakeController().OnInit(rect, spacing, resource, patternType);
    }
    void AllToggle(bool isOn) const {
        if (this->_controller) this->_controller->AllToggle(isOn);
    }
    void OnScrollRefresh() override {
        if (!this->_datas.empty()) ScrollListener<T, PageRecycler>::OnScrollRefresh();
    }
};

template <class T>
class GridScrollViewListener : public ScrollListener<T, RowRecycler> {
public:
    Vec2 Spacing;

    void OnScrollInit(Platform::ScrollRect* rect, ScrollItem* resource) {
        this->MakeController().OnInit(rect, Spacing, resource);
    }
    void OnMovePosition(int index) const {
        if (this->_controller) this->_controller->OnMovePosition(index);
    }
    void OnExitModule() override {
        // Empties only the module's own copy; the shared list stays as it is.
        this->_datas.clear();
        ScrollListener<T, RowRecycler>::OnExitModule();
    }
};

/// A listener that knows its scroll view and cell template, and makes its cells when first entered.
template <class Listener>
class ScrollModule : public Listener {
public:
    ScrollModule(Platform::ScrollRect* scrollRect, ScrollItem* item) : _scrollRect(scrollRect), _item(item) {}

    void OnDestroyModule() override {
        Listener::OnDestroyModule();
        _scrollRect = nullptr;
    }

protected:
    virtual void OnInit() = 0;
    /// On every entry: the place to call `OnScrollEnter`.
    virtual void SetScrollInfo() {}

    void Connect() {
        // The exchange sets the flag and yields its old value, so OnInit runs on the first entry
        // alone and later entries reuse the cells. It has to precede SetScrollInfo, because
        // OnScrollEnter does nothing without a controller.
        if (!std::exchange(_initFlag, true)) OnInit();
        SetScrollInfo();
    }

    Ref<Platform::ScrollRect> _scrollRect;
    Ref<ScrollItem> _item;

private:
    bool _initFlag = false;
};

/// A recycling list for a screen.
template <class T>
class UIModuleScrollView : public ScrollModule<ScrollViewListener<T>> {
public:
    UIModuleScrollView(Platform::ScrollRect* scrollRect, ScrollItem* item, eScrollPattern patternType)
        : ScrollModule<ScrollViewListener<T>>(scrollRect, item), _scrollPatternType(patternType) {}

    void OnEnterModule() override {
        UIModuleSimple::OnEnterModule();
        this->Connect();
    }

protected:
    void OnInit() override { this->OnScrollInit(this->_scrollRect, this->_item, _scrollPatternType); }

private:
    eScrollPattern _scrollPatternType;
};

/// A recycling grid for a screen.
template <class T>
class UIModuleGridScrollView : public ScrollModule<GridScrollViewListener<T>> {
public:
    using ScrollModule<GridScrollViewListener<T>>::ScrollModule;

    void OnEnterModule() override {
        // Unlike in the list module, the cells are filled before the base module is entered.
        this->Connect();
        UIModuleSimple::OnEnterModule();
    }

protected:
    void OnInit() override { this->OnScrollInit(this->_scrollRect, this->_item); }
};

} // namespace Tolva::UIModule
