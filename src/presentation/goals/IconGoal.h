#pragma once

#include <memory>

#include "framework/Prelude.h"

namespace Tolva::Platform {
class Animator;
class Text;
} // namespace Tolva::Platform

namespace Tolva {

class CollectData;

/// Shows one goal: its picture, the count still to collect and a check mark once it is met.
class IconGoal : public Component {
public:
    /// Shows `goal` and follows its shown count from now on, in place of any earlier goal.
    void SetIcon(const std::shared_ptr<CollectData>& goal);
    /// Shows `goal` as it stands, without following it.
    void SetIconForImage(const std::shared_ptr<CollectData>& goal);
    /// Shows a new count, with the collect animation and sound unless the goal was met before.
    void UpdateCurrentCount(int currentCount);
    /// Stops following the goal and forgets it.
    void ClearCallback();

protected:
    void Load(const Fields& fields) override;

private:
    void ShowCount(int count);

    Ref<Platform::Text> _countText;
    Ref<SceneObject> _goIconCheck;
    Ref<Platform::Animator> _aniCollect;
    /// Its children are the pictures, each named for the goal it shows.
    Ref<SceneObject> _iconContainer;

    std::shared_ptr<CollectData> _goalData;
    Lifetime _binding;
    int _prevCnt = 0;
};

} // namespace Tolva
