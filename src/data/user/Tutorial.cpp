/*
 * Keeps the shown levels as one comma-separated text, split anew for each query.
 */
#include "data/user/Tutorial.h"

#include <algorithm>

#include "framework/util/StringUtil.h"

namespace Tolva {

Tutorial::Tutorial() : UserRecord(eDataKeyType::TUTORIAL) {
    GetData();
}

bool Tutorial::IsExistTutorial(int level) const {
    const std::vector<std::string> levels = StringUtil::Split(Data().tutorialData, ",");
    // Compares whole parts, so level 1 is not found in "11,12".
    return std::ranges::find(levels, std::to_string(level)) != levels.end();
}

void Tutorial::AddTutorialData(int level) {
    if (IsExistTutorial(level)) return;
    std::string& levels = Change().tutorialData;
    // Commas stand only between levels: "5", then "5,6".
    if (!levels.empty()) levels += ',';
    levels += std::to_string(level);
    SaveImmediately();
}

} // namespace Tolva
