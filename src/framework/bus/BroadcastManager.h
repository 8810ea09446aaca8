#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/ManagerBase.h"
#include "framework/bus/BroadcastHandler.h"

namespace Tolva::Manager {

class BroadcastManagerSetting : public ManagerSettingBase {};

/// The message bus: synchronous, re-entrant, and owner of none of its handlers. Reached through `Global`.
class BroadcastManager final : public GlobalManagerBase<BroadcastManagerSetting> {
public:
    void OnAppEnd() override;
    /// Drops the handlers that are no longer active, then makes the delayed sends that are due.
    void OnUpdate(float dt) override;

    void SubscribeHandler(IBroadcastHandler* handler);
    void UnSubscribeHandler(IBroadcastHandler* handler);
    /// Drops every handler and every delayed send.
    void UnSubscribeAllHandler();

    /// The recipients are fixed before the first of them is called.
    void Broadcast(eBroadcastHandlerType handlerTypes, const IBroadcast& message);
    /// Sends in the next frame.
    void WaitForFrameOfNextBroadCast(eBroadcastHandlerType handlerType,
                                     std::shared_ptr<const IBroadcast> message);
    /// Sends once more than `seconds` have passed; in the next frame for 0.
    void WaitForSecondsBroadCast(eBroadcastHandlerType handlerType, float seconds,
                                 std::shared_ptr<const IBroadcast> message);

private:
    struct Subscription {
        Ref<const Tracked> life;
        IBroadcastHandler* handler = nullptr;
        int order = 0;
    };

    struct WaitHandler {
        eBroadcastHandlerType receivers = eBroadcastHandlerType::DEFAULT;
        std::shared_ptr<const IBroadcast> message; ///< Null once sent.
        float duration = 0;                        ///< 0 waits for the next frame.
        float elapsed = 0;
        std::int64_t queuedInFrame = 0;

        bool Advance(float dt);
    };

    void DropInactiveHandlers();
    void SendDueMessages(float dt);

    std::vector<Subscription> _handlers; ///< Highest order first.
    std::vector<WaitHandler> _waitHandlers;
};

} // namespace Tolva::Manager
