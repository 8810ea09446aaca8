// The input is the preference file, with one difference: an entry that is an object stands for a record, and
// is encrypted before the game sees it. No fuzzer would get through the cipher by itself.

#include <nlohmann/json.hpp>

#include "abuse/Fault.h"
#include "abuse/fuzz/FuzzTarget.h"
#include "abuse/fuzz/Stroll.h"
#include "common/TempFolder.h"
#include "data/user/SecurityAsist.h"
#include "data/user/StoredRecords.h"
#include "drive/Driver.h"
#include "platform/core/Files.h"
#include "platform/storage/Preferences.h"

namespace Tolva::Abuse {
namespace {

using Platform::Json;
using Platform::Preferences;

constexpr const char* FileName = "preferences.json";

void WriteSave(const TempFolder& saves, std::string_view input) {
    Platform::Result<Json> file = Platform::ParseJson(input);
    if (!file || !file->is_object()) {
        saves.Write(FileName, input);
        return;
    }
    for (Json& entry : *file) {
        if (entry.is_object()) entry = SecurityAsist::EncryptString(Platform::WriteJson(entry));
    }
    saves.Write(FileName, Platform::WriteJson(*file));
}

/// False when the record is refused. What is accepted must come back the same once it has been written.
template <class Stored>
bool ReadRecord(const Preferences& store, const std::string& key) {
    const std::optional<std::string> text = SecurityAsist::DecryptString(store.GetString(key));
    Stored record;
    if (!text || !StoredForm<Stored>::Read(*text, record)) return false;

    const std::string written = StoredForm<Stored>::Write(record);
    Stored again;
    if (!StoredForm<Stored>::Read(written, again) || StoredForm<Stored>::Write(again) != written) {
        throw Fault("the record " + key + " does not survive a save");
    }
    return true;
}

class SaveTarget final : public FuzzTarget {
public:
    /// A player with a level won, a life spent, and changes that wait for the server.
    SaveTarget() {
        Launch(std::make_unique<TempFolder>());
        for (const char* command : {"start", "net none", "play", "onward", "pause"})
            Demand(*_driver, command);
        Json file = *Platform::ParseJson(Platform::ReadFile(_saves->Path() / FileName).value());
        _samples.push_back(file.dump());
        for (const std::string key : {"ACCOUNT", "OPTION", "LIFE", "TUTORIAL", "EPISODE"}) {
            file[key] = Demand(*_driver, "record " + key)["record"];
        }
        _samples.push_back(file.dump());
        file["ACCOUNT"]["itemLogDatas"] =
            Json::parse(R"([{"itemId":205,"type":"buyItem","summary":"","cnt":4}])");
        file["ACCOUNT"]["jewelLogDatas"] =
            Json::parse(R"([{"type":"buyItem","summary":"","prev":800,"after":620}])");
        file["ACCOUNT"]["_level"] = 17;
        _samples.push_back(file.dump());
    }

    std::vector<std::string> Samples() override { return _samples; }

    bool Read(std::string_view input) override {
        const TempFolder saves;
        WriteSave(saves, input);
        const Preferences store(saves.Path());
        const std::array accepted{
            ReadRecord<StoredAccount>(store, "ACCOUNT"), ReadRecord<StoredOption>(store, "OPTION"),
            ReadRecord<StoredLife>(store, "LIFE"), ReadRecord<StoredTutorial>(store, "TUTORIAL"),
            ReadRecord<StoredEpisode>(store, "EPISODE")};
        return std::ranges::count(accepted, false) == 0;
    }

    void Play(std::string_view input) override {
        const ErrorTrap errors;
        auto saves = std::make_unique<TempFolder>();
        WriteSave(*saves, input);
        Launch(std::move(saves));
        Stroll(*_driver, input);
        errors.Check();
    }

private:
    void Launch(std::unique_ptr<TempFolder> saves) {
        _driver.reset();
        _saves = std::move(saves);
        _driver.emplace(Drive::DriverOptions{.game = {.dataFolder = _saves->Path()}});
    }

    std::unique_ptr<TempFolder> _saves;
    /// The last game played stays, since the cipher's key is one of its settings.
    std::optional<Drive::Driver> _driver;
    std::vector<std::string> _samples;
};

} // namespace

std::unique_ptr<FuzzTarget> MakeSaveTarget() {
    return std::make_unique<SaveTarget>();
}

} // namespace Tolva::Abuse
