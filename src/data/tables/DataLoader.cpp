/*
 * Turns JSON text assets into typed records. The VisitFields overloads tie each record's fields to
 * their JSON keys, and JsonRecord::Parse walks them to fill a record, going down into nested rows
 * and lists. Game tables, the language file and the sound table all pass through Load, which
 * differs only in the record type and the folder put before the name. Levels take a separate path
 * with their own reader.
 */
#include "data/tables/DataLoader.h"

#include "board/level/LevelFile.h"
#include "data/JsonRecord.h"
#include "framework/Global.h"
#include "framework/resource/ResourceManager.h"
#include "framework/util/EngineAssist.h"
#include "framework/util/TypeAsist.h"
#include "platform/assets/Assets.h"
#include "platform/core/Log.h"

namespace Tolva::TableData {

// JsonRecord finds these overloads by argument-dependent lookup, so they have to stand in the
// namespace of the row types. The strings are the keys in the files: renaming one here makes the
// field keep its default without an error, because an absent key is not a mismatch.
static void VisitFields(CommonData& row, auto visit) {
    visit("id", row.id);
    visit("value", row.value);
}

static void VisitFields(stStageScript& row, auto visit) {
    visit("scriptKeys", row.scriptKeys);
}

static void VisitFields(StageInfo& row, auto visit) {
    visit("id", row.id);
    visit("startLevel", row.startLevel);
    visit("endLevel", row.endLevel);
    visit("isExistStageEvent", row.isExistStageEvent);
    visit("stageBGM", row.stageBGM);
    visit("list", row.list);
}

static void VisitFields(Item& row, auto visit) {
    visit("id", row.id);
    visit("type", row.type);
    visit("unlockLevel", row.unlockLevel);
    visit("maxValue", row.maxValue);
}

static void VisitFields(AdsItem& row, auto visit) {
    visit("id", row.id);
    visit("adsType", row.adsType);
    visit("refType", row.refType);
    visit("refId", row.refId);
    visit("refCount", row.refCount);
}

static void VisitFields(JewelGoods& row, auto visit) {
    visit("id", row.id);
    visit("refType", row.refType);
    visit("refId", row.refId);
    visit("refCount", row.refCount);
    visit("jewelPrice", row.jewelPrice);
}

static void VisitFields(RewardItem& row, auto visit) {
    visit("itemId", row.itemId);
    visit("itemCount", row.itemCount);
    visit("itemRate", row.itemRate);
    visit("isFixed", row.isFixed);
}

static void VisitFields(Package& row, auto visit) {
    visit("id", row.id);
    visit("rewardCount", row.rewardCount);
    visit("list", row.list);
}

static void VisitFields(IAP& row, auto visit) {
    visit("id", row.id);
    visit("productId", row.productId);
    visit("aosPrice", row.aosPrice);
    visit("iosPrice", row.iosPrice);
}

static void VisitFields(IAPGoods& row, auto visit) {
    visit("id", row.id);
    visit("productGrade", row.productGrade);
    visit("sorting", row.sorting);
    visit("refType", row.refType);
    visit("valueMark", row.valueMark);
    visit("refId", row.refId);
    visit("refCount", row.refCount);
    visit("iapId", row.iapId);
    visit("productName", row.productName);
}

// One overload covers the game tables, since they differ only in their row type. A file without
// "data" still loads, with no rows.
template <class Row>
static void VisitFields(RowsSerializable<Row>& file, auto visit) {
    visit("data", file.data);
}

static void VisitFields(LocalizationInfo& entry, auto visit) {
    visit("Key", entry.Key);
    visit("Value", entry.Value);
}

static void VisitFields(LocalizationDataSerializable& file, auto visit) {
    using enum eLocalizationType;
    // Only the languages listed here are read, so a new enumerator has to be added to this list
    // too. Indexing the map creates an entry for each of them, and one that the file lacks is left
    // with an empty list.
    for (const auto language : {EN, KR, FR, ES, DE, PT, JP})
        visit(TypeAsist::ToName(language), file.languages[language]);
}

static void VisitFields(SoundDataSerializable& file, auto visit) {
    visit("BGM", file.BGM);
    visit("SfxIngame", file.SfxIngame);
    visit("SfxUI", file.SfxUI);
    visit("SfxLobby", file.SfxLobby);
}

namespace DataLoader {

namespace {

constexpr std::string_view GameDataPath = "Game/";
constexpr std::string_view LocalizationDataPath = "Localization/";
constexpr std::string_view SoundDataPath = "Sound/";

template <class T>
std::unique_ptr<T> Load(const std::string& name) {
    const auto unit = Global::ResourceMgr().CreateTextAssetResource(name, ePath::TextAsset);
    // A missing asset returns null without a log line from here, unlike one that fails to parse.
    if (!unit) return nullptr;
    Platform::Result<T> record = JsonRecord::Parse<T>(unit->TexObject()->text);
    if (!record) {
        // The error carries the path of keys to the bad value: text in place of a number in the
        // third row's refCount gives "unexpected value at /data/2/refCount".
        Platform::Log::Error("{0}.json: {1}", unit->Assetpath(), record.Error());
        return nullptr;
    }
    return std::make_unique<T>(std::move(*record));
}

} // namespace

std::string GetGameDataPath(std::string_view fileName) {
    return EngineAssist::CombinePath(GameDataPath, fileName);
}

std::string GetLocalizationDataPath(std::string_view fileName) {
    return EngineAssist::CombinePath(LocalizationDataPath, fileName);
}

std::string GetSoundDataPath(std::string_view fileName) {
    return EngineAssist::CombinePath(SoundDataPath, fileName);
}

template <class Row>
std::unique_ptr<RowsSerializable<Row>> LoadGameData(std::string_view fileName) {
    return Load<RowsSerializable<Row>>(GetGameDataPath(fileName));
}

// The template's body is visible only in this file, so other files can link just to the row types
// instantiated here. A new table needs its line here and a VisitFields overload for its row;
// without the line, its callers fail to link.
template std::unique_ptr<CommonSerializable> LoadGameData<CommonData>(std::string_view);
template std::unique_ptr<StageSerializable> LoadGameData<StageInfo>(std::string_view);
template std::unique_ptr<ItemDataSerializable> LoadGameData<Item>(std::string_view);
template std::unique_ptr<AdsSerializable> LoadGameData<AdsItem>(std::string_view);
template std::unique_ptr<JewelBuySerializable> LoadGameData<JewelGoods>(std::string_view);
template std::unique_ptr<PackageSerializable> LoadGameData<Package>(std::string_view);
template std::unique_ptr<IAPSerializable> LoadGameData<IAP>(std::string_view);
template std::unique_ptr<IAPBuySerializable> LoadGameData<IAPGoods>(std::string_view);

std::unique_ptr<LocalizationDataSerializable> LoadLocalizationData(std::string_view fileName) {
    return Load<LocalizationDataSerializable>(GetLocalizationDataPath(fileName));
}

std::unique_ptr<SoundDataSerializable> LoadSoundData(std::string_view fileName) {
    return Load<SoundDataSerializable>(GetSoundDataPath(fileName));
}

std::optional<PacketGameInfo> LoadLevelData(std::string_view fileName) {
    const auto unit = Global::ResourceMgr().CreateTextAssetResource(fileName, ePath::LevelDatas);
    if (!unit) return std::nullopt;
    // The log line below prints nothing but the reader's error, so the path is handed over here
    // for the reader to name the file.
    LevelFileResult result = ReadLevelFile(unit->TexObject()->text, unit->Assetpath() + ".json");
    if (!result.level) Platform::Log::Error("{0}", result.error);
    // A rejected level leaves the optional empty, so this one return serves both outcomes. The
    // move is spelled out because a member of a local is not moved implicitly, and the whole level
    // would be copied.
    return std::move(result.level);
}

} // namespace DataLoader
} // namespace Tolva::TableData
