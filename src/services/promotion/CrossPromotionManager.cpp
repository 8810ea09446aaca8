/*
 * Rotates through the promotion kinds and looks up a kind's link in the build settings.
 */
#include "services/promotion/CrossPromotionManager.h"

#include "services/settings/BuildInfoSettings.h"

namespace Tolva::Manager {
namespace {

constexpr int KindCount = static_cast<int>(CrossPromotionManager::ePromotionType::PROMOTION_TYPE_MAX);

} // namespace

CrossPromotionManager::ePromotionType CrossPromotionManager::GetNextShowType() const {
    // The count starts at 0, so the first kind given is 1, `PROMOTION_MARROWIN`;
    // `PROMOTION_QUILLON` comes fourth, as (3 + 1) % 4 is 0.
    return static_cast<ePromotionType>((_showCount + 1) % KindCount);
}

CrossPromotionManager::ePromotionType CrossPromotionManager::GetShowType() {
    const ePromotionType type = GetNextShowType();
    ++_showCount;
    return type;
}

std::string CrossPromotionManager::GetPromotionUrl(ePromotionType type) {
    const auto& links = BuildInfoSettings::Instance().PromotionLinks;
    const auto index = static_cast<size_t>(type);
    // The list may hold fewer links than there are kinds.
    return index < KindCount && index < links.size() ? links[index] : std::string();
}

} // namespace Tolva::Manager
