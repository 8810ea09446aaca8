/*
 * Loads the game tables at app start and answers questions about stages, items and products by
 * searching their rows. The single values of the common table are copied into _common once, after
 * loading. Questions about the current stage combine the stage rows with the level held by the
 * user manager.
 */
#include "data/tables/GameDataManager.h"

#include "data/tables/DataLoader.h"
#include "data/user/UserManager.h"
#include "framework/Global.h"
#include "framework/util/StringUtil.h"

namespace Tolva::Manager {

using TableData::CommonData;

template <class Row>
void GameDataManager::LoadTable(std::string_view fileName) {
    // A file that gives no record adds no table, and the remaining ones still load.
    if (auto record = DataLoader::LoadGameData<Row>(fileName))
        _tables.emplace_back().Create(std::move(record));
}

void GameDataManager::OnAppStart(ManagerSettingBase* managerSetting) {
    GlobalManagerBase::OnAppStart(managerSetting);
    LoadTable<CommonData>("common");
    LoadTable<StageInfo>("stages");
    LoadTable<Item>("items");
    LoadTable<AdsItem>("adsRewards");
    LoadTable<JewelGoods>("jewelBuyDatas");
    LoadTable<Package>("packages");
    LoadTable<IAP>("iaps");
    LoadTable<IAPGoods>("iapBuyDatas");
    // Has to follow the loading of "common", whose rows it reads.
    ReadCommon();
}

void GameDataManager::OnAppEnd() {
    _tables.clear();
    GlobalManagerBase::OnAppEnd();
}

void GameDataManager::ReadCommon() {
    // Without the table _common keeps its initial values, whereas a single missing row below sets
    // its value to 0.
    if (!Rows<CommonData>()) return;
    const auto valueOf = [this](eCommonDataType id) {
        const auto* row = FindRow<CommonData>([&](const CommonData& data) { return data.id == id; });
        return row ? row->value : 0;
    };
    _common = {
        .maxLife = valueOf(eCommonDataType::MAX_LIFE),
        .lifeChargeMinutes = valueOf(eCommonDataType::LIFE_CHARGE_TIME),
        .reviewLevel = valueOf(eCommonDataType::REVIEW_LEVEL),
        .clearReward = valueOf(eCommonDataType::GAME_CLEAR_REWARD),
        .interstitialLevel = valueOf(eCommonDataType::INTERSTITIAL_LEVEL),
        .interstitialCount = valueOf(eCommonDataType::INTERSTITIAL_COUNT),
        .maxLevel = valueOf(eCommonDataType::MAX_LEVEL),
        .maxStagePrefabIdx = valueOf(eCommonDataType::MAX_STAGE_IDX),
    };
}

bool GameDataManager::IS_ALL_CLEAR_LEVEL() const {
    // The user's level has to pass the maximum: with a maximum of 100, level 100 gives false and
    // 101 true.
    return MAX_LEVEL() < Global::UserMgr().GetLevel();
}

int GameDataManager::GetStageIdxByLevel(int curLevel) const {
    const StageInfo* stage = GetStageByLevelOrNull(curLevel);
    // A level outside every stage counts as stage 1.
    return stage ? stage->id : 1;
}

const StageInfo* GameDataManager::GetStageByLevelOrNull(int level) const {
    return FindRow<StageInfo>(
        [&](const StageInfo& stage) { return stage.startLevel <= level && level <= stage.endLevel; });
}

const StageInfo* GameDataManager::GetCurrentStageOrNull() const {
    return GetStageByLevelOrNull(Global::UserMgr().GetLevel());
}

const StageInfo* GameDataManager::IsEnterStage() const {
    UserManager& user = Global::UserMgr();
    const StageInfo* stage = GetCurrentStageOrNull();
    if (!stage || !user.IsEnterEpisode(stage->id)) return nullptr;
    // The stage is given only on its first level and only if it has an event; on later levels the
    // result is null.
    return stage->isExistStageEvent && stage->startLevel == user.GetLevel() ? stage : nullptr;
}

// Looks ahead from a cleared level to the stage that follows. With stages 1 to 10 and 11 to 20,
// clearing 10 reads the second stage's flag, while clearing 9 is false at once. After the last
// stage there is no next one, which is false too.
bool GameDataManager::IsExistStageEvent(int clearLevel) const {
    const StageInfo* stage = GetStageByLevelOrNull(clearLevel);
    if (!stage || stage->endLevel != clearLevel) return false;
    const StageInfo* next = GetStageByLevelOrNull(clearLevel + 1);
    return next && next->isExistStageEvent;
}

std::string GameDataManager::GetLobbyStagePrefabName(int stageIdx) {
    return StringUtil::Format(STAGE_PREFAB_FORMAT, stageIdx);
}

Item GameDataManager::GetItemData(int itemId) const {
    const auto* row = FindRow<Item>([&](const Item& item) { return item.id == itemId; });
    // An unknown id gives a default-constructed Item, so the caller gets no separate sign of
    // failure.
    return row ? *row : Item{};
}

IAP GameDataManager::GetIAPProductOrNull(int iapTableId) const {
    const auto* row = FindRow<IAP>([&](const IAP& product) { return product.id == iapTableId; });
    // Here too an unknown id yields a default record, not a null.
    return row ? *row : IAP{};
}

} // namespace Tolva::Manager
