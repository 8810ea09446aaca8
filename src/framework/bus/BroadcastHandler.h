#pragma once

#include <string>

#include "framework/Prelude.h"
#include "framework/bus/Broadcast.h"

namespace Tolva::BroadCast {

/// A recipient of the message bus.
class IBroadcastHandler {
public:
    virtual ~IBroadcastHandler() = default;

    virtual std::string HandlerName() const = 0;
    virtual eBroadcastHandlerType GetHandlerType() const { return eBroadcastHandlerType::DEFAULT; }
    /// Handlers of a higher order hear a message first.
    virtual int GetOrder() const { return static_cast<int>(GetHandlerType()); }
    /// Whether messages reach it now.
    virtual bool IsActiveAndEnabled() const { return _isSubscribed; }
    /// Receives a message; `message.As<MsgUpdateJewel>()` tells its class.
    virtual void OnSubscribe(const IBroadcast& /*message*/) {}
    /// The object by which the bus notices that the handler is gone.
    virtual const Tracked& AsTracked() const = 0;

    /// Joins and leaves the bus.
    virtual void SubscribeHandler();
    virtual void UnSubscribeHandler();

    bool IsSubscribed() const { return _isSubscribed; }
    /// Called by the bus when it takes the handler and when it drops it.
    void Subscribe() { _isSubscribed = true; }
    void UnSubscribe() { _isSubscribed = false; }

private:
    bool _isSubscribed = false;
};

/// A handler that is a plain object and decides itself when it is on the bus.
class BroadCastHandler : public Tracked, public IBroadcastHandler {
public:
    const Tracked& AsTracked() const final { return *this; }
};

/// A handler that is a component: it is on the bus while it is enabled on an active object.
class BroadcastHandlerMono : public Behaviour, public IBroadcastHandler {
public:
    /// The name of its object.
    std::string HandlerName() const final;
    bool IsActiveAndEnabled() const final { return IsSubscribed() && IsLive(); }
    const Tracked& AsTracked() const final { return *this; }

protected:
    void OnEnable() override { SubscribeHandler(); }
    void OnDisable() override { UnSubscribeHandler(); }
};

} // namespace Tolva::BroadCast

namespace Tolva {
using BroadCast::BroadCastHandler;
using BroadCast::BroadcastHandlerMono;
using BroadCast::IBroadcastHandler;
} // namespace Tolva
