#pragma once

#include <string_view>
#include <vector>

#include "framework/widget/WidgetBase.h"

namespace Tolva {

/// The overlay that covers page transitions and network waits.
class LoadingPopupWidget final : public WidgetBase {
public:
    /// For a transition: the view depends on the page that is left.
    void SetLoadingType(std::string_view currentPageName, std::string_view nextPageName);
    /// For a wait: only `COMMON` has a view.
    void SetLoadingType(eLoadingType type);

protected:
    void OnEnter() override;

private:
    void HideAll() const;
    void ChangeRandomIngameView() const;

    Ref<SceneObject> _splashToTitle;
    Ref<SceneObject> _titleToLobby;
    Ref<SceneObject> _toIngame;
    Ref<SceneObject> _common;
    /// The tips of `_toIngame`.
    std::vector<Ref<SceneObject>> _ingameObj;
};

} // namespace Tolva
