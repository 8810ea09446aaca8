#pragma once

#include <string>

#include "framework/bus/BroadcastHandler.h"

namespace Tolva::Platform {
class Camera;
}

namespace Tolva::Page {

/// One state of the screen. A page is made on its first entry and kept for the run; it hears page
/// messages from its entry to its exit.
class PageBase : public BroadCastHandler {
public:
    /// The sorting order given last to a widget of this page.
    int WidgetLayer = 0;
    /// The camera of this page's widgets; without one they lie over everything.
    Ref<Platform::Camera> UICamera;

    /// The dotted class name, such as "Tolva.LobbyPage".
    std::string HandlerName() const final;
    eBroadcastHandlerType GetHandlerType() const final { return eBroadcastHandlerType::PAGE; }

    /// Joins the bus and waits for the end of the frame. An override yields this first.
    virtual Routine OnEnter(float progress);
    /// Once the entry routine has ended.
    virtual void OnInitialize() {}
    /// Every frame while the page is current, also during its entry and after its exit.
    virtual void OnUpdate(float /*dt*/) {}
    /// The back key, when no popup takes it.
    virtual void OnAndroidBackKey() {}
    /// When the page is left, before `OnExit`; also when its entry was interrupted.
    virtual void OnFinalize() {}
    /// Leaves the bus and hides every widget but the system popups.
    virtual void OnExit();

    /// Goes to another page behind the loading widget. The durations are its fades, in seconds.
    static void TransitionPage(std::string pageName, std::string pageResourceName, float fadeInDuration,
                               float fadeOutDuration);
};

} // namespace Tolva::Page

namespace Tolva {
using Page::PageBase;
} // namespace Tolva
