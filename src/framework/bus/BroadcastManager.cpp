/*
 * Delivers messages to subscribed handlers, at once or after a delay. Handlers sit in a list
 * sorted by order, each with a tracked reference that tells whether it still exists, and this is
 * checked before the raw pointer is used for a send. Delayed sends wait in a second list, which
 * OnUpdate advances after removing inactive handlers, and go out through Broadcast like the
 * others.
 */
#include "framework/bus/BroadcastManager.h"

#include <algorithm>
#include <utility>

#include "platform/core/Runtime.h"

namespace Tolva::Manager {
namespace {

bool LiesWithin(eBroadcastHandlerType type, eBroadcastHandlerType mask) {
    // The type must have no bit outside the mask: PAGE (4) lies within GAME_FLOW (20), but
    // GAME_FLOW does not lie within PAGE, since bit 16 is left over.
    return (static_cast<unsigned>(type) & ~static_cast<unsigned>(mask)) == 0;
}

} // namespace

void BroadcastManager::OnAppEnd() {
    UnSubscribeAllHandler();
    GlobalManagerBase::OnAppEnd();
}

void BroadcastManager::OnUpdate(float dt) {
    DropInactiveHandlers();
    SendDueMessages(dt);
}

void BroadcastManager::SubscribeHandler(IBroadcastHandler* handler) {
    if (!handler) return;
    const int order = handler->GetOrder();
    // The first entry of a lower order, so handlers of equal order stay in the order in which they
    // subscribed.
    const auto place =
        std::ranges::find_if(_handlers, [&](const Subscription& other) { return other.order < order; });
    _handlers.insert(place, {&handler->AsTracked(), handler, order});
    handler->Subscribe();
}

void BroadcastManager::UnSubscribeHandler(IBroadcastHandler* handler) {
    if (!handler) return;
    handler->UnSubscribe();
    std::erase_if(_handlers, [&](const Subscription& entry) { return entry.handler == handler; });
}

void BroadcastManager::UnSubscribeAllHandler() {
    _waitHandlers.clear();
    for (const Subscription& entry : std::exchange(_handlers, {})) {
        if (entry.life) entry.handler->UnSubscribe();
    }
}

void BroadcastManager::Broadcast(eBroadcastHandlerType handlerTypes, const IBroadcast& message) {
    std::vector<Subscription> recipients;
    for (const Subscription& entry : _handlers) {
        if (!entry.life || !entry.handler->IsActiveAndEnabled()) continue;
        if (LiesWithin(entry.handler->GetHandlerType(), handlerTypes)) recipients.push_back(entry);
    }
    for (const Subscription& recipient : recipients) {
        // Checked again, since an earlier recipient may have destroyed this one.
        if (recipient.life) recipient.handler->OnSubscribe(message);
    }
}

void BroadcastManager::WaitForFrameOfNextBroadCast(eBroadcastHandlerType handlerType,
                                                   std::shared_ptr<const IBroadcast> message) {
    WaitForSecondsBroadCast(handlerType, 0, std::move(message));
}

void BroadcastManager::WaitForSecondsBroadCast(eBroadcastHandlerType handlerType, float seconds,
                                               std::shared_ptr<const IBroadcast> message) {
    _waitHandlers.push_back({.receivers = handlerType,
                             .message = std::move(message),
                             .duration = seconds,
                             .queuedInFrame = Platform::TheClock().FrameCount()});
}

bool BroadcastManager::WaitHandler::Advance(float dt) {
    // Compares frames instead of time, so a message queued earlier in this same frame is held
    // back.
    if (duration == 0) return queuedInFrame != Platform::TheClock().FrameCount();
    elapsed += dt;
    return elapsed > duration;
}

void BroadcastManager::DropInactiveHandlers() {
    std::erase_if(_handlers, [](const Subscription& entry) {
        if (!entry.life) return true;
        if (entry.handler->IsActiveAndEnabled()) return false;
        entry.handler->UnSubscribe();
        return true;
    });
}

void BroadcastManager::SendDueMessages(float dt) {
    // By index: a recipient may queue another send.
    for (std::size_t i = 0; i < _waitHandlers.size(); ++i) { // NOLINT(modernize-loop-convert)
        if (!_waitHandlers[i].Advance(dt)) continue;
        // Taking the message out marks the entry as sent and keeps the message alive while
        // recipients change the list.
        const auto message = std::exchange(_waitHandlers[i].message, nullptr);
        if (message) Broadcast(_waitHandlers[i].receivers, *message);
    }
    std::erase_if(_waitHandlers, [](const WaitHandler& wait) { return !wait.message; });
}

} // namespace Tolva::Manager
