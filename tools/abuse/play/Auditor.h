#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "abuse/Holdings.h"
#include "abuse/Tally.h"
#include "engine/E_EngineState.h"
#include "platform/core/Clock.h"

namespace Tolva::Drive {
class Driver;
}

namespace Tolva::Abuse {

/// Checks frame by frame that jewels, items, lives and the level change only for a reason, and that the
/// player gets what was paid for. It judges by what an onlooker sees (the finger, the popups, the clock, what
/// the store and the ads report) and by the tables, never by the game's own change logs.
class Auditor {
public:
    /// Takes the driver's events from now on.
    explicit Auditor(Drive::Driver& driver);

    /// Throws `Fault`.
    void AfterFrame();
    /// Whoever quits the game gives up the level or the reward that was about to come.
    void ForgiveDebts();

    /// The widgets opened, the payments, the ads and the items used so far.
    Tally tally;

private:
    /// The game at the end of a frame.
    struct Sight {
        Holdings holdings;
        Platform::UtcTime time;
        std::vector<std::string> widgets;
        E_EngineState engine = E_EngineState::STANDBY;
        eItemsType runningItem = eItemsType::NONE;
        std::array<bool, 3> chosenBoosters{};

        bool Shows(std::string_view widget) const;
    };

    /// Something that accounts for a change in this frame.
    struct Reason {
        Holdings change;
        /// It has certainly happened, and its change must be there.
        bool isCertain = false;
        /// Called when it is part of the explanation.
        std::function<void()> taken{};
    };

    /// Something that has been paid for and must come soon.
    struct Debt {
        std::string what;
        double deadline = 0; ///< game time
        std::function<bool()> isPaid;
    };

    Sight Look() const;
    bool HasOpened(std::string_view widget) const;
    void ReadEvents();
    void ExpectAdReward();
    void AddTouchReasons();
    void AddLevelReasons();
    void AddRecharge();
    void Explain();
    void Owe(std::string what, std::function<bool()> isPaid);
    void CollectDebts();

    Drive::Driver& _driver;
    Sight _before;
    Sight _now;
    std::vector<Reason> _reasons;
    std::vector<Debt> _debts;
    /// What the ad on screen will be worth, and what one that was watched to its end still is.
    Holdings _adPromise;
    std::optional<Holdings> _adReward;
    /// How far the clock has moved forward since lives were last full, less the periods used.
    std::chrono::milliseconds _recharged{};
    bool _isLevelPaid = false;
};

} // namespace Tolva::Abuse
