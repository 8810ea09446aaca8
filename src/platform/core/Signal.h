#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"

namespace Tolva::Platform {

/// A function that dies with its owner: `Callback<int> done{*this, [this](int value) { ... }};`
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(const Tracked& owner, std::function<void(Args...)> function)
        : _owner(&owner), _function(std::move(function)) {}

    /// Whether a call would reach anybody.
    explicit operator bool() const { return _function && _owner; }
    bool IsOwnedBy(const Tracked& owner) const { return _owner.Get() == &owner; }

    /// Does nothing when empty or orphaned. The function may replace or destroy this callback.
    void operator()(Args... args) const {
        if (!*this) return;
        const auto function = _function;
        function(std::forward<Args>(args)...);
    }

    /// Empties the callback, then calls what it held.
    void CallOnce(Args... args) {
        const Callback taken = std::exchange(*this, {});
        if (taken) taken._function(std::forward<Args>(args)...);
    }

private:
    Ref<const Tracked> _owner;
    std::function<void(Args...)> _function;
};

/// A list of listeners, called in the order of connection. A listener may connect, disconnect or destroy
/// the signal: one that is disconnected meanwhile is not called, a new one waits for the next emission.
template <class... Args>
class Signal {
public:
    void Connect(const Tracked& owner, std::function<void(Args...)> listener) {
        std::erase_if(_listeners, [](const auto& old) { return !*old; });
        _listeners.push_back(std::make_shared<Callback<Args...>>(owner, std::move(listener)));
    }

    /// Removes every listener of `owner`.
    void Disconnect(const Tracked& owner) {
        std::erase_if(_listeners, [&](const auto& listener) { return listener->IsOwnedBy(owner); });
    }

    void Clear() { _listeners.clear(); }

    void Emit(Args... args) const {
        const std::vector<std::weak_ptr<Callback<Args...>>> listeners(_listeners.begin(), _listeners.end());
        for (const auto& connected : listeners) {
            if (const auto listener = connected.lock()) (*listener)(args...);
        }
    }

private:
    std::vector<std::shared_ptr<Callback<Args...>>> _listeners;
};

} // namespace Tolva::Platform
