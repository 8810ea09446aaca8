#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/Assets.h"

namespace Tolva::Platform {

/// A sound or a piece of music. Loading one reads only its entry in "Audios/index.json".
class AudioClip : public Asset {
public:
    static constexpr std::string_view Folder = "Audios";
    static std::shared_ptr<AudioClip> Load(Assets& assets, const std::string& path);

    float length = 0; ///< seconds
    std::filesystem::path file;
};

} // namespace Tolva::Platform
