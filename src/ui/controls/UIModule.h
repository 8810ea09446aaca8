#pragma once

#include "framework/Prelude.h"

namespace Tolva::UIModule {

/// A piece of a screen that its owner enters, refreshes and leaves.
class IUIModule {
public:
    virtual ~IUIModule() = default;

    virtual void OnEnterModule() {}
    virtual void OnExitModule() {}
    virtual void OnRefreshModule() {}
    virtual void OnDestroyModule() {}
};

/// A module that shows one panel while it is entered.
class UIModuleSimple : public IUIModule {
public:
    Ref<SceneObject> Panel;

    void ActivatePanel(bool active) const;

    /// Does nothing while the module is already entered.
    void OnEnterModule() override;
    void OnExitModule() override;
    void OnDestroyModule() override { Panel = nullptr; }

protected:
    virtual void ConnectEventsListener() {}
    virtual void DisconnectEventsListener() {}
    virtual void OnDispose() {}

private:
    bool _enter = false;
};

} // namespace Tolva::UIModule
