#pragma once

#include <string>
#include <string_view>

#include "framework/Prelude.h"

namespace Tolva::Net {

/// The login's token, and the road to the title that a refusal of it leads to.
///
/// A 401 ends the token that its request carried: the device forgets it at once and sends no request
/// with it again. Only a login is sent without a token, its bearer left empty ("Bearer " and nothing
/// after it). The next login that succeeds brings a new token: the title's, the one made when the
/// connection returns, or one asked again after a login failed.
///
/// One refused token gives one notice, and the notice one trip to the title, whose login and sync start
/// the record afresh. A 401 to a request that carried a token refused already is part of the same
/// refusal. The notice waits while the player is between pages, in a level whose life was paid, or before
/// a reward not yet claimed, so that leaving for the title takes none of them. A login that succeeds
/// meanwhile ends the refusal: the new token works, and nothing is left to tell.
///
/// The road does not hang on the notice's button: should another dialog take the shared dialog's place,
/// the trip to the title follows once that one closes. Only when the title's own sync is refused does the
/// title's road go on instead, as after any failed sync (`GoOnOnceTold`).
class Session : public Tracked {
public:
    /// Where a refusal stands.
    enum class eRoad {
        None,  ///< Nothing to tell.
        Due,   ///< The notice waits until the player is free.
        Shown, ///< The notice is up; the trip to the title follows it.
    };

    /// Whether a token is held, to be sent with every request.
    bool HasToken() const;
    /// A login has succeeded with this token. Ends a refusal whose notice has not shown yet.
    void Accept(std::string token);
    /// A 401 has answered a request that carried `bearer`, empty for none: a login, or a request sent
    /// after the token was forgotten.
    void Refused(std::string_view bearer);
    /// A login has found the account new while nothing waited to be pushed: the player is told, as after
    /// a refusal, and the title's road takes the server's record.
    void SendToTitle();
    /// The title's own sync has been refused right after its login succeeded: a new trip to the title would
    /// meet the same. The notice still shows, and once it is over `onward` is called in place of the trip,
    /// or at the next update when nothing is left to tell. A dead `onward` leaves the trip as it was.
    void GoOnOnceTold(Callback<> onward);
    /// Called every frame.
    void OnUpdate();
    eRoad Road() const { return _road; }

private:
    void ShowNotice();
    /// The notice is over, by its button or by another dialog in its place.
    void LeaveForTitle();

    eRoad _road = eRoad::None;
    /// What follows the notice in place of the trip to the title; empty for the trip.
    Callback<> _onward;
};

} // namespace Tolva::Net
