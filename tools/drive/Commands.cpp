/*
 * Holds the table of the driver's commands and the reader for their arguments. Each entry pairs a
 * word with a function that takes the driver, the rest of the line as `Arguments`, and the JSON
 * answer to fill in. `Arguments` is used up from the front, so the order in which a function reads
 * is the syntax of its command. Bad input throws a `CommandError`. Some commands act through the
 * driver, while others change the platform's shared input, clock, device or runtime directly.
 */
#include "drive/Commands.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <filesystem>

#include "data/user/SecurityAsist.h"
#include "data/user/UserManager.h"
#include "drive/BoardCommands.h"
#include "drive/BoardReport.h"
#include "drive/Driver.h"
#include "drive/ScreenCommands.h"
#include "drive/ScreenCounts.h"
#include "framework/Global.h"
#include "platform/core/Format.h"
#include "platform/core/Runtime.h"
#include "platform/net/HttpClient.h"
#include "platform/render/SceneRenderer.h"
#include "platform/standin/StandInServer.h"
#include "platform/storage/Preferences.h"

namespace Tolva::Drive {

using Platform::Format;
using Platform::Json;
using Platform::Runtime;

namespace {

constexpr std::string_view Blanks = " \t\r";

void Frames(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const int count = arguments.Integer();
    if (count < 0) throw CommandError("the number of frames cannot be negative");
    driver.Frames(count);
}

void Until(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    // `OneOf` gives the place of the word in the list, so the numbers tested below follow the
    // order written here.
    const int kind = arguments.OneOf({"page", "widget", "engine"});
    const std::string_view name = arguments.Word();
    if (kind == 0) driver.UntilPage(name);
    if (kind == 1) driver.UntilWidget(name);
    if (kind == 2) BoardCommands::UntilEngine(driver, name);
}

void Buttons(Driver& driver, Arguments& /*arguments*/, Json& answer) {
    // The list is created before the loop, so the answer has an empty one when there are no
    // controls.
    Json& buttons = answer["buttons"] = Json::array();
    for (const Control& control : driver.Controls()) {
        buttons.push_back({{"widget", control.widget},
                           {"path", control.path},
                           {"text", control.text},
                           {"x", std::lround(control.point.x)},
                           {"y", std::lround(control.point.y)}});
    }
}

void Press(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const std::string_view widget = arguments.Word();
    // The widget is one word and the button is all that remains, so a button's name may contain
    // blanks. Reading the widget in its own statement fixes the order.
    driver.Press(widget, arguments.Rest());
}

void Touch(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    using enum Platform::TouchPhase;
    // The phases must stand in the same order as the words, since the index of one selects the
    // other: "move" is 1 and gives `Moved`.
    const auto phase = std::array{Began, Moved, Ended}[arguments.OneOf({"down", "move", "up"})];
    const int x = arguments.Integer();
    const int y = arguments.Integer();
    driver.Touch(phase, Platform::ToVec2({x, y}));
}

void Back(Driver& driver, Arguments& /*arguments*/, Json& /*answer*/) {
    driver.Back();
}

void Type(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    // Text is appended to what is already waiting, and the frame that follows gives the game a
    // chance to take it.
    Platform::TheInput().PendingKeys().typed += arguments.Rest();
    driver.Frames();
}

void Pause(Driver& /*driver*/, Arguments& /*arguments*/, Json& /*answer*/) {
    // Focus goes before the pause, and `Resume` undoes the two in reverse order.
    Runtime::Current().SetFocused(false);
    Runtime::Current().SetPaused(Platform::PauseReason::Background, true);
}

void Resume(Driver& /*driver*/, Arguments& /*arguments*/, Json& /*answer*/) {
    Runtime::Current().SetPaused(Platform::PauseReason::Background, false);
    Runtime::Current().SetFocused(true);
}

void Restart(Driver& driver, Arguments& /*arguments*/, Json& /*answer*/) {
    driver.Restart();
}

void Net(Driver& /*driver*/, Arguments& arguments, Json& /*answer*/) {
    using enum Platform::Reachability;
    Platform::TheDevice().reachability =
        std::array{NotReachable, Carrier, LocalNetwork}[arguments.OneOf({"none", "carrier", "lan"})];
}

void MoveClock(Driver& /*driver*/, Arguments& arguments, Json& /*answer*/) {
    // The shift is counted in seconds, so 3600 moves the clock by an hour.
    Platform::TheClock().ShiftUtc(std::chrono::seconds(arguments.Integer()));
}

void Disk(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const bool fails = arguments.OneOf({"fail", "work"}) == 0;
    // Tested before the path is built: with an empty folder name the obstacle would be created
    // relative to the current directory.
    if (driver.DataFolder().empty()) throw CommandError("the game keeps no data folder");
    SetSavesFailing(driver.DataFolder(), fails);
}

void Server(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const int what = arguments.OneOf({"hold", "expire", "refuse", "fail"});
    if (what == 0) {
        const int frames = arguments.Integer();
        if (frames < 0) throw CommandError("the number of frames cannot be negative");
        driver.DelayServerAnswers(frames);
    } else if (what == 1) {
        auto* server = dynamic_cast<Platform::StandInServer*>(Runtime::Find<Platform::HttpClient>());
        // The cast gives null both for another kind of client and for no client at all, and either
        // way there is nothing to expire.
        if (!server) throw CommandError("the game talks to a real server");
        server->Expire();
    } else if (what == 2) {
        // The count may be left out and is then 1. For "hold" the number of frames is required.
        const int logins = arguments.IsEmpty() ? 1 : arguments.Integer();
        if (logins < 0) throw CommandError("the number of logins cannot be negative");
        driver.RefuseLogins(logins);
    } else {
        const int pushes = arguments.IsEmpty() ? 1 : arguments.Integer();
        if (pushes < 0) throw CommandError("the number of pushes cannot be negative");
        driver.FailPushes(pushes);
    }
}

void Kill(Driver& driver, Arguments& /*arguments*/, Json& /*answer*/) {
    driver.Kill();
}

void Reinstall(Driver& driver, Arguments& /*arguments*/, Json& /*answer*/) {
    driver.Reinstall();
}

void State(Driver& driver, Arguments& /*arguments*/, Json& answer) {
    // The user data below is reached through the globals, so a game that failed to start must be
    // turned away first.
    if (!Global::IsInitialized()) throw CommandError("the game did not start");
    const auto& user = Global::UserMgr();
    answer["frame"] = Platform::TheClock().FrameCount();
    answer["page"] = driver.Page();
    answer["widgets"] = driver.Widgets();
    answer["level"] = user.GetLevel();
    answer["jewels"] = user.GetJewel();
    answer["lives"] = user.GetLife();
    Json& items = answer["items"] = Json::object();
    // JSON keys are strings, so the item with id 7 is found under "7".
    for (const UserItemData& item : user.Items()) items[std::to_string(item.item_id)] = item.cnt;
    answer["shown"] = ScreenCounts::Read().ToJson();
    // Adds nothing while there is no board, so the same command serves every page.
    AddBoardState(answer);
}

void Record(Driver& /*driver*/, Arguments& arguments, Json& answer) {
    const std::string_view key = arguments.Word();
    const auto text = SecurityAsist::DecryptString(Runtime::Get<Platform::Preferences>().GetString(key));
    const auto record = Platform::ParseJson(text.value_or(""));
    if (!record) throw CommandError(Format("there is no readable record {0}", key));
    answer["record"] = *record;
}

void Events(Driver& driver, Arguments& /*arguments*/, Json& answer) {
    answer["events"] = driver.TakeEvents();
}

void Shot(Driver& /*driver*/, Arguments& arguments, Json& /*answer*/) {
    auto* renderer = Runtime::Find<Platform::SceneRenderer>();
    // A renderer is present only when the driver draws, so its absence is an ordinary error for
    // the user.
    if (!renderer) throw CommandError("shot needs --draw");
    const std::string_view file = arguments.Rest();
    if (!renderer->SaveScreenshot(file)) throw CommandError(Format("cannot write \"{0}\"", file));
}

} // namespace

namespace {

/// The game's own save commits through this temporary file, and a folder in its place makes every commit
/// fail. The stand-ins' files stand for services elsewhere and keep working.
std::filesystem::path SaveObstacle(const std::filesystem::path& dataFolder) {
    return dataFolder / "preferences.json.new";
}

} // namespace

// With an error code the test does not throw: a missing path simply counts as saves that work.
bool AreSavesFailing(const std::filesystem::path& dataFolder) {
    std::error_code ignored;
    return std::filesystem::is_directory(SaveObstacle(dataFolder), ignored);
}

void SetSavesFailing(const std::filesystem::path& dataFolder, bool fails) {
    const std::filesystem::path obstacle = SaveObstacle(dataFolder);
    std::error_code error;
    // A file left there by a write that was cut short goes either way.
    std::filesystem::remove_all(obstacle, error);
    // The old obstacle is always removed first, so asking for failure twice works, and asking for
    // working saves needs only the removal. Removing a path that does not exist is no error.
    if (!error && fails) std::filesystem::create_directory(obstacle, error);
    if (error) throw CommandError(Format("cannot change {0}: {1}", obstacle.string(), error.message()));
}

std::span<const Command> Commands() {
    // Static, because the span returned refers to the table and must stay valid after the call.
    static constexpr auto All = std::to_array<Command>({
        {"frames", Frames},
        {"until", Until},
        {"start", ScreenCommands::Start},
        {"onward", ScreenCommands::Onward},
        {"level", ScreenCommands::Level},
        {"show", ScreenCommands::Show},
        {"pack", ScreenCommands::Pack},
        {"enter", BoardCommands::Enter},
        {"tap", BoardCommands::Tap},
        {"swipe", BoardCommands::Swipe},
        {"settle", BoardCommands::Settle},
        {"play", BoardCommands::Play},
        {"moves", BoardCommands::Moves},
        {"picture", BoardCommands::Picture},
        {"buttons", Buttons},
        {"press", Press},
        {"touch", Touch},
        {"back", Back},
        {"type", Type},
        {"pause", Pause},
        {"resume", Resume},
        {"restart", Restart},
        {"kill", Kill},
        {"reinstall", Reinstall},
        {"net", Net},
        {"clock", MoveClock},
        {"disk", Disk},
        {"server", Server},
        {"state", State},
        {"record", Record},
        {"events", Events},
        {"shot", Shot},
    });
    return All;
}

bool Arguments::IsEmpty() const {
    // Trailing blanks do not count as an argument, so optional numbers keep their default after
    // them.
    return _text.find_first_not_of(Blanks) == std::string_view::npos;
}

// `Rest` trims and empties the text, and the part after the word is then put back. From " 3 4 "
// this gives "3" and leaves " 4". The last word leaves nothing.
std::string_view Arguments::Word() {
    const std::string_view rest = Rest();
    const std::string_view word = rest.substr(0, rest.find_first_of(Blanks));
    _text = rest.substr(word.size());
    return word;
}

// The word is used up even when it is not a number, as the error ends the command anyway.
int Arguments::Integer() {
    const std::string_view word = Word();
    const std::optional<int> number = Platform::ParseInt(word);
    if (!number) throw CommandError(Format("\"{0}\" is not a whole number", word));
    return *number;
}

// Takes all that is left, trimmed at both ends but with inner blanks kept: "  a  b " gives "a  b".
// The result is a view, so the text of the command must outlive it.
std::string_view Arguments::Rest() {
    if (IsEmpty()) throw CommandError("a word is missing");
    const std::string_view text = std::exchange(_text, {});
    // The test for emptiness above ensures that there is a first character to find, so neither
    // search can fail.
    const auto first = text.find_first_not_of(Blanks);
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// Gives the index of the word in `choices`. Callers use it to index arrays and to branch, so
// reordering a list at a call changes what its words do.
int Arguments::OneOf(std::initializer_list<std::string_view> choices) {
    const std::string_view word = Word();
    const auto* found = std::ranges::find(choices, word);
    if (found == choices.end())
        throw CommandError(Format("expected one of {0}", Json(std::vector(choices)).dump()));
    return static_cast<int>(found - choices.begin());
}

} // namespace Tolva::Drive
