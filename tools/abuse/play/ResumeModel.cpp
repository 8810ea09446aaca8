#include "abuse/play/ResumeModel.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "abuse/Fault.h"
#include "platform/core/Format.h"

namespace Tolva::Abuse {
namespace {

/// How many of the device's latest states are kept to tell what a push carried.
constexpr std::size_t KeptStates = 2000;

Holdings WithoutLives(Holdings held) {
    held.lives = 0;
    return held;
}

} // namespace

ResumeModel::ResumeModel(const Holdings& held)
    : _sinceSaved{{WithoutLives(held)}}, _history{_sinceSaved.front()}, _committed{WithoutLives(held)} {}

bool ResumeModel::Lacks(const Moment& moment, const std::string& transaction) {
    return !moment.goods.contains(transaction);
}

bool ResumeModel::MayLack(const std::string& transaction) const {
    return std::ranges::any_of(_bases, [&](const Moment& base) { return Lacks(base, transaction); });
}

const std::set<std::string>& ResumeModel::PushedGoods() const {
    static const std::set<std::string> none;
    return _pushed.empty() ? none : _pushed.back().goods;
}

bool ResumeModel::SurelyLacks(const std::string& transaction) const {
    return std::ranges::all_of(_bases, [&](const Moment& base) { return Lacks(base, transaction); });
}

void ResumeModel::GrantedAgain(const std::string& transaction) {
    _grantedAgainAfter[transaction] = _lastVersion;
    _goods.insert(transaction);
    std::erase_if(_bases, [&](const Moment& base) { return !Lacks(base, transaction); });
}

void ResumeModel::Mistaken(const std::string& mistaken, const std::string& actual) {
    _goods.erase(mistaken);
    _goods.insert(actual);
    const auto since = _grantedAgainAfter.find(mistaken);
    if (since == _grantedAgainAfter.end()) return;
    const auto correct = [&](Moment& moment) {
        if (moment.version <= since->second || !moment.goods.erase(mistaken)) return;
        moment.goods.insert(actual);
    };
    std::ranges::for_each(_history, correct);
    std::ranges::for_each(_sinceSaved, correct);
    std::ranges::for_each(_pushed, correct);
    std::ranges::for_each(_resumable, correct);
    std::ranges::for_each(_bases, correct);
    _grantedAgainAfter.erase(since);
}

ResumeModel::Moment ResumeModel::Now(const Holdings& held) const {
    return {WithoutLives(held), _goods, _version, _livesBought, _giftDay};
}

void ResumeModel::Restarted(const Holdings& held, bool savesFail) {
    if (!savesFail) Committed(held);
    // What lives on the device alone is lost with what the disk lost, and the server must not give back
    // the jewels that paid for it.
    if (_unproven) {
        throw Fault(
            Platform::Format("the server has taken {0}, which the disk had never held when the game quit",
                             _unproven->ToString()));
    }
    // Quit again before its first frame, the game has saved what it had read, which is still unknown.
    if (std::exchange(_isRestarting, true) && _isResumeUncertain) return;
    // The quit commits everything, unless the saves fail.
    _isResumeUncertain = savesFail;
    if (!savesFail) _sinceSaved = {Now(held)};
    _resumable = _sinceSaved;
    _bases = _resumable;
}

bool ResumeModel::Resume(const Holdings& held) {
    // The quit has saved the last frame, and what it did itself is explained as any frame is.
    if (!std::exchange(_isRestarting, false) || !_isResumeUncertain) return false;
    const Holdings resumed = WithoutLives(held);
    std::erase_if(_bases, [&](const Moment& moment) { return moment.held != resumed; });
    if (_bases.empty()) {
        throw Fault(Platform::Format(
            "the game started again with {0}, which it has not held since its last save, {1}",
            resumed.ToString(), _resumable.front().held.ToString()));
    }
    Base(std::move(_bases));
    return true;
}

void ResumeModel::Base(std::vector<Moment> bases) {
    _bases = std::move(bases);
    _goods = _bases.front().goods;
    _version = _bases.front().version;
    _livesBought = std::ranges::max(_bases, {}, &Moment::livesBought).livesBought;
    _giftDay = std::ranges::max(_bases, {}, &Moment::giftDay).giftDay;
}

void ResumeModel::ClaimedGift(int day) {
    if (_giftDay >= day) {
        throw Fault(Platform::Format(
            "the shop's gift of {0} has been claimed, though that of {1} had been claimed already", day,
            _giftDay));
    }
    _giftDay = day;
}

bool ResumeModel::TakeServerRecord(const Holdings& before, const Holdings& held) {
    const auto isWhole = [&](const Moment& moment) {
        return held.level == moment.held.level && held.jewels == moment.held.jewels &&
               held.items == moment.held.items;
    };
    const auto isRecord = [&](const Moment& moment) {
        if (held.level != moment.held.level || held.jewels != moment.held.jewels) return false;
        // The items may still be those of before, so that a mix of the two is told apart from a change
        // that has no reason at all.
        for (std::size_t i = 0; i < held.items.size(); ++i) {
            if (held.items[i] != moment.held.items[i] && held.items[i] != before.items[i]) return false;
        }
        return true;
    };
    // The server may hold any state that a push told it of, but a record older than the state that the
    // game resumed from would take back what the disk held.
    // The same holdings may come again later, and which time the disk holds cannot be told: the earliest.
    std::int64_t oldest = _version;
    for (const Moment& base : _bases) {
        for (const Moment& moment : _history) {
            if (moment.held == base.held && moment.goods == base.goods)
                oldest = std::min(oldest, moment.version);
        }
        oldest = std::min(oldest, base.version);
    }
    const auto isRecent = [oldest](const Moment& moment) { return moment.version >= oldest; };
    std::vector<Moment> records;
    std::ranges::copy_if(_resumable, std::back_inserter(records), isRecord);
    std::ranges::copy_if(_pushed, std::back_inserter(records),
                         [&](const Moment& moment) { return isRecent(moment) && isRecord(moment); });
    if (records.empty() || before.lives != held.lives) return false;
    // The device keeps its own lives and day of the gift, which must agree with the jewels that the
    // record shows spent or given.
    const Moment& fewestLives = std::ranges::min(records, {}, &Moment::livesBought);
    if (fewestLives.livesBought > _livesBought) {
        throw Fault(
            Platform::Format("the device took the server's {0}, which holds the jewels of {1} purchases "
                             "of lives whose lives it has not",
                             held.ToString(), fewestLives.livesBought - _livesBought));
    }
    const Moment& earliestGift = std::ranges::min(records, {}, &Moment::giftDay);
    if (earliestGift.giftDay > _giftDay) {
        throw Fault(
            Platform::Format("the device took the server's {0}, which holds the shop's gift of {1}, "
                             "though it holds that of {2}",
                             held.ToString(), earliestGift.giftDay, _giftDay));
    }
    if (std::ranges::none_of(records, isWhole)) {
        // The next push would tell the server of that mix.
        throw Fault(Platform::Format(
            "the device has taken the server's level and jewels beside older items: {0}", held.ToString()));
    }
    // The lives stay those of the device, but the gift's jewels are there now.
    const int livesBought = _livesBought;
    const int giftDay = std::max(_giftDay, earliestGift.giftDay);
    Base(std::move(records));
    _livesBought = livesBought;
    _giftDay = giftDay;
    return true;
}

void ResumeModel::Remember(const Holdings& now, const std::vector<Holdings>& pushed, bool isOnDisk) {
    const Holdings held = WithoutLives(now);
    const auto isNew = [&](const Moment& last) {
        return last.held != held || last.goods != _goods || last.livesBought != _livesBought ||
               last.giftDay != _giftDay;
    };
    if (_history.empty() || isNew(_history.back())) {
        _version = ++_lastVersion;
        _history.push_back(Now(held));
        if (_history.size() > KeptStates) _history.pop_front();
    }
    for (const Holdings& state : pushed) {
        // A push waits for the commit that holds its state, so it may show an older state than now. One
        // committed in the middle of a frame matches no state that a frame ended with; it can carry no more
        // than the disk held then, since grants hold every push until they are on disk.
        const auto shown = std::ranges::find(_history.rbegin(), _history.rend(), state, &Moment::held);
        const Moment& like = shown != _history.rend() ? *shown : _sinceSaved.front();
        _pushed.push_back({state, like.goods, like.version, like.livesBought, like.giftDay});
        if (_pushed.size() > KeptStates) _pushed.pop_front();
        _unproven.reset();
        if (std::ranges::find(_committed, state) == _committed.end()) _unproven = state;
    }
    if (isOnDisk) {
        Committed(held);
        _sinceSaved = {Now(held)};
        return;
    }
    if (isNew(_sinceSaved.back())) _sinceSaved.push_back(Now(held));
}

void ResumeModel::Committed(const Holdings& held) {
    if (_unproven == WithoutLives(held)) _unproven.reset();
    if (!_committed.empty() && _committed.back() == WithoutLives(held)) return;
    _committed.push_back(WithoutLives(held));
    if (_committed.size() > KeptStates) _committed.pop_front();
}

} // namespace Tolva::Abuse
