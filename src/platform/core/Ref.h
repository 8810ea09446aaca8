#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include "platform/core/Assert.h"

namespace Tolva::Platform {

/// The base of everything that a `Ref` can point at or that can own a callback, tween or routine.
class Tracked {
public:
    Tracked() = default;
    // A copy is another object: what referred to the original does not follow it.
    Tracked(const Tracked& /*other*/) {}
    Tracked& operator=(const Tracked& /*other*/) { return *this; } // NOLINT(*-self-assignment)

protected:
    ~Tracked() = default;

    /// Empties every `Ref` made so far and drops every callback, tween and routine owned so far.
    /// Called by objects that are retired before their memory goes.
    void ExpireRefs() { _life.reset(); }

private:
    template <class T>
    friend class Ref;

    const std::shared_ptr<char>& Life() const {
        if (!_life) _life = std::make_shared<char>();
        return _life;
    }

    mutable std::shared_ptr<char> _life;
};

/// An owner to keep as a member, for callbacks that must be dropped together before their object goes.
class Lifetime : public Tracked {
public:
    /// Drops what is owned so far; the lifetime can then own anew.
    void Reset() { ExpireRefs(); }
};

/// A pointer that reads as null once its target is gone. It keeps nothing alive.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        if (target) _life = static_cast<const Tracked*>(target)->Life();
    }
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _life.expired() ? nullptr : _target; }
    operator T*() const { return Get(); }
    T& operator*() const {
        TOLVA_ASSERT(!_life.expired());
        return *_target;
    }
    T* operator->() const { return &**this; }

private:
    T* _target = nullptr;
    std::weak_ptr<char> _life;
};

} // namespace Tolva::Platform
