#pragma once

#include <algorithm>
#include <concepts>
#include <vector>

#include "platform/anim/Ease.h"
#include "platform/scene/Fields.h"

namespace Tolva::Platform {

/// A value over time. Numbers and colours are interpolated; anything else changes at its key.
template <class T>
class Curve {
public:
    /// Reads a constant, or a list of keys `[time, value]` or `[time, value, ease]` in rising order.
    void Read(const Fields& owner, std::string_view name) {
        const std::optional<Fields> fields = owner.Member(name);
        if (!fields) return;
        _keys.clear();
        if (!fields->IsList()) {
            _keys.push_back({0, fields->As<T>(), Ease::Linear});
            return;
        }
        for (const Fields& key : fields->Elements()) {
            const std::vector<Fields> parts = key.Elements();
            if (parts.size() < 2 || parts.size() > 3)
                key.Refuse("a key is [time, value] or [time, value, ease]");
            const auto time = parts[0].As<float>();
            const auto ease = parts.size() == 3 ? EaseByName(parts[2].As<std::string>()) : Ease::Linear;
            if (!ease) key.Refuse("unknown ease");
            if (time < EndTime()) key.Refuse("key times must rise");
            _keys.push_back({time, parts[1].As<T>(), *ease});
        }
    }

    bool IsEmpty() const { return _keys.empty(); }
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

    /// Holds the first value before the first key and the last after the last.
    T At(float time, T whenEmpty = {}) const {
        if (_keys.empty()) return whenEmpty;
        const auto after = std::ranges::upper_bound(_keys, time, {}, &Key::time);
        if (after == _keys.begin()) return after->value;
        const Key& before = *(after - 1);
        if constexpr (std::same_as<T, float> || std::same_as<T, Color>) {
            if (after != _keys.end()) {
                const float progress = (time - before.time) / (after->time - before.time);
                return Lerp(before.value, after->value, Eased(after->ease, progress));
            }
        }
        return before.value;
    }

private:
    struct Key {
        float time;
        T value;
        Ease ease; ///< of the way to this key
    };

    std::vector<Key> _keys;
};

} // namespace Tolva::Platform
