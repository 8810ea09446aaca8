#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>

#include "common/ErrorWatch.h"
#include "common/TempFolder.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "platform/core/Runtime.h"

namespace Tolva::Testing {

using Platform::Json;

/// The real game, headless, with a data folder and a content overlay of the test's own.
class GameTest : public testing::Test, public Platform::Tracked {
protected:
    GameTest() {
        options.game.dataFolder = data.Path();
        options.game.overlayFolder = overlay.Path();
    }

    /// Starts the game with `options`, after quitting the one that runs. The saves carry over.
    Drive::Driver& Launch() {
        Quit();
        return game.emplace(options);
    }
    void Quit() { game.reset(); }
    /// Ends the game as a kill would: the data folder keeps only what the game had written by the end of
    /// its last frame. The clock carries on from where it was. Start again as the test does.
    void Kill() {
        const TempFolder written;
        const auto recursive = std::filesystem::copy_options::recursive;
        std::filesystem::copy(data.Path(), written.Path(), recursive);
        options.now = Platform::TheClock().UtcNow();
        Quit();
        for (const auto& entry : std::filesystem::directory_iterator(data.Path())) remove_all(entry.path());
        std::filesystem::copy(written.Path(), data.Path(), recursive);
    }

    /// From the next commit on, the game's saves fail as on a full disk, until `FreeSaves`. This holds
    /// whether or not a game runs, and across `Kill` and `Launch`.
    void FailSaves() const { Drive::SetSavesFailing(data.Path(), true); }
    void FreeSaves() const { Drive::SetSavesFailing(data.Path(), false); }

    /// Runs a driver command, launching the game if need be. Throws when the command fails.
    Json Do(std::string_view command) {
        if (!game) Launch();
        Json answer = game->Run(command);
        if (answer["ok"] != true)
            throw std::runtime_error(std::string(command) + ": " + answer["error"].dump());
        return answer;
    }
    Json State() { return Do("state"); }

    /// The events of one type since the last call; the others are dropped.
    std::vector<Json> TakeEvents(std::string_view type) {
        std::vector<Json> events = game->TakeEvents();
        std::erase_if(events, [&](const Json& event) { return event["type"] != std::string(type); });
        return events;
    }

    TempFolder data;
    TempFolder overlay;
    Drive::DriverOptions options;
    std::optional<Drive::Driver> game;
};

} // namespace Tolva::Testing
