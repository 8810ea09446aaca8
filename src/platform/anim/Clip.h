#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Curve.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Pose.h"

namespace Tolva::Platform {

class Fields;

/// What a clip does to one object.
struct Track {
    std::string path; ///< from the animated object
    float start = 0;  ///< seconds into the clip; the track does nothing earlier, and its keys count from here
    Curve<float> x;
    Curve<float> y;
    Curve<float> rotation;
    Curve<float> scale;
    Curve<float> scaleX;
    Curve<float> scaleY;
    Curve<float> width;
    Curve<float> height;
    Curve<float> alpha;
    Curve<float> glow;
    Curve<Color> color;
    Curve<bool> visible;
    Curve<std::shared_ptr<Sprite>> sprite;
    std::optional<float> emit; ///< when the object's particles start

    /// `time` is the place in the clip; `elapsed` goes on past the end of a clip that does not loop.
    void Apply(float time, float elapsed, Pose& pose) const;
};

/// Keyframes for a tree of objects.
struct Clip {
    float length = 0; ///< seconds; the last key's time unless given
    bool loop = false;
    bool over = false; ///< plays on top of the last state that is not marked so
    std::string next;  ///< the state whose look follows when this one has played through
    std::vector<Track> tracks;

    /// From a clip file's name, or from a definition, which may build on clip files.
    static Clip Parse(const Fields& fields);
};

/// A clip that templates share.
class ClipFile : public Asset {
public:
    static constexpr std::string_view Folder = "Clips";
    static std::shared_ptr<ClipFile> Load(Assets& assets, const std::string& path);

    Clip clip;
};

} // namespace Tolva::Platform
