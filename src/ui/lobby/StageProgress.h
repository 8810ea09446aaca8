#pragma once

#include <optional>

#include "framework/Prelude.h"

namespace Tolva {

namespace Platform {
class RectTransform;
}

/// The bar that shows how far the player has come in a stage. It is hidden until `Progress`, and stays so
/// for a level that lies in no stage.
class StageProgress final : public Component {
public:
    /// The full bar, in display units.
    static constexpr float PROGRESS_MAX = 655;
    static constexpr float PROGRESS_HEIGHT = 53;

    /// Prepares the step up to the account level; with `isHard` the bar will not grow but jump.
    void Init(bool isHard);
    /// Prepares the step that the level just cleared has earned.
    void InitLevelClear();
    /// Shows the bar and takes the prepared step.
    void Progress();
    void Clear();

protected:
    void Load(const Fields& fields) override;

private:
    /// Widths of the front bar.
    struct Step {
        float from = 0;
        float to = 0;
    };

    /// The step that ends with `levelsDone` more than the levels before `level` in its stage.
    void Prepare(int level, int levelsDone, bool isHard);

    /// Shows the target at once, so that the front bar has something to grow into.
    Ref<Platform::RectTransform> _progressBack;
    Ref<Platform::RectTransform> _progress;
    std::optional<Step> _step;
    bool _isHard = false;
};

} // namespace Tolva
