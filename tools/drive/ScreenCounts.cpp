#include "drive/ScreenCounts.h"

#include <nlohmann/json.hpp>

#include <string>

#include "platform/core/Format.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "presentation/hud/IngameItemSlot.h"
#include "presentation/hud/UIItems.h"
#include "ui/shop/CurrencyViews.h"

namespace Tolva::Drive {
namespace {

/// What a slot shows: the number in its count, or 0 while its plus button stands in for it.
int ShownCount(const IngameItemSlot& slot) {
    // As the slot's template names them.
    const auto* plus = slot.Object().Find("Plus");
    if (plus && plus->IsActiveInHierarchy()) return 0;
    const auto* count = slot.Object().FindComponent<Platform::Text>("Amount/Count");
    return count ? Platform::ParseInt(count->text).value_or(0) : 0;
}

} // namespace

ScreenCounts ScreenCounts::Read() {
    ScreenCounts counts;
    Platform::SceneObject& root = Platform::TheScene().Root();
    // Drawn in the order of the tree, so the last one found is in front.
    for (const JewelView* view : root.GetComponentsInChildren<JewelView>()) {
        if (!view->isInitialize) continue;
        counts.jewels = view->ShownBalance();
        counts.isCounting = view->IsCounting();
    }
    if (const UIItems* bar = Platform::TheScene().FindComponent<UIItems>()) {
        auto& items = counts.items.emplace();
        for (const IngameItemSlot* slot : bar->Object().GetComponentsInChildren<IngameItemSlot>()) {
            items[static_cast<int>(slot->ItemType)] = ShownCount(*slot);
        }
    }
    return counts;
}

Platform::Json ScreenCounts::ToJson() const {
    Platform::Json shown = Platform::Json::object();
    if (jewels) shown["jewels"] = *jewels;
    if (items) {
        Platform::Json& bar = shown["items"] = Platform::Json::object();
        for (const auto& [item, count] : *items) bar[std::to_string(item)] = count;
    }
    return shown;
}

} // namespace Tolva::Drive
