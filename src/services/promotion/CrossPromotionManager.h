#pragma once

#include <string>

#include "framework/ManagerBase.h"

namespace Tolva::Manager {

class CrossPromotionManagerSetting : public ManagerSettingBase {};

/// The counters and links for pointing the player to the maker's other games.
class CrossPromotionManager final : public GlobalManagerBase<CrossPromotionManagerSetting> {
public:
    enum class ePromotionType {
        PROMOTION_QUILLON,
        PROMOTION_MARROWIN,
        PROMOTION_QUILLON_ICON,
        PROMOTION_QUILLON_BANNER,
        PROMOTION_TYPE_MAX,
    };

    void AddPlayCount() { ++_playCount; }
    /// Whether a promotion is due: before the first level and after every fifth.
    bool ShowCrossPromotionGameAfter() const { return _playCount % LevelsPerPromotion == 0; }
    /// The kind that `GetShowType` will give next.
    ePromotionType GetNextShowType() const;
    /// Moves the rotation on and gives its kind.
    ePromotionType GetShowType();
    /// Empty for a kind without a link.
    static std::string GetPromotionUrl(ePromotionType type);
    std::string ToString() const { return Name(); }

private:
    static constexpr int LevelsPerPromotion = 5;

    int _playCount = 0;
    int _showCount = 0;
};

} // namespace Tolva::Manager
