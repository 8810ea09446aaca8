/*
 * Keeps the entered stages as the saved text and as a set that is parsed from it at construction.
 */
#include "data/user/Episode.h"

#include "framework/util/StringUtil.h"

namespace Tolva {

Episode::Episode() : UserRecord(eDataKeyType::EPISODE) {
    GetData();
    ParseLowData();
}

void Episode::ParseLowData() {
    for (const std::string& part : StringUtil::Split(Data().lowData, ":")) {
        if (const std::optional<int> stage = Platform::ParseInt(part)) _enterEpisodes.insert(*stage);
    }
}

bool Episode::IsEnterEpisode(int stageIdx) {
    // The insert is test and record in one; a known stage causes no write.
    if (!_enterEpisodes.insert(stageIdx).second) return false;
    // Entering stage 3 turns "1:2:" into "1:2:3:".
    Change().lowData += StringUtil::Format("{0}:", stageIdx);
    SaveImmediately();
    return true;
}

} // namespace Tolva
