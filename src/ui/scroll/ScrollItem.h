#pragma once

#include <any>
#include <cstdint>

#include "framework/Prelude.h"

namespace Tolva::Platform {
class RectTransform;
class Toggle;
} // namespace Tolva::Platform

namespace Tolva::UIModule {

class ScrollItem;

/// Hears what happens to the cells of a recycling scroll view.
class IScrollReceiver : public Tracked {
public:
    virtual ~IScrollReceiver() = default;

    virtual void OnSetInfoEvent(ScrollItem& /*cell*/) {}
    /// The cell's button was clicked or its toggle changed.
    virtual void OnSelectEvent(ScrollItem& /*cell*/) {}
    virtual void OnDoubleClickEvent(ScrollItem& /*cell*/) {}
};

/// The base of a recycled cell. The object stays active; a cell without an element is merely not alive.
class ScrollItem : public Behaviour {
public:
    /// The cell's number among those of its grid.
    std::int64_t ItemIDX = 0;
    bool IsToggleOn = false;

    /// Gives the cell an element of the view's type. Derived cells show it.
    virtual void SetInfo(const std::any& data, IScrollReceiver* receiver);
    /// Shows the cell and lets it take touches, or neither.
    virtual void SetAlive(bool alive);
    bool IsAlive() const { return _isAlive; }
    virtual float GetPreferredSize() const { return 0; }
    virtual void ReplaceText() {}
    virtual void Dispose() {}

    void OnButtonClick();
    void OnSelectToggle(bool isOn);
    void SetToggle(bool isOn) const;

    Platform::RectTransform& GetOwner() const;
    /// Puts the cell at position zero, unscaled.
    void UpdateOwner() const;
    void SetPosition(Vec2 position) const;

protected:
    /// Once, when the cell has been made and its controls are bound.
    virtual void OnAwake() = 0;
    /// The size that the template gave the cell.
    Vec2 InitSizeDelta() const { return _initSizeDelta; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    bool _isAlive = true;
    Ref<IScrollReceiver> _receiver;
    Ref<Platform::Toggle> _toggleUI;
    Vec2 _initSizeDelta;
};

} // namespace Tolva::UIModule
