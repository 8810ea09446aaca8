#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/NetResult.h"
#include "framework/Prelude.h"
#include "services/net/Backoff.h"

namespace Tolva::Manager {
struct LogMarks;
}

namespace Tolva::Net {

class ServerClient;
class Session;

/// The pushes of the local state to the server, each waiting for the commit that holds its state.
///
/// `UserManager::NeedSyncPost` is the outbox's saved mark: "the server has not acknowledged this state".
/// The outbox alone writes it: asking for a push sets it, online or not, and two things clear it: a 200
/// for the newest push, and the local record giving way to the server's account (`GiveWay`). Every change
/// of jewels, items or the level asks for a push, so a change made offline leaves the mark set across a
/// restart.
///
/// A push tells the server only what the disk holds. It leaves once a commit of the preference store has
/// succeeded: with saves working, the commit at the end of the frame in which it was asked for. While the
/// saves fail every push waits, however long that lasts, and those that waited leave together as one
/// push, built from the state of the moment a commit succeeds. So a crash never leaves the server with a
/// state that the device has lost: neither goods that the store then reports again, nor a spend whose
/// lives or gift day live on the device alone.
///
/// Each caller hears exactly once. One whose push a failed commit holds back hears `LostConnect` at the
/// next update, as after a push asked for offline, so that no screen waits for a full disk to be freed;
/// the push itself still leaves later.
///
/// A push names one account: its `userId` is the id of its body, the one on disk when it was built. It
/// leaves only if that id is not 0 and is still the install's as its turn comes; else its callers hear
/// `LostConnect`, and the next commit that succeeds builds it afresh. So a push built while the login that
/// makes the account is on its way, or sent after that login while the saves fail, never tells the server
/// of an id that the disk does not hold.
///
/// A push that fails while the network is up (no answer, a time-out, a broken or refused connection, an
/// unsound 200, any status but 200 and 401) is asked again, in a level too, with the back-off of the login
/// and the pull: 10 s after the first failure in a row, the wait doubling up to three minutes. What is
/// asked again is a new push of the state of that moment. A success resets the wait, and the connection's
/// return starts it over. A 401 is not asked again: the refusal's road leads to a login, which pushes what
/// waits. Nor is a push that could not start (`LostConnect`): offline, without a token, or while the local
/// record may not reach the server.
///
/// Pushes are numbered as they are built, from 1 in each run. A change made now is carried by every push
/// built after `BuiltCount`; once `NewestHeld` reaches past that, the server holds it.
class Outbox : public Tracked {
public:
    /// `mayPush` tells whether the local record may reach the server at the moment a push starts.
    Outbox(ServerClient& client, Session& session, std::function<bool()> mayPush);
    ~Outbox();

    /// Starts listening to the commits of the preference store. Called by the client as it starts.
    void Attach();
    /// Called by the client as it ends.
    void Detach();

    /// Asks for a push of the local state, which leaves after the next commit that succeeds, with the
    /// state of that moment. It counts as the newest push from now on, so that an older push's answer
    /// leaves the mark set while this one waits.
    void Push(OnNetResultDelegate result);
    /// Whether the server has yet to acknowledge the local state. Survives a restart.
    bool IsPending() const;
    /// No push is about to leave: none has been built, and none waits for a commit that is expected to
    /// succeed, as the last one did. A push that waits for failing saves leaves the outbox idle, since
    /// nobody can tell when the disk is freed.
    bool IsIdle() const { return !_built && (!_isPushDue || _isDiskFailing); }
    /// Called every frame, before the client serves its queue; `dt` in seconds. Starts the push built at the
    /// last commit (`Start`), and then asks again for a push that failed, once its wait is over.
    void OnUpdate(float dt);
    /// The connection has come back: a push that waits to be asked again is asked at once, and the wait
    /// starts over.
    void OnConnectionReturned();
    /// How many pushes have been built in this run.
    int BuiltCount() const { return _builtCount; }
    /// The number of the newest push of this run that the server has answered with a sound 200, 0 for
    /// none: the server holds the state that it carried, and every change made before it was built.
    int NewestHeld() const { return _newestHeld; }
    /// The local state has given way to the server's record, which the device has taken whole: nothing is
    /// pending, and every push built before now is dropped, its callers hearing `LostConnect`, even one
    /// that waits in the client's queue.
    void GiveWay();

private:
    /// A push built from the state on disk, with what its answer needs to know of the moment it was built.
    struct BuiltPush;

    // A push goes through these steps, in this order.

    /// Every commit that succeeds builds the push asked for since the last one, at once (`Build`).
    void OnCommitted(bool isOnDisk);
    /// Build: the push of the state of now, which is on disk, to be started at the next update. It answers
    /// for every push asked for so far, and replaces one built before that has not started.
    void Build();
    /// Start: hands the push to the client, which sends it as its turn comes if `MayStart` agrees. Its
    /// answer reaches `OnAnswered` when it is a sound 200, and then, whatever it was, `OnPushEnded`.
    void Start(BuiltPush push, std::vector<OnNetResultDelegate> results);
    /// Asked as the push built in `era` whose body names `id` comes to its turn: the local record may be
    /// pushed, has not given way since, and `id` is still the install's.
    bool MayStart(int era, std::uint32_t id);
    /// Answer: the server holds the state that the push carried. `pushNumber` counts the pushes asked for
    /// when it was built, `built` is its number among those built, and `sent` is where the logs ended when
    /// it was built: the server now has what lies before it.
    void OnAnswered(int pushNumber, int built, Manager::LogMarks sent);
    /// Every push handed to the client ends here, with its answer or without one: the back-off learns of
    /// it, and then the push's callers hear it.
    void OnPushEnded(eStatusCode status, const std::vector<OnNetResultDelegate>& results);

    ServerClient& _client;
    Session& _session;
    std::function<bool()> _mayPush;
    /// Counts the times that the local state has given way; a push built before the last is void.
    int _era = 0;
    int _pushCount = 0;                           ///< The pushes asked for so far, sent or not.
    int _builtCount = 0;                          ///< The pushes built so far.
    int _newestHeld = 0;                          ///< See `NewestHeld`.
    int _onTheirWay = 0;                          ///< Handed to the client and not yet ended.
    Backoff _retry;                               ///< A push that failed, to be asked again.
    bool _isPushDue = false;                      ///< A push has been asked for since the last one was built.
    bool _isDiskFailing = false;                  ///< The last commit failed.
    std::vector<OnNetResultDelegate> _dueResults; ///< The callers of the pushes due, in order.
    /// The push built at the last commit, to be started at the next update, and its callers. Null when none.
    std::unique_ptr<BuiltPush> _built;
    std::vector<OnNetResultDelegate> _builtResults;
    /// Callers to be told at the next update that their push was not sent now.
    std::vector<OnNetResultDelegate> _notSent;
};

} // namespace Tolva::Net
