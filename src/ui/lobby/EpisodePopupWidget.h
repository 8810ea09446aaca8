#pragma once

#include "data/tables/TableRows.h"
#include "framework/widget/WidgetBase.h"

namespace Tolva {

class LocalizationText;

/// A stage's intro: its name and a few lines fade in and out, then the lobby's dialogue takes over.
/// There is nothing to press.
class EpisodePopupWidget final : public WidgetBase {
public:
    void SetStageInfo(const StageInfo& stageInfo);

protected:
    void OnEnter() override;
    void ShowWidget() override;

private:
    Routine AutoCloseCoroutine();

    Ref<LocalizationText> _txtTitle;
    Ref<LocalizationText> _txtDesc;
};

} // namespace Tolva
