#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Tolva {

/// Whether the turn waits for an effect.
enum class EffectRole { Blocking, Independent };

/// The live effects of one manager. An `Effect` has `UpdateMe(float)` and `isDone`, and gives
/// back what it borrowed when it is freed.
template <class Effect>
class EffectLists {
public:
    void Add(std::unique_ptr<Effect> effect, EffectRole role) {
        (role == EffectRole::Blocking ? _listEffects : _listIndependentEffects).push_back(std::move(effect));
    }

    /// Steps the effects that were present at the call, then frees those that are done.
    void UpdateMe(float delta) {
        Step(_listEffects, delta);
        Step(_listIndependentEffects, delta);
        const auto isDone = [](const std::unique_ptr<Effect>& effect) { return effect->isDone; };
        std::erase_if(_listEffects, isDone);
        std::erase_if(_listIndependentEffects, isDone);
    }

    void Clear() {
        _listEffects.clear();
        _listIndependentEffects.clear();
    }

    bool IsStable() const { return _listEffects.empty(); }

private:
    using List = std::vector<std::unique_ptr<Effect>>;

    static void Step(List& list, float delta) {
        const std::size_t count = list.size();
        for (std::size_t i = 0; i < count; ++i) {
            list[i]->UpdateMe(delta);
        }
    }

    List _listEffects;
    List _listIndependentEffects;
};

} // namespace Tolva
