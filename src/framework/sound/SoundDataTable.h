#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/tables/GameData.h"
#include "framework/sound/SoundTypes.h"

namespace Tolva {

/// The clip names of each sound group, in the order in which keys are matched against them.
class SoundDataTable final : public IGameData {
public:
    bool Create(std::unique_ptr<ISerializableData> data) override;
    void Clear() override { _datas.clear(); }

    /// Null for a group without clips.
    const std::vector<std::string>* GetClipDataOrNull(eSoundType type) const;

private:
    std::map<eSoundType, std::vector<std::string>> _datas;
};

} // namespace Tolva
