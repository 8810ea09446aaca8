#pragma once

#include <vector>

#include "framework/Prelude.h"

namespace Tolva {

class IconGoal;

/// The goal icons of a screen, one for each goal of the loaded level; the surplus ones are hidden.
class GoalIconRow final : public Component {
public:
    /// Shows the goals as they stand.
    void ShowGoals() const;
    /// Shows the goals and follows their counts until `Unbind`.
    void Bind() const;
    /// `Bind`, and makes the icons the places that collected pieces fly to.
    void BindAsFlightTargets() const;
    void Unbind() const;

protected:
    /// The icons are those below the row, in order.
    void OnCreate() override;

private:
    template <class Show>
    void ForEachGoal(Show show) const;

    std::vector<Ref<IconGoal>> _icons;
};

} // namespace Tolva
