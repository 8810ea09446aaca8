#pragma once

#include <functional>
#include <string_view>

#include "framework/Prelude.h"
#include "platform/anim/Ease.h"

namespace Tolva::Platform {
class Animator;
}

namespace Tolva {

class PoolItemContainer;

/// An ingame template, which also names its pool.
struct SkinName {
    std::string_view name;
    /// The child that holds the animator; empty for the root.
    std::string_view animatedChild;
};

/// The skin of the rainbow and the plane, as blocks and in all their skills.
inline constexpr SkinName WildSkin{.name = "WILD_SPINE", .animatedChild = "Booster02_03"};

/// The board's effect layers: under the blocks, and over them.
enum class EffectLayer { Inner, Outer };

/// An object on loan from the ingame pools. It goes back when it is released, replaced or its
/// holder is freed, and its pending completions and flights end with it. While it holds nothing
/// (a missing template included) every operation does nothing and every completion comes at once,
/// so that nobody waits for a picture that cannot play.
class BorrowedSkin {
public:
    BorrowedSkin() = default;
    BorrowedSkin(const BorrowedSkin&) = delete;
    BorrowedSkin& operator=(const BorrowedSkin&) = delete;
    ~BorrowedSkin() { Release(); }

    /// The object comes active, as its template places it.
    void Borrow(const SkinName& skin);
    void Borrow(std::string_view name) { Borrow({.name = name}); }
    void Release();

    SceneObject* Object() const { return _object; }

    /// `point` is board-local.
    void PlaceOnBoard(EffectLayer layer, Vec2 point, float depth = 0);
    /// Keeps the template's placement, moved by `offset`.
    void AttachTo(SceneObject* parent, Vec2 offset = {});
    void MoveTo(Vec2 localPoint);
    void SetRotation(float degrees);
    /// Fixes the far end of the skin's beams where it stands now.
    void AnchorBeams();

    /// Plays an animator state once. `onComplete` may release the skin.
    void Play(std::string_view state, std::function<void()> onComplete = {});
    /// Tweens the skin to a point of its parent. `onArrival` may release the skin.
    void FlyTo(Vec2 localPoint, float seconds, Platform::Ease ease, std::function<void()> onArrival);

private:
    Ref<PoolItemContainer> _poolItem;
    Ref<SceneObject> _object;
    Ref<Platform::Animator> _animator;
    Lifetime _loan;
};

/// Moves `object` into one of the board's effect layers, keeping its local placement.
void AddToEffectLayer(EffectLayer layer, SceneObject& object);

} // namespace Tolva
