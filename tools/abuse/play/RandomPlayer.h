#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "abuse/Dice.h"
#include "platform/core/Maths.h"

namespace Tolva::Drive {
class Driver;
}

namespace Tolva::Abuse {

/// Commands of the driver, in order.
using Script = std::vector<std::string>;

/// Makes up what a careless, hasty or curious player does next. Its mood changes now and then, so that one
/// visit both wins levels and hammers on popups. It only looks at the game; the caller carries out the
/// commands.
class RandomPlayer {
public:
    RandomPlayer(const Drive::Driver& driver, std::uint64_t seed);

    /// What happens around the first launch, before the visit's first input: now and then a new player's
    /// first title login, or the pull after it, times out, so that the player knows no account yet.
    Script FirstLaunch();
    /// One input (a gesture, a key, a turn of the phone's circumstances) and the wait after it.
    Script NextInput();
    /// Nothing when the finger is up.
    Script LiftFinger();

private:
    struct Action;

    void PressControl();
    void HoldControl();
    void TouchAnywhere();
    void Drag();
    void PlayWell();
    void PlayBlindly();
    void SquanderMoves();
    void PressBack();
    void Type();
    void Leave();
    void SwitchNetwork();
    void MoveClock();
    void Restart();
    void FailSaves();
    void DelayAnswers();
    void ExpireSession();
    /// Has the server refuse the next login or two: after a restart, when the network returns, or after
    /// the OK of a notice that waits.
    void RefuseLogins();
    /// Deletes the device's saves and starts again while the server keeps the account. Now and then the
    /// title's pull fails, a kill comes between the login and the pull, or the device starts offline and
    /// plays before its first login.
    void Reinstall();
    /// The same, in the way numbered `how`, from 0 to 3.
    void ReinstallAs(std::size_t how);
    /// Once the title shows, with the server answering 20 frames late, lets the login be answered and holds
    /// the pull after it past the time-out. `dice` draws the frames between the two.
    void TimeOutThePullAfterTheLogin(Dice& dice);
    /// Frames that the server holds an answer: past the time-out.
    static constexpr int LongHold = 400;
    /// At the store's confirmation: pays while the saves fail, so that the goods never reach the disk and
    /// the store keeps the purchase unfinished, then reinstalls.
    void PayThenReinstall(Platform::Vec2 buy);
    /// Has the title's login time out, or the pull after it, as on a bad network.
    void FailTitleSync();
    /// In a level: buys an item for the bar, now and then while the server refuses the session or the
    /// saves fail, so that the push it asks for is answered 401 or held.
    void BuyInLevel();
    /// In a level: lets the session expire and plays to the end, so that the level's results come while
    /// the road to the title waits.
    void WinWhileRefused();
    /// Buys for money while the server holds its answers, then again while the saves fail, and at the
    /// end of that stretch leaves and quits at once: the first push's answer comes across the second
    /// purchase and the pause's save.
    void BuyAcrossAnAnswer();
    /// Now and then, from dice of their own, turns of the server and the clock that the visits were not
    /// first made up with: the server fails the next pushes, one or a few, now and then a longer stretch,
    /// after which the player sometimes rests in the lobby for a minute; while the shop shows, the player
    /// asks for its gift, moves the clock on a day once the shop has closed, and taps the gift again with
    /// the clock put back a day when the shop shows it once more, or else only puts the clock back; at the
    /// store's confirmation the player pays while the push is about to fail, be refused, go offline or wait
    /// for its answer, and reinstalls right after; and it carries on `ClaimAsTheAccountComes`. True when it
    /// has made the whole input.
    bool TakeNewTurn();
    /// After a reinstall whose title pull timed out, with the pull asked again in the lobby held back: the
    /// player opens the shop, asks for its gift and claims it while that pull is on its way, so that the
    /// claim's push waits behind the pull that takes the account. True when it has made the whole input.
    bool ClaimAsTheAccountComes();
    /// Pays at the store's confirmation, at `buy`, with the push that follows bound to fail in a way that
    /// `_news` draws, and reinstalls before it is asked again.
    void PayWhilePushFailsThenReinstall(Platform::Vec2 buy);
    /// The point of a control within reach whose widget is `widget` and whose path ends with `pathEnd`.
    std::optional<Platform::Vec2> FindControl(std::string_view widget, std::string_view pathEnd) const;
    /// Frees the disk when the stretch of failing saves is over, and sometimes leaves or quits before the
    /// next frame, so that the pause's or the quit's save is the first to succeed. True when it has done
    /// that.
    bool MaybeEndStretch();

    void Wait();
    void Touch(const char* phase, Platform::Vec2 point);
    /// Puts the finger down, after lifting it if need be.
    void Press(Platform::Vec2 point);
    void Swipe(Platform::Vec2 from, Platform::Vec2 to);
    void Tap(Platform::Vec2 point);
    Platform::Vec2 AnyPoint();
    /// Any point at all when no control is within reach.
    Platform::Vec2 AnyControl();

    const Drive::Driver& _driver;
    Dice _dice;
    /// Decides the turns added since the visits were first made up, so that a seed plays as it did until
    /// the first of them.
    Dice _twists;
    /// Decides the turns of `TakeNewTurn`, so that a seed plays as it did until the first of them.
    Dice _news;
    /// Confirms a payment while the saves work only to buy across a held answer, and so runs out of jewels.
    bool _isThrifty;
    /// Inputs left in the stretch of failing saves; 0 when the saves work.
    int _failingInputs = 0;
    /// The player is to rest in the lobby for a minute once it shows, after pushes were set to fail.
    bool _isRestOwed = false;
    /// How far the player is in asking twice for the shop's gift of one day.
    enum class eGiftRewind { None, Asked, NextDay };
    eGiftRewind _giftRewind = eGiftRewind::None;
    /// How far the player is in claiming the shop's gift as the account comes.
    enum class eClaimTurn { None, Shop, Gift, Claim };
    eClaimTurn _claimTurn = eClaimTurn::None;
    /// Inputs left before the player gives that up and plays on.
    int _claimInputs = 0;
    /// The stretch is that of `BuyAcrossAnAnswer`: its inputs buy again, and it ends by quitting.
    bool _isBuyingAcross = false;
    /// The last input opened the popup that sells an item for the bar, whose Buy the next one presses.
    bool _isBuyingInLevel = false;
    /// Inputs left until the network returns to a device reinstalled offline; 0 when none is.
    int _offlineInputs = 0;
    std::size_t _mood = 0;
    Script _script;
    std::optional<Platform::Vec2> _finger;
};

} // namespace Tolva::Abuse
