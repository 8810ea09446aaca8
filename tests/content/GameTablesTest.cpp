/*
 * Checks the shipped game tables both as raw JSON and through the manager that the game reads them
 * with. The rules tie tables to one another and to other assets: stages to levels, prefabs and
 * music, items to goods, and offers to products and packages.
 */
#include <set>

#include "content/ShippedContent.h"
#include "data/ItemTypes.h"
#include "data/tables/GameDataManager.h"

namespace Tolva::Testing {
namespace {

class ContentTables : public ShippedContent {
protected:
    static Json Rows(const std::string& table) {
        return Document("ExcelTableDatas/Game/" + table).at("data");
    }
    static Manager::GameDataManager& Tables() { return Global::GameDataMgr(); }
};

/// Whether the player's records have a place for it; moves exist only inside a level.
bool CanBeOwned(int itemId) {
    const auto item = static_cast<eItemsType>(itemId);
    return item == eItemsType::JEWEL || item == eItemsType::LIFE || std::ranges::count(HeldItems, item) > 0;
}

TEST_F(ContentTables, AllLoadAndNoneRepeatsAnId) {
    // The number is fixed, so adding or dropping a table means changing it here too.
    EXPECT_EQ(Tables().GameDataTables().size(), 8U);
    for (const std::string& path : AssetsIn("ExcelTableDatas/Game")) {
        const Json table = Document(path);
        std::set<int> ids;
        // The insert reports false for an id that is already in the set, and the message then
        // shows the file and the row.
        for (const Json& row : table.at("data"))
            EXPECT_TRUE(ids.insert(row.at("id").get<int>()).second) << path << row;
    }
    // Ids run from 1 up to and including MAX_STAGE_IDX, and each needs a row with a value above
    // zero.
    for (int id = 1; id <= static_cast<int>(eCommonDataType::MAX_STAGE_IDX); ++id) {
        const auto isSet = [&](const auto& row) { return static_cast<int>(row.id) == id && row.value > 0; };
        EXPECT_TRUE(Tables().FindRow<TableData::CommonData>(isSet)) << "common row " << id;
    }
}

TEST_F(ContentTables, TheStagesCoverEveryLevelOnceAndHaveTheirPictureAndMusic) {
    const Names music = AssetsIn("Audios/BGM", ".ogg");
    const Json stages = Rows("stages");
    int nextLevel = 1;
    for (const Json& stage : stages) {
        SCOPED_TRACE(stage.at("id").dump());
        // If one stage ends at level 20, the next must start at 21, so gaps and overlaps both
        // fail. The expectation is taken anew from each row's endLevel, so one wrong start does
        // not make all later stages fail.
        EXPECT_EQ(stage.at("startLevel"), nextLevel);
        nextLevel = stage.at("endLevel").get<int>() + 1;
        EXPECT_PRED1(IsShipped, "Prefabs/" + Tables().GetLobbyStagePrefabName(stage.at("id")));
        // AssetsIn cuts off the extension, so stageBGM has to be the bare file name.
        EXPECT_EQ(std::ranges::count(music, "Audios/BGM/" + stage.at("stageBGM").get<std::string>()), 1);
        EXPECT_FALSE(stage.at("list").empty());
    }
    // nextLevel is one past the last level covered.
    EXPECT_EQ(nextLevel - 1, Tables().MAX_LEVEL());
    EXPECT_EQ(stages.back().at("id"), Tables().MAX_STAGE_PREFAB_IDX());
}

TEST_F(ContentTables, EveryItemUnlocksAndCanBeBought) {
    // Gives the id of the row that sells the item. It gives 0 if there is no such row, or if its
    // price or amount is not above zero.
    const auto goodsIdOf = [](eItemsType item) {
        const auto sellsIt = [&](const JewelGoods& row) { return row.refId == static_cast<int>(item); };
        const auto* goods = Tables().FindRow<JewelGoods>(sellsIt);
        return goods && goods->jewelPrice > 0 && goods->refCount > 0 ? goods->id : 0;
    };
    // The continue popup and the lives popup take these rows by id.
    EXPECT_EQ(goodsIdOf(eItemsType::MOVE), 1);
    EXPECT_EQ(goodsIdOf(eItemsType::LIFE), 10);
    for (const eItemsType item : HeldItems) {
        SCOPED_TRACE(static_cast<int>(item));
        EXPECT_NE(goodsIdOf(item), 0);
        const int unlockLevel = Tables().GetItemData(static_cast<int>(item)).unlockLevel;
        EXPECT_TRUE(unlockLevel >= 1 && unlockLevel <= Tables().MAX_LEVEL()) << unlockLevel;
    }
}

TEST_F(ContentTables, EveryOfferHasAProductOfItsOwnAndGoodsThatCanBeOwned) {
    std::set<std::string> products;
    for (const IAPGoods& offer : *Tables().GetIAPGoodsListOrNull()) {
        SCOPED_TRACE(offer.id);
        const IAP product = Tables().GetIAPProductOrNull(offer.iapId);
        EXPECT_TRUE(product.aosPrice > 0 && product.iosPrice > 0);
        // Two offers may not share a product id, even when they reach it through different iapId
        // values.
        EXPECT_TRUE(products.insert(product.productId).second);
        if (offer.refType == "item") {
            EXPECT_PRED1(CanBeOwned, offer.refId);
            // A single item needs no more checks; whatever gets past this point must be a package.
            continue;
        }
        EXPECT_EQ(offer.refType, "package");
        const auto* package =
            Tables().FindRow<Package>([&](const Package& row) { return row.id == offer.refId; });
        // The package is dereferenced below, so a missing one ends the test here and later offers
        // go unchecked.
        ASSERT_TRUE(package);
        // The count is stored beside the list and has to be kept in step with it by hand.
        EXPECT_EQ(package->rewardCount, std::ssize(package->list));
        for (const RewardItem& reward : package->list) EXPECT_PRED1(CanBeOwned, reward.itemId);
    }
}

} // namespace
} // namespace Tolva::Testing
