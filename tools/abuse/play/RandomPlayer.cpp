#include "abuse/play/RandomPlayer.h"

#include <array>

#include "abuse/play/Traffic.h"
#include "board/level/LevelLayout.h"
#include "drive/BoardPlayer.h"
#include "drive/Driver.h"
#include "engine/GameEngine.h"
#include "framework/Constants.h"
#include "platform/core/Format.h"
#include "platform/core/Runtime.h"

namespace Tolva::Abuse {
namespace {

using Drive::BoardPlayer;
using Platform::Format;

enum Mood : std::size_t { Playing, Browsing, Hammering, MoodCount };

constexpr int InputsPerMood = 40;

bool IsPlayersTurn() {
    const GameEngine* engine = BoardPlayer::FindEngine();
    return engine && engine->EnumEngineState() == E_EngineState::USERTURN;
}

} // namespace

struct RandomPlayer::Action {
    void (RandomPlayer::*make)();
    std::array<int, MoodCount> weights;
};

RandomPlayer::RandomPlayer(const Drive::Driver& driver, std::uint64_t seed)
    : _driver(driver),
      _dice(seed),
      _twists(seed + 0x9e3779b97f4a7c15U),
      _news(seed + 0x510e527fade682d1U),
      _isThrifty(_dice.OneIn(2)) {}

Script RandomPlayer::FirstLaunch() {
    const bool isOnline = Platform::TheDevice().reachability != Platform::Reachability::NotReachable;
    if (isOnline && _twists.OneIn(4)) FailTitleSync();
    return std::exchange(_script, {});
}

Script RandomPlayer::NextInput() {
    static constexpr auto Actions = std::to_array<Action>({
        {&RandomPlayer::PressControl, {40, 700, 400}},
        {&RandomPlayer::HoldControl, {5, 20, 40}},
        {&RandomPlayer::TouchAnywhere, {10, 40, 100}},
        {&RandomPlayer::Drag, {10, 40, 50}},
        {&RandomPlayer::PlayWell, {850, 20, 100}},
        {&RandomPlayer::PlayBlindly, {50, 60, 120}},
        {&RandomPlayer::SquanderMoves, {15, 30, 30}},
        {&RandomPlayer::PressBack, {5, 40, 100}},
        {&RandomPlayer::Type, {0, 2, 5}},
        {&RandomPlayer::Leave, {10, 15, 30}},
        {&RandomPlayer::SwitchNetwork, {10, 25, 40}},
        {&RandomPlayer::MoveClock, {2, 3, 5}},
        {&RandomPlayer::Restart, {1, 2, 2}},
        {&RandomPlayer::FailSaves, {12, 12, 12}},
        {&RandomPlayer::DelayAnswers, {8, 8, 8}},
        {&RandomPlayer::ExpireSession, {1, 2, 2}},
        {&RandomPlayer::RefuseLogins, {1, 2, 2}},
        {&RandomPlayer::Reinstall, {1, 2, 2}},
        {&RandomPlayer::BuyInLevel, {15, 30, 30}},
        {&RandomPlayer::WinWhileRefused, {8, 2, 2}},
        {&RandomPlayer::BuyAcrossAnAnswer, {10, 40, 40}},
    });
    if (_dice.OneIn(InputsPerMood)) _mood = _dice.Below(MoodCount);
    if (_offlineInputs > 0) {
        --_offlineInputs;
        if (_offlineInputs == 0) _script.emplace_back("net lan");
    }
    // A player who has left or quit makes the next input on the game as it is then.
    if (MaybeEndStretch()) return std::exchange(_script, {});
    if (std::exchange(_isBuyingInLevel, false) && FindControl("BoosterBuyPopupWidget", "/Buy")) {
        BuyInLevel();
        Wait();
        return std::exchange(_script, {});
    }
    // While buying across an answer the player heads for the store's confirmation once more.
    if (_isBuyingAcross && !_dice.OneIn(4)) {
        for (const auto& [widget, pathEnd] : {std::pair{"StorePurchase", "/Buy"},
                                              {"EffShopClamWidget", "/Claim"},
                                              {"CoinShopPopupWidget", "/Buy"}}) {
            if (const auto point = FindControl(widget, pathEnd)) {
                Tap(*point);
                Wait();
                return std::exchange(_script, {});
            }
        }
    }

    if (TakeNewTurn()) {
        Wait();
        return std::exchange(_script, {});
    }

    int total = 0;
    for (const Action& action : Actions) total += action.weights[_mood];
    int roll = _dice.Range(0, total);
    for (const Action& action : Actions) {
        roll -= action.weights[_mood];
        if (roll >= 0) continue;
        (this->*action.make)();
        break;
    }
    Wait();
    return std::exchange(_script, {});
}

Script RandomPlayer::LiftFinger() {
    if (_finger) Touch("up", *std::exchange(_finger, std::nullopt));
    return std::exchange(_script, {});
}

void RandomPlayer::PressControl() {
    Tap(AnyControl());
}

void RandomPlayer::HoldControl() {
    Press(AnyControl());
}

void RandomPlayer::TouchAnywhere() {
    Tap(AnyPoint());
}

void RandomPlayer::Drag() {
    const Vec2 from = AnyPoint();
    Swipe(from, AnyPoint());
}

void RandomPlayer::PlayWell() {
    const GameEngine* engine = BoardPlayer::FindEngine();
    if (!engine || !engine->TakesInput()) {
        PressControl();
        return;
    }
    const auto move = IsPlayersTurn() ? Drive::ChooseMove(*engine->CurrentBoard()) : std::nullopt;
    if (!move) {
        PlayBlindly();
    } else if (move->IsDoubleTap()) {
        Tap(BoardPlayer::ScreenPoint(move->from));
        Tap(BoardPlayer::ScreenPoint(move->from));
    } else {
        Swipe(BoardPlayer::ScreenPoint(move->from), BoardPlayer::ScreenPoint(move->to));
    }
}

void RandomPlayer::PlayBlindly() {
    if (!BoardPlayer::FindEngine()) {
        TouchAnywhere();
        return;
    }
    const Vec2Int cell{_dice.Range(0, LevelLayout::Columns - 1), _dice.Range(0, LevelLayout::Rows - 1)};
    const Vec2Int neighbour = cell + (_dice.OneIn(2) ? Vec2Int{1, 0} : Vec2Int{0, 1});
    const Vec2 first = BoardPlayer::ScreenPoint(cell);
    const Vec2 second = BoardPlayer::ScreenPoint(neighbour);
    if (_dice.OneIn(2)) {
        Swipe(first, second);
        return;
    }
    Tap(first);
    if (_dice.OneIn(2)) Tap(_dice.OneIn(2) ? first : second);
}

void RandomPlayer::SquanderMoves() {
    // Left to itself this player gives up long before the last move, and would hardly ever see a continue.
    if (IsPlayersTurn()) _script.emplace_back("moves 1");
    PlayWell();
}

void RandomPlayer::PressBack() {
    _script.emplace_back("back");
}

void RandomPlayer::Type() {
    _script.push_back(Format("type {0}", _dice.Pick(std::array{"7", "30", "x", "é한"})));
}

void RandomPlayer::Leave() {
    _script.emplace_back("pause");
    Wait();
    if (_dice.OneIn(3)) SwitchNetwork();
    if (_dice.OneIn(8)) MoveClock();
    _script.emplace_back("resume");
}

void RandomPlayer::SwitchNetwork() {
    _script.push_back(Format("net {0}", _dice.Pick(std::array{"none", "carrier", "lan", "lan"})));
}

void RandomPlayer::MoveClock() {
    constexpr int Minute = 60;
    constexpr int Hour = 60 * Minute;
    constexpr int Day = 24 * Hour;
    const int jump = _dice.Pick(std::array{Minute, 29 * Minute, Hour, Day, 400 * Day, -Minute, -Hour, -Day});
    _script.push_back(Format("clock {0}", jump));
}

void RandomPlayer::Restart() {
    _finger.reset();
    _script.emplace_back("restart");
}

void RandomPlayer::FailSaves() {
    // A disk that is full for a moment, or for the length of a level.
    constexpr int Shortest = 5;
    constexpr int Longest = 80;
    if (_failingInputs > 0) return;
    _script.emplace_back("disk fail");
    _failingInputs = _dice.Range(Shortest, Longest);
}

bool RandomPlayer::MaybeEndStretch() {
    if (_failingInputs == 0) return false;
    --_failingInputs;
    if (_failingInputs > 0) return false;
    _script.emplace_back("disk work");
    if (std::exchange(_isBuyingAcross, false)) {
        // The pause's save is the first to reach the disk, and the game is gone before its next frame.
        _script.emplace_back("pause");
        Restart();
        return true;
    }
    if (!_dice.OneIn(3)) return false;
    if (_dice.OneIn(2)) {
        Restart();
    } else {
        Leave();
    }
    return true;
}

void RandomPlayer::DelayAnswers() {
    // The next frame, as on a good network; a few frames; seconds, past the time-out now and then.
    constexpr int Frames = 10;
    constexpr int Seconds = 60;
    const int frames = _dice.Pick(std::array{0, _dice.Range(1, Frames), _dice.Range(Seconds, 6 * Seconds)});
    _script.push_back(Format("server hold {0}", frames));
}

void RandomPlayer::ExpireSession() {
    _script.emplace_back("server expire");
}

void RandomPlayer::RefuseLogins() {
    _script.push_back(Format("server refuse {0}", _dice.OneIn(4) ? 2 : 1));
    // A notice on screen leads to the title's login once it is answered.
    if (_driver.IsShowing("SystemPopupWidget")) return;
    if (_dice.OneIn(2)) {
        Restart();
        return;
    }
    // Without a token the reconnect logs in.
    _script.emplace_back("net none");
    Wait();
    if (_dice.OneIn(2)) ExpireSession();
    _script.emplace_back("net lan");
}

void RandomPlayer::Reinstall() {
    // The saves of the new device fail as the old one's did, which would hold the title's first steps back.
    if (_failingInputs > 0) {
        PressControl();
        return;
    }
    _finger.reset();
    ReinstallAs(_dice.Below(4));
}

void RandomPlayer::FailTitleSync() {
    if (_twists.OneIn(3)) {
        // The login itself.
        _script.push_back(Format("server hold {0}", LongHold));
        _script.emplace_back("until page TitlePage");
        _script.push_back(Format("frames {0}", LongHold));
        _script.emplace_back("server hold 0");
        return;
    }
    // The login is answered, and the pull after it times out.
    _script.emplace_back("server hold 20");
    TimeOutThePullAfterTheLogin(_twists);
}

void RandomPlayer::TimeOutThePullAfterTheLogin(Dice& dice) {
    _script.emplace_back("until page TitlePage");
    _script.push_back(Format("frames {0}", dice.Range(1, 8)));
    _script.push_back(Format("server hold {0}", LongHold));
    _script.push_back(Format("frames {0}", LongHold));
    _script.emplace_back("server hold 0");
}

void RandomPlayer::PayThenReinstall(Vec2 buy) {
    _finger.reset();
    _script.emplace_back("disk fail");
    Tap(buy);
    _script.push_back(Format("frames {0}", _twists.Range(2, 30)));
    // No frame between: nothing that the game commits now could finish the purchase.
    _script.emplace_back("disk work");
    ReinstallAs(_twists.Below(4));
}

void RandomPlayer::ReinstallAs(std::size_t how) {
    constexpr int SplashFrames = 90;
    switch (how) {
        case 0: _script.emplace_back("reinstall"); break;
        case 1:
            // The login is answered, and the pull after it times out.
            _script.emplace_back("net lan");
            _script.emplace_back("server hold 20");
            _script.emplace_back("reinstall");
            TimeOutThePullAfterTheLogin(_dice);
            // Now and then the pull asked again in the lobby is slow too, within its time-out, and the
            // player claims the shop's gift as it comes.
            if (_news.OneIn(2)) {
                constexpr int LongestHold = 280;
                constexpr int InputsToClaim = 120;
                _script.push_back(Format("server hold {0}", _news.Range(60, LongestHold)));
                _claimTurn = eClaimTurn::Shop;
                _claimInputs = InputsToClaim;
            }
            break;
        case 2:
            // Killed while the pull is on its way, or around the login.
            _script.emplace_back("net lan");
            _script.emplace_back("server hold 100");
            _script.emplace_back("reinstall");
            _script.push_back(Format("frames {0}", SplashFrames + _dice.Range(60, 220)));
            _script.emplace_back("kill");
            break;
        default:
            _script.emplace_back("net none");
            _script.emplace_back("reinstall");
            _offlineInputs = _dice.Range(5, 120);
            _mood = Playing;
            break;
    }
}

void RandomPlayer::BuyInLevel() {
    if (!_driver.IsShowing("IngameWidget")) {
        PressControl();
        return;
    }
    if (const auto buy = FindControl("BoosterBuyPopupWidget", "/Buy")) {
        if (_dice.OneIn(3)) ExpireSession();
        if (_dice.OneIn(3)) FailSaves();
        Tap(*buy);
    } else if (const auto plus = FindControl("IngameWidget", "/Plus")) {
        Tap(*plus);
        _isBuyingInLevel = true;
    } else if (const auto item = FindControl("IngameWidget", "Hammer/Item"); item && IsPlayersTurn()) {
        // Spent, it leaves the plus in its place.
        Tap(*item);
        PlayBlindly();
    } else {
        PressControl();
    }
}

void RandomPlayer::WinWhileRefused() {
    if (!IsPlayersTurn()) {
        PlayWell();
        return;
    }
    ExpireSession();
    _mood = Playing;
    PlayWell();
}

void RandomPlayer::BuyAcrossAnAnswer() {
    const auto buy = FindControl("StorePurchase", "/Buy");
    if (!buy || _failingInputs > 0) {
        PressControl();
        return;
    }
    if (_twists.OneIn(5)) {
        PayThenReinstall(*buy);
        return;
    }
    // Within the time-out, and long enough for a second purchase to come first.
    constexpr int ShortestHold = 30;
    constexpr int LongestHold = 240;
    constexpr int LongestStretch = 12;
    _script.push_back(Format("server hold {0}", _dice.Range(ShortestHold, LongestHold)));
    Tap(*buy);
    _script.emplace_back("frames 2");
    FailSaves();
    _failingInputs = _dice.Range(3, LongestStretch);
    _isBuyingAcross = true;
}

bool RandomPlayer::TakeNewTurn() {
    // Inputs between two stretches of failing pushes, on average.
    constexpr int InputsPerFailure = 150;
    constexpr int InputsPerRewind = 60;
    constexpr int ConfirmationsPerReinstall = 40;
    constexpr int Day = 24 * 60 * 60;
    // Drawn every input, whatever comes of them.
    const bool failsPushes = _news.OneIn(InputsPerFailure);
    const bool rewinds = _news.OneIn(InputsPerRewind);
    const bool reinstalls = _news.OneIn(ConfirmationsPerReinstall);
    if (failsPushes) {
        // The server fails the next push or few, and now and then a longer stretch; the input goes on.
        constexpr int LongestStretch = 15;
        const int pushes = _news.OneIn(5) ? _news.Range(6, LongestStretch) : _news.Range(1, 3);
        _script.push_back(Format("server fail {0}", pushes));
        // Now and then the player then rests in the lobby, with nothing new to push: only the game's own
        // retry can bring device and server together.
        if (_news.OneIn(3)) _isRestOwed = true;
    }
    if (_isRestOwed && _driver.Page() == Constants::LOBBY_PAGE_NAME) {
        constexpr int Minute = 60 * 60;
        _isRestOwed = false;
        _script.push_back(Format("frames {0}", Minute));
        return true;
    }
    if (ClaimAsTheAccountComes()) return true;
    // The player asks for the day's gift, comes back the next day, and with the shop open puts the clock
    // back a day before asking again: the gift of that day has been had, though the shop opened on a day
    // whose gift had not.
    const bool isShopShown = _driver.IsShowing("CoinShopPopupWidget");
    const auto gift = FindControl("CoinShopPopupWidget", "/Gift");
    if (_giftRewind == eGiftRewind::Asked && !isShopShown) {
        _script.push_back(Format("clock {0}", Day));
        _giftRewind = eGiftRewind::NextDay;
        return true;
    }
    if (_giftRewind == eGiftRewind::NextDay && gift) {
        _script.push_back(Format("clock {0}", -Day));
        Tap(*gift);
        _giftRewind = eGiftRewind::None;
        return true;
    }
    if (rewinds && isShopShown) {
        if (gift && _giftRewind == eGiftRewind::None) {
            Tap(*gift);
            _giftRewind = eGiftRewind::Asked;
        } else {
            // Without a gift on screen the clock still goes back a day under the shop.
            _script.push_back(Format("clock {0}", -Day));
        }
        return true;
    }
    const auto buy = FindControl("StorePurchase", "/Buy");
    if (!reinstalls || !buy || _failingInputs > 0) return false;
    PayWhilePushFailsThenReinstall(*buy);
    return true;
}

bool RandomPlayer::ClaimAsTheAccountComes() {
    if (_claimTurn == eClaimTurn::None) return false;
    if (--_claimInputs < 0) _claimTurn = eClaimTurn::None;
    switch (_claimTurn) {
        case eClaimTurn::None: return false;
        case eClaimTurn::Shop:
            // Until the lobby shows, the player plays on.
            if (const auto shop = FindControl("LobbyWidget", "Jewels/Add")) {
                Tap(*shop);
                _claimTurn = eClaimTurn::Gift;
                return true;
            }
            return false;
        case eClaimTurn::Gift:
            if (const auto gift = FindControl("CoinShopPopupWidget", "/Gift")) {
                Tap(*gift);
                _claimTurn = eClaimTurn::Claim;
                return true;
            }
            // The day's gift has been had.
            if (_driver.IsShowing("CoinShopPopupWidget")) _claimTurn = eClaimTurn::None;
            return false;
        case eClaimTurn::Claim: {
            // The gift's ad plays, or the pull has yet to leave: the player waits with the reward before
            // them.
            const auto claim = FindControl("EffGetCoinClamWidget", "/Claim");
            if (!claim || !IsPullHeld()) {
                constexpr int Look = 10;
                _script.push_back(Format("frames {0}", Look));
                return true;
            }
            Tap(*claim);
            _claimTurn = eClaimTurn::None;
            return true;
        }
    }
    return false;
}

void RandomPlayer::PayWhilePushFailsThenReinstall(Vec2 buy) {
    _finger.reset();
    enum Way : std::size_t { Fails, Refused, Offline, Held, WayCount };
    const auto way = static_cast<Way>(_news.Below(WayCount));
    // Within the time-out, or past it.
    constexpr int LongestHold = 420;
    if (way == Fails) _script.emplace_back("server fail 1");
    if (way == Refused) _script.emplace_back("server expire");
    if (way == Held) _script.push_back(Format("server hold {0}", _news.Range(30, LongestHold)));
    Tap(buy);
    if (way == Offline) _script.emplace_back("net none");
    // Before the push is asked again, or while it waits for its answer.
    _script.push_back(Format("frames {0}", _news.Range(2, 60)));
    const std::size_t how = way == Offline ? 3 : _news.Below(4);
    ReinstallAs(how);
    // The ways of reinstalling that hold answers set their own holds.
    if (way == Held && (how == 0 || how == 3)) _script.emplace_back("server hold 0");
}

std::optional<Vec2> RandomPlayer::FindControl(std::string_view widget, std::string_view pathEnd) const {
    for (const Drive::Control& control : _driver.Controls()) {
        if (control.widget == widget && control.path.ends_with(pathEnd)) return control.point;
    }
    return std::nullopt;
}

void RandomPlayer::Wait() {
    constexpr std::array<int, MoodCount> LongestWait{90, 30, 3};
    // Long enough to see an ad to its end.
    constexpr int Daydream = 200;
    const int frames = _dice.OneIn(25) ? Daydream : _dice.Range(0, LongestWait[_mood]);
    if (frames > 0) _script.push_back(Format("frames {0}", frames));
}

void RandomPlayer::Touch(const char* phase, Vec2 point) {
    _script.push_back(Format("touch {0} {1} {2}", phase, std::lround(point.x), std::lround(point.y)));
}

void RandomPlayer::Press(Vec2 point) {
    if (_finger) Touch("up", *_finger);
    Touch("down", point);
    _finger = point;
}

void RandomPlayer::Swipe(Vec2 from, Vec2 to) {
    Press(from);
    if (to != from) Touch("move", to);
    Touch("up", to);
    _finger.reset();
}

void RandomPlayer::Tap(Vec2 point) {
    Swipe(point, point);
}

Vec2 RandomPlayer::AnyPoint() {
    // A mouse can be dragged out of the window.
    constexpr int Margin = 20;
    const Vec2Int screen = Platform::TheDevice().screenSize;
    return Platform::ToVec2(
        {_dice.Range(-Margin, screen.x + Margin), _dice.Range(-Margin, screen.y + Margin)});
}

Vec2 RandomPlayer::AnyControl() {
    std::vector<Drive::Control> controls = _driver.Controls();
    std::erase_if(controls, [this](const Drive::Control& control) {
        // Ads are mostly left alone, or none would ever be watched to its end.
        if (control.widget == "RewardedAd") return !_dice.OneIn(8);
        return _isThrifty && _failingInputs == 0 && control.widget == "StorePurchase" &&
               control.path.ends_with("/Buy");
    });
    return controls.empty() ? AnyPoint() : _dice.Pick(controls).point;
}

} // namespace Tolva::Abuse
