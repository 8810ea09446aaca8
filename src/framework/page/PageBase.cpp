/*
 * Ties a page's time on screen to the message bus: entry subscribes it, exit takes it off again
 * and hides its widgets. The two calls pair up, so an override of either has to run the base
 * version too, or the subscription is missed or left behind.
 */
#include "framework/page/PageBase.h"

#include "framework/Global.h"
#include "framework/page/PageManager.h"
#include "framework/widget/WidgetManager.h"
#include "platform/core/Format.h"

namespace Tolva::Page {

std::string PageBase::HandlerName() const {
    return Platform::FullTypeName(typeid(*this));
}

Routine PageBase::OnEnter(float /*progress*/) {
    WidgetLayer = 0;
    UICamera = nullptr;
    // Done before the yield, so the page can already hear messages while the rest of its entry is
    // waiting.
    SubscribeHandler();
    co_yield EndOfFrame{};
}

void PageBase::OnExit() {
    UnSubscribeHandler();
    Global::WidgetMgr().HideAllWidgets(0);
}

void PageBase::TransitionPage(std::string pageName, std::string pageResourceName, float fadeInDuration,
                              float fadeOutDuration) {
    Global::PageMgr().Transition(LoadingInfo{.PageName = std::move(pageName),
                                             .SceneName = std::move(pageResourceName),
                                             .FadeInDuration = fadeInDuration,
                                             .FadeOutDuration = fadeOutDuration,
                                             .IsShowLoadingWidget = true});
}

} // namespace Tolva::Page
