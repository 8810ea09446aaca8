#pragma once

#include <functional>
#include <memory>
#include <string>

#include "presentation/overlay/GameSceneEffectBase.h"

namespace Tolva::Platform {
class Sprite;
}

namespace Tolva {

/// Where a flight goes, in world units, and what its landing does.
struct FlightPath {
    Vec2 start;
    /// Read once: an icon that moves meanwhile is not followed.
    Vec2 destination;
    std::function<void()> onLanding;
};

/// How one kind of goal piece flies.
struct FlightRecipe {
    SkinName skin;
    /// Played on the skin as it sets off; empty for none.
    std::string state;
    /// The skin's other children are switched off: it holds one for each colour.
    bool showsOnlyAnimatedChild = false;
    /// Added to the level's score on landing.
    int score = 150;
    /// The size it swells to as it rises; 0 for a piece that does not.
    float popScale = 1.2F;
    float riseSeconds = 0.6F;
    float endScale = 0.5F;
};

/// What every flight ends with: a one-second swing, pulling back before it goes.
class CollectFlight : public GameSceneEffectBase {
protected:
    CollectFlight(SceneObject& overlay, FlightPath path);

    void SwingAfter(float delay);

    FlightPath _path;
};

/// A copy of a collected piece pops, rises and swings to its goal icon, in 1.6 seconds.
class PieceThrowEffect final : public CollectFlight {
public:
    PieceThrowEffect(SceneObject& overlay, FlightPath path, const FlightRecipe& recipe);

private:
    void ShowPiece(const FlightRecipe& recipe);
};

/// A plain picture swings to its goal icon at once.
class CollectThrowEffect : public CollectFlight {
public:
    struct Look {
        /// Nothing shows without one.
        std::shared_ptr<Platform::Sprite> sprite;
        float rotation = 0;
        float startScale = 1;
        float endScale = 1;
    };

    CollectThrowEffect(SceneObject& overlay, FlightPath path, const Look& look);
};

/// The charge that a collected block gives a power-up. It has no picture of its own.
class PowerupCollectThrowEffect final : public CollectThrowEffect {
public:
    PowerupCollectThrowEffect(SceneObject& overlay, FlightPath path);

    /// Lets a smoke trail follow the flight.
    void AttachTrail();
};

} // namespace Tolva
