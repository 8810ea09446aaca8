/*
 * Reads clips from JSON into a flat list of tracks and applies a track to a pose. A clip can build
 * on clip files and cue other clips; both are resolved while parsing, so that playing needs
 * nothing but the tracks. `ClipFile::Load` parses through the same `Clip::Parse`, which is how
 * files come to refer to one another.
 */
#include "platform/anim/Clip.h"

#include "platform/render/Sprite.h"
#include "platform/scene/Fields.h"

namespace Tolva::Platform {
namespace {

/// Gives the time of the track's last key.
float ReadTrack(const Fields& fields, Track& track) {
    float endTime = 0;
    const auto read = [&](auto& curve, std::string_view name) {
        curve.Read(fields, name);
        endTime = std::max(endTime, curve.EndTime());
    };
    track.path = fields.Key();
    read(track.x, "x");
    read(track.y, "y");
    read(track.rotation, "rotation");
    read(track.scale, "scale");
    read(track.scaleX, "scaleX");
    read(track.scaleY, "scaleY");
    read(track.width, "width");
    read(track.height, "height");
    read(track.alpha, "alpha");
    read(track.glow, "glow");
    read(track.color, "color");
    read(track.visible, "visible");
    read(track.sprite, "sprite");
    fields.Read("emit", track.emit);
    return endTime;
}

void BuildOn(const Fields& name, Clip& clip) {
    const auto file = name.As<std::shared_ptr<ClipFile>>();
    if (!file) return;
    // Merging keeps the longest length and sets a flag if either side has it. The first base with
    // a `next` wins, and tracks are added behind those already there.
    clip.length = std::max(clip.length, file->clip.length);
    clip.loop = clip.loop || file->clip.loop;
    clip.over = clip.over || file->clip.over;
    if (clip.next.empty()) clip.next = file->clip.next;
    clip.tracks.insert(clip.tracks.end(), file->clip.tracks.begin(), file->clip.tracks.end());
}

/// Reads `[time, clip, object, ...]`: another clip, played from that time on each of the objects.
void AddCue(const Fields& cue, Clip& clip) {
    constexpr std::size_t FirstObject = 2;
    const std::vector<Fields> parts = cue.Elements();
    if (parts.size() <= FirstObject) cue.Refuse("a cue is [time, clip, object, ...]");
    const auto start = parts[0].As<float>();
    // Only the tracks and length of the cued clip are used; its `loop`, `over` and `next` have no
    // effect here.
    const Clip played = Clip::Parse(parts[1]);
    clip.length = std::max(clip.length, start + played.length);
    for (std::size_t i = FirstObject; i < parts.size(); ++i) {
        const auto object = parts[i].As<std::string>();
        for (Track track : played.tracks) {
            // For the object "hero", the path "." becomes "hero" and "arm" becomes "hero/arm".
            track.path = track.path == "." ? object : object + "/" + track.path;
            // Added, not assigned, because the cued clip may have cues itself: a track at 0.5 s in
            // a clip cued at 2 s starts at 2.5 s.
            track.start += start;
            clip.tracks.push_back(std::move(track));
        }
    }
}

} // namespace

void Track::Apply(float time, float elapsed, Pose& pose) const {
    // Before its start a cued track leaves the pose alone, so its first key does not show early.
    if (start > 0 && time < start) return;
    time -= start;
    // Most values add or multiply, so several tracks can move one object together. For `visible`
    // and `sprite` the track applied last wins.
    pose.offset += {x.At(time), y.At(time)};
    pose.rotation += rotation.At(time);
    pose.scale = pose.scale * Vec2{scaleX.At(time, 1), scaleY.At(time, 1)} * scale.At(time, 1);
    pose.size += {width.At(time), height.At(time)};
    pose.tint = pose.tint * color.At(time);
    pose.tint.a *= Clamp01(alpha.At(time, 1));
    pose.glow += glow.At(time);
    if (!visible.IsEmpty()) pose.visible = visible.At(time);
    if (!sprite.IsEmpty()) pose.sprite = sprite.At(time).get();
    // Uses `elapsed`, which is not held at the clip's end, so the emitter keeps ageing. With a
    // start of 1, `emit` 0.5 and 4 s elapsed, the age is 2.5.
    if (emit) pose.emitterAge = elapsed - start - *emit;
}

Clip Clip::Parse(const Fields& fields) {
    Clip clip;
    // Plain text is the name of a clip file, taken over whole.
    if (fields.IsText()) {
        BuildOn(fields, clip);
        return clip;
    }
    if (const auto bases = fields.Member("clip")) {
        for (const Fields& name : bases->IsList() ? bases->Elements() : std::vector{*bases})
            BuildOn(name, clip);
    }
    if (const auto tracks = fields.Member("tracks")) {
        for (const Fields& track : tracks->Members()) {
            clip.length = std::max(clip.length, ReadTrack(track, clip.tracks.emplace_back()));
        }
    }
    if (const auto cues = fields.Member("cues")) {
        for (const Fields& cue : cues->Elements()) AddCue(cue, clip);
    }
    // Read last, so that a length given in the file replaces the one worked out from bases, tracks
    // and cues, whether longer or shorter.
    fields.Read("length", clip.length);
    fields.Read("loop", clip.loop);
    fields.Read("over", clip.over);
    fields.Read("next", clip.next);
    return clip;
}

std::shared_ptr<ClipFile> ClipFile::Load(Assets& assets, const std::string& path) {
    const std::string fileName = path + ".json";
    const std::shared_ptr<Json> json = assets.ReadJson(fileName);
    if (!json) return nullptr;

    std::set<const Json*> visited;
    const Fields::Source source{.place = fileName, .visited = &visited};
    const Fields fields(*json, source);
    auto file = std::make_shared<ClipFile>();
    file->clip = Clip::Parse(fields);
    // Must follow the parsing, which marks in `visited` what it has read; a misspelt field is left
    // over and refused.
    fields.RefuseUnread();
    return file;
}

} // namespace Tolva::Platform
