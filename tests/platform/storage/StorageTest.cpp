/*
 * Checks that saved preferences survive failed writes, damaged files and a second opener, and
 * tests the device id, Base64 and AES helpers. FailingFiles logs each file operation and can fail
 * one chosen by number. StateOnDisk opens a copy of the folder to see what a restart would find.
 * Together they let a test stop a commit at each of its steps and compare the state on disk before
 * and after the retry.
 */
#include <gtest/gtest.h>

#include "common/ErrorWatch.h"
#include "common/TempFolder.h"
#include "platform/core/Files.h"
#include "platform/standin/DeviceId.h"
#include "platform/storage/Aes.h"
#include "platform/storage/Base64.h"
#include "platform/storage/Preferences.h"

namespace Tolva::Platform {
namespace {

namespace fs = std::filesystem;

/// Fails the changing operation with the number `failAt`. A failed write leaves half its bytes behind.
class FailingFiles : public FileSystem {
public:
    std::error_code Write(const fs::path& file, std::string_view contents) override {
        if (!Fails("write")) return FileSystem::Write(file, contents);
        // Leaves a cut-off file, as a disk that fills up during a write would. A real error from
        // this write takes precedence over the simulated one.
        const std::error_code halfWritten = FileSystem::Write(file, contents.substr(0, contents.size() / 2));
        return halfWritten ? halfWritten : DiskFull();
    }
    std::error_code Sync(const fs::path& path) override {
        // Files and folders are synced through the same call, so the log gives them different
        // names.
        return Fails(fs::is_directory(path) ? "sync folder" : "sync") ? DiskFull() : FileSystem::Sync(path);
    }
    std::error_code Rename(const fs::path& from, const fs::path& to) override {
        return Fails("rename") ? DiskFull() : FileSystem::Rename(from, to);
    }

    size_t failAt = 0; ///< Counted from 1.
    std::vector<std::string> operations;

private:
    static std::error_code DiskFull() { return std::make_error_code(std::errc::no_space_on_device); }

    bool Fails(const char* operation) {
        operations.emplace_back(operation);
        // The operation is logged before the comparison, so the first one has number 1 and a
        // failAt of 0 never matches. Just one operation fails, and a retry goes through.
        return operations.size() == failAt;
    }
};

void Store(Preferences& store, const std::string& state) {
    // Both keys get the same value, so a state that was only partly saved shows up as a difference
    // between them.
    store.SetString("first", state);
    store.SetString("second", state);
    store.Save();
}

/// What a start after a crash at this moment would read.
std::string StateOnDisk(const TempFolder& folder) {
    // Works on a copy because the folder itself is still held by the test's own Preferences, and a
    // second one would be refused.
    const TempFolder copy;
    fs::copy(folder.Path(), copy.Path());
    const Preferences store(copy.Path());
    // A damaged file would have been moved to this name, so its absence shows that the saved one
    // could be read.
    EXPECT_FALSE(fs::exists(copy.Path() / "preferences.json.unreadable-1"));
    EXPECT_EQ(store.GetString("first"), store.GetString("second"));
    return store.GetString("first", "nothing");
}

TEST(Preferences, KeepsWhatWasSavedAndOnlyThat) {
    const TempFolder folder;
    const fs::path data = folder.Path() / "not/yet/there";
    {
        // The inner scope ends this store and frees the folder for the one opened below.
        Preferences store(data);
        store.SetString("text", "\"Tolva\"\n\xed\x95\x9c");
        store.SetInt("number", -7);
        store.Save();
        store.Flush();
        // Set after the last Save, so neither the Flush below nor the end of the store may write
        // it.
        store.SetInt("unsaved", 1);
        store.Flush();
    }
    const Preferences store(data);
    EXPECT_EQ(store.GetString("text"), "\"Tolva\"\n\xed\x95\x9c");
    EXPECT_EQ(store.GetInt("number"), -7);
    // A value of another type counts as absent and gives the fallback.
    EXPECT_EQ(store.GetInt("text", 3), 3);
    EXPECT_FALSE(store.HasKey("unsaved"));
}

TEST(Preferences, ManySavesInAFrameAreOneDurableCommit) {
    const TempFolder folder;
    FailingFiles files;
    Preferences store(folder.Path(), "preferences", files);
    Store(store, "one");
    Store(store, "two");
    store.Flush();
    store.Flush();
    // The contents are synced before the rename, so the real name never refers to data that is not
    // yet on disk. Syncing the folder then makes the rename itself last. The second Flush finds
    // nothing to do.
    EXPECT_EQ(files.operations, (std::vector<std::string>{"write", "sync", "rename", "sync folder"}));
}

TEST(Preferences, AFailedCommitLeavesTheOldOrTheNewStateAndIsRetried) {
    constexpr size_t FolderSync = 4;
    for (const std::string before : {"nothing", "old"}) {
        for (size_t step = 1; step <= FolderSync; ++step) {
            SCOPED_TRACE(before + ", step " + std::to_string(step));
            const TempFolder folder;
            FailingFiles files;
            Preferences store(folder.Path(), "preferences", files);
            if (before == "old") Store(store, before);
            ASSERT_TRUE(store.Commit());

            // Counts on from the operations already done. With "old" saved these are 4, so step 1
            // sets failAt to 5, the next write.
            files.failAt = files.operations.size() + step;
            Store(store, "new");
            EXPECT_FALSE(store.Commit());
            EXPECT_EQ(Testing::TakeErrors("cannot save"), 1);
            // Up to the rename the previous file stays in place. When only the folder sync fails,
            // the new file already has the real name, so it is read even though Commit returned
            // false.
            EXPECT_EQ(StateOnDisk(folder), step == FolderSync ? "new" : before);

            // The failed changes are still pending, so the retry needs no further Save.
            EXPECT_TRUE(store.Commit());
            EXPECT_EQ(StateOnDisk(folder), "new");
        }
    }
}

TEST(Preferences, AnUnreadableFileIsSetAsideAndNeverOverwritten) {
    const TempFolder folder;
    int number = 0;
    // Some of these are not complete JSON. The others parse but hold what the store does not
    // accept: an array at the top, a fraction, and 2^32, which is too large for a 32-bit integer.
    for (const char* damaged :
         {"", R"({"first":"cut)", "[]", R"({"first":1.5})", R"({"first":4294967296})"}) {
        folder.Write("preferences.json", damaged);
        FailingFiles files;
        files.failAt = number % 2; // every other time, the first attempt to move it away fails
        Preferences store(folder.Path(), "preferences", files);
        EXPECT_FALSE(store.HasKey("first"));
        Store(store, "new");
        EXPECT_TRUE(store.Commit());
        // The folder is the same in every round, so the set-aside files count up from 1 to 5, and
        // each must keep its damaged contents unchanged.
        EXPECT_EQ(ReadFile(folder.Path() / ("preferences.json.unreadable-" + std::to_string(++number))),
                  damaged);
    }
}

TEST(Preferences, ASecondCopyIsRefusedUntilTheFirstHasEnded) {
    const TempFolder folder;
    {
        // The claim on the folder lasts as long as this object, so the same call succeeds after
        // the scope.
        const Preferences first(folder.Path());
        EXPECT_THROW(Preferences{folder.Path()}, std::runtime_error);
    }
    EXPECT_NO_THROW(Preferences{folder.Path()});
}

TEST(DeviceId, StaysWithItsFolderAndDiffersBetweenFolders) {
    const TempFolder mine;
    const TempFolder yours;
    const std::string id = LoadDeviceId(mine.Path());
    // The first call stored the id in the folder, and this one must read it back.
    EXPECT_EQ(LoadDeviceId(mine.Path()), id);
    EXPECT_NE(LoadDeviceId(yours.Path()), id);
}

TEST(Base64, RoundTripsEveryPaddingAndRefusesAnythingLoose) {
    // The pairs cover two, one and no padding characters. The last gives its length because it
    // starts with a zero byte, which would otherwise end the string.
    const std::pair<std::string, std::string> pairs[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\0\xfb\xff", 3}, "APv/"}};
    for (const auto& [bytes, text] : pairs) {
        EXPECT_EQ(Base64Encode(bytes), text);
        EXPECT_EQ(Base64Decode(text), bytes);
    }
    // Refused are missing padding, a group of one character, padding alone or in the middle, white
    // space, and the "-" and "_" of the URL alphabet.
    for (const char* text : {"Zg", "Zm9vY", "Z===", "====", "Zg==Zg==", "Zm9\n", "Zm 9", "AP-_"}) {
        EXPECT_EQ(Base64Decode(text), std::nullopt) << text;
    }
}

TEST(Aes, MatchesAnIndependentImplementationAndChecksThePadding) {
    const std::string key = "0123456789abcdef0123456789ABCDEF";
    // Padding is added even to a text that fills its blocks: an empty one becomes 16 bytes, and
    // one of 16 bytes becomes 32.
    const std::pair<std::string, std::string> pairs[] = {
        {"", "7SJUzum7NuGRIaTrlarSaw=="},
        {"sixteen bytes ok", "PP93AO2Ilc8JsHbOziaeW+0iVM7puzbhkSGk65Wq0ms="}};
    for (const auto& [plain, text] : pairs) {
        EXPECT_EQ(Base64Encode(Aes256EcbEncrypt(key, plain)), text);
        EXPECT_EQ(Aes256EcbDecrypt(key, *Base64Decode(text)), plain);
    }

    // Without its own padding block, the end of the text is taken for padding.
    for (const char* block : {"sixteen bytes ok", "fourteen bytes\x01\x02"}) {
        EXPECT_EQ(Aes256EcbDecrypt(key, Aes256EcbEncrypt(key, block).substr(0, 16)), std::nullopt);
    }
    EXPECT_EQ(Aes256EcbDecrypt(key, "not a block"), std::nullopt);
    // A key of the wrong length is an error of the caller and throws, while text that cannot be
    // decrypted gives an empty result.
    EXPECT_THROW(Aes256EcbEncrypt("short", ""), std::invalid_argument);
}

} // namespace
} // namespace Tolva::Platform
