#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "ui/scroll/CellRecycler.h"

namespace Tolva::UIModule {

/// The elements of a scroll view. The view and its owner share the list: each sees the other's changes.
template <class T>
using ScrollList = std::shared_ptr<std::vector<T>>;

/// Feeds a recycler from a list of `T`.
template <class T, class Recycler>
class ScrollController : public Recycler {
public:
    /// Shows `datas` from its start. Does nothing before `OnInit`.
    void OnEnter(ScrollList<T> datas) {
        if (!this->IsInitialized() || !datas) return;
        _datas = std::move(datas);
        this->Begin();
    }

    void OnEnter(ScrollList<T> datas, IScrollReceiver* receiver) {
        this->OnConnectReceiver(receiver);
        OnEnter(std::move(datas));
    }

    void AddData(T item) {
        _datas->push_back(std::move(item));
        this->RefreshData(true);
    }

    /// Removes the first element that equals `item`.
    void RemoveData(const T& item) {
        const auto found = std::ranges::find(*_datas, item);
        if (found != _datas->end()) _datas->erase(found);
        this->RefreshData(true);
    }

    void ClearData() {
        this->Rewind();
        ClearList();
        this->RefreshData(true);
    }

private:
    int DataCount() const override { return static_cast<int>(_datas->size()); }
    std::any DataAt(int index) const override { return (*_datas)[index]; }
    void ClearList() override { _datas->clear(); }

    ScrollList<T> _datas = std::make_shared<std::vector<T>>();
};

template <class T>
using ScrollViewController = ScrollController<T, PageRecycler>;

template <class T>
using GridScrollViewController = ScrollController<T, RowRecycler>;

} // namespace Tolva::UIModule
