/*
 * Resolves a clip path to a length and a sound file without decoding any sound. Lengths come from
 * one index asset that all clips share through the asset cache, files from the content folders. A
 * loaded clip is announced to the audio system, if there is one, so that it can be prepared ahead
 * of playing.
 */
#include "platform/audio/AudioClip.h"

#include <nlohmann/json.hpp>

#include "platform/audio/AudioSystem.h"

namespace Tolva::Platform {
namespace {

/// The length in seconds of each clip, by its path below the folder.
class AudioIndex : public Asset {
public:
    static std::shared_ptr<AudioIndex> Load(Assets& assets, const std::string& path) {
        auto index = std::make_shared<AudioIndex>();
        index->lengths = assets.ReadJson(path + ".json");
        // Returned even when the file is missing: only non-null assets are cached, so null would
        // repeat the lookup for every clip.
        return index;
    }

    /// Null when the content has no sound.
    std::shared_ptr<Json> lengths;
};

} // namespace

std::shared_ptr<AudioClip> AudioClip::Load(Assets& assets, const std::string& path) {
    const std::string folder = std::string(Folder) + '/';
    if (!path.starts_with(folder)) return nullptr;
    const auto lengths = assets.Load<AudioIndex>(folder + "index")->lengths;
    if (!lengths) return nullptr;
    // The index is keyed below the folder: "Audios/BGM/harbour" is found as "BGM/harbour".
    const auto length = lengths->find(path.substr(folder.size()));
    if (length == lengths->end()) return nullptr;
    const auto file = assets.Locate(path + ".ogg");
    if (!file || !length->is_number())
        throw ContentError(folder + "index.json: the entry of " + path + " is broken");

    auto clip = std::make_shared<AudioClip>();
    clip->length = length->get<float>();
    clip->file = *file;
    if (auto* audio = Runtime::Find<AudioSystem>()) audio->Expect(*clip);
    return clip;
}

} // namespace Tolva::Platform
