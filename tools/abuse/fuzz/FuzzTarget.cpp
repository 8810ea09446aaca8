/*
 * Maps a target's name to the function that builds it; the match is exact and case-sensitive.
 */
#include "abuse/fuzz/FuzzTarget.h"

namespace Tolva::Abuse {

std::unique_ptr<FuzzTarget> FuzzTarget::Make(std::string_view name) {
    if (name == "level") return MakeLevelTarget();
    if (name == "save") return MakeSaveTarget();
    if (name == "reply") return MakeReplyTarget();
    return nullptr;
}

} // namespace Tolva::Abuse
