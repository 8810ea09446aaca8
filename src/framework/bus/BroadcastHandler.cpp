/*
 * Forwards joining and leaving the bus to Global, and names a component handler after the object
 * that carries it.
 */
#include "framework/bus/BroadcastHandler.h"

#include "framework/Global.h"

namespace Tolva::BroadCast {

void IBroadcastHandler::SubscribeHandler() {
    Global::SubscribeHandler(this);
}

void IBroadcastHandler::UnSubscribeHandler() {
    Global::UnSubscribeHandler(this);
}

std::string BroadcastHandlerMono::HandlerName() const {
    return Object().name;
}

} // namespace Tolva::BroadCast
