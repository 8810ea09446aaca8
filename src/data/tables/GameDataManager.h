#pragma once

#include <chrono>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/GameData.h"
#include "framework/ManagerBase.h"

namespace Tolva::Manager {

class GameDataManagerSetting : public ManagerSettingBase {};

/// Loads the game tables at start-up and answers every question about them. Rows keep their addresses for
/// the run. A table whose file is missing or broken is absent.
class GameDataManager final : public GlobalManagerBase<GameDataManagerSetting> {
public:
    static constexpr std::string_view STAGE_PREFAB_FORMAT = "Stage/Stage_{0}";

    void OnAppStart(ManagerSettingBase* managerSetting) override;
    void OnAppEnd() override;

    // The common table. A missing row reads 0; the built-in values serve only when the table is absent.
    int MAX_LIFE() const { return _common.maxLife; }
    std::chrono::minutes LIFE_CHARGE_TIME() const { return std::chrono::minutes(_common.lifeChargeMinutes); }
    /// The level whose first clear asks for a review.
    int REVIEW_LEVEL() const { return _common.reviewLevel; }
    /// Jewels for a clear, before the moves left are added.
    int GAME_CLEAR_REWARD() const { return _common.clearReward; }
    /// From this account level on, every `INTERSTITIAL_COUNT`-th request shows an interstitial.
    int INTERSTITIAL_LEVEL() const { return _common.interstitialLevel; }
    int INTERSTITIAL_COUNT() const { return _common.interstitialCount; }
    int MAX_LEVEL() const { return _common.maxLevel; }
    /// The highest stage that has a lobby background.
    int MAX_STAGE_PREFAB_IDX() const { return _common.maxStagePrefabIdx; }
    bool IS_ALL_CLEAR_LEVEL() const;

    /// The id of the level's stage; 1 for a level in none.
    int GetStageIdxByLevel(int curLevel) const;
    const StageInfo* GetStageByLevelOrNull(int level) const;
    /// The stage of the account level.
    const StageInfo* GetCurrentStageOrNull() const;
    /// Records the current stage as entered, and gives it when its story is to play now; else null.
    const StageInfo* IsEnterStage() const;
    /// Whether `clearLevel` ends its stage and the next stage opens with a story.
    bool IsExistStageEvent(int clearLevel) const;
    static std::string GetLobbyStagePrefabName(int stageIdx);

    /// These two give an empty row for an unknown id.
    Item GetItemData(int itemId) const;
    IAP GetIAPProductOrNull(int iapTableId) const;

    // The tables' own lists, or null for an absent table.
    std::vector<Item>* GetItemListOrNull() const { return Rows<Item>(); }
    std::vector<IAP>* GetIAPListOrNull() const { return Rows<IAP>(); }
    std::vector<IAPGoods>* GetIAPGoodsListOrNull() const { return Rows<IAPGoods>(); }
    std::vector<AdsItem>* GetAdsRewardListOrNull() const { return Rows<AdsItem>(); }
    std::vector<JewelGoods>* GetJewelBuyListOrNull() const { return Rows<JewelGoods>(); }
    std::vector<Package>* GetPackageListOrNull() const { return Rows<Package>(); }

    /// The first row that `matches`; null when there is none or the table is absent.
    template <class Row, class Predicate>
    const Row* FindRow(Predicate matches) const {
        const std::vector<Row>* rows = Rows<Row>();
        if (!rows) return nullptr;
        for (const Row& row : *rows) {
            if (matches(row)) return &row;
        }
        return nullptr;
    }

    /// The record of the table that is a `T`, or null.
    template <class T>
    T* TryGetGameData() const {
        for (const TableData::GameDataTable& table : _tables) {
            if (auto* record = dynamic_cast<T*>(table.GameData())) return record;
        }
        return nullptr;
    }
    /// The tables that loaded, in order.
    const std::deque<TableData::GameDataTable>& GameDataTables() const { return _tables; }

private:
    struct Common {
        int maxLife = 5;
        int lifeChargeMinutes = 30;
        int reviewLevel = 11;
        int clearReward = 10;
        int interstitialLevel = 13;
        int interstitialCount = 5;
        int maxLevel = 490;
        int maxStagePrefabIdx = 500;
    };

    template <class Row>
    std::vector<Row>* Rows() const {
        auto* table = TryGetGameData<TableData::RowsSerializable<Row>>();
        return table ? &table->data : nullptr;
    }
    template <class Row>
    void LoadTable(std::string_view fileName);
    void ReadCommon();

    std::deque<TableData::GameDataTable> _tables;
    Common _common;
};

} // namespace Tolva::Manager
