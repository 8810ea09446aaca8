#pragma once

#include "data/tables/TableRows.h"
#include "ui/ClosablePopupWidget.h"

namespace Tolva {

class IAPItem;
class IAPPack;

/// Shows the offer that was just bought. The goods are granted already; claiming only closes it.
class EffShopClamWidget final : public ClosablePopupWidget {
public:
    void SetInfo(const IAPGoods& offer);
    /// The player sees what was bought before anything else takes the screen.
    eWidgetHold Holds() const override { return eWidgetHold::GRANT; }

protected:
    void Load(const Fields& fields) override;

private:
    Ref<IAPItem> _iapItem;
    Ref<IAPPack> _iapPack;
};

} // namespace Tolva
