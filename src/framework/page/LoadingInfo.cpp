/*
 * Formats a transition as one line of text, which leaves out IsAsync and the completion callback.
 */
#include "framework/page/LoadingInfo.h"

#include "framework/util/StringUtil.h"

namespace Tolva::Page {

std::string LoadingInfo::ToString() const {
    return StringUtil::Format(
        "PageName : {0}, SceneName : {1}, FadeInDuration : {2}, FadeOutDuration : {3}, "
        "IsShowLoadingWidget : {4}",
        PageName, SceneName, FadeInDuration, FadeOutDuration, IsShowLoadingWidget);
}

} // namespace Tolva::Page
