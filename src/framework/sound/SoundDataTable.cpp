/*
 * Takes over the clip lists of a loaded sound table, filed by sound group, and lends them out by
 * pointer.
 */
#include "framework/sound/SoundDataTable.h"

namespace Tolva {

bool SoundDataTable::Create(std::unique_ptr<ISerializableData> data) {
    auto* file = dynamic_cast<TableData::SoundDataSerializable*>(data.get());
    // Null data or a table of another type ends here, before the lists already held are touched.
    if (!file) return false;
    _datas = {
        {eSoundType::BGM, std::move(file->BGM)},
        {eSoundType::SFX_INGAME, std::move(file->SfxIngame)},
        {eSoundType::SFX_UI, std::move(file->SfxUI)},
        {eSoundType::SFX_LOBBY, std::move(file->SfxLobby)},
    };
    return true;
}

const std::vector<std::string>* SoundDataTable::GetClipDataOrNull(eSoundType type) const {
    const auto found = _datas.find(type);
    return found == _datas.end() || found->second.empty() ? nullptr : &found->second;
}

} // namespace Tolva
