/*
 * Checks who hears a broadcast, in which order and when. Listeners subscribe when they are built
 * and append their name and the message's number to one shared list, which Send empties as it
 * returns it. The order of the names is thus the order of delivery, nested sends included.
 */
#include <functional>
#include <memory>

#include "framework/bus/Messages.h"
#include "support/IdleGame.h"

namespace Tolva::Testing {
namespace {

using enum eBroadcastHandlerType;

/// Writes its name and the jewel count of each message it hears.
struct Listener : BroadCastHandler {
    Listener(std::string name, eBroadcastHandlerType type, Names& heard)
        : name(std::move(name)), type(type), heard(heard) {
        Global::SubscribeHandler(this);
    }

    std::string HandlerName() const override { return name; }
    eBroadcastHandlerType GetHandlerType() const override { return type; }
    void OnSubscribe(const IBroadcast& message) override {
        heard.push_back(name + std::to_string(message.As<MsgUpdateJewel>()->Jewel));
        // The action is taken out before it runs, so a nested send that reaches this listener
        // again does not repeat it.
        if (const auto action = std::exchange(once, {})) action();
    }

    std::string name;
    eBroadcastHandlerType type;
    Names& heard;
    std::function<void()> once;
};

class BusTest : public IdleGame {
protected:
    BusTest() { Boot(); }

    Names Send(eBroadcastHandlerType mask, int value) {
        Global::BroadCast(mask, MsgUpdateJewel(value));
        return std::exchange(heard, {});
    }

    Names heard;
};

TEST_F(BusTest, TheMaskSelectsTheRecipientsAndHigherTypesHearFirst) {
    // Subscribed from the lowest type to the highest, so the order heard comes from the type and
    // not from the time of subscribing.
    const Listener plain("plain", DEFAULT, heard);
    const Listener page("page", PAGE, heard);
    const Listener widget("widget", WIDGET, heard);
    EXPECT_EQ(Send(WIDGET, 1), Names{"widget1"});
    EXPECT_EQ(Send(PAGE, 2), Names{"page2"});
    EXPECT_EQ(Send(GAME_FLOW, 3), (Names{"widget3", "page3"}));
    EXPECT_EQ(Send(ALL, 4), (Names{"widget4", "page4", "plain4"}));
    EXPECT_EQ(MsgStartEpisode().MsgCategory(), eBroadcastCategory::PAGE);
    EXPECT_EQ(static_cast<unsigned>(MsgClosedInterstitial(true).BroadcastCode()), 0x0400000CU);
}

TEST_F(BusTest, RecipientsAreFixedAtTheSendAndNestedSendsFinishFirst) {
    Listener first("first", WIDGET, heard);
    Listener leaving("leaving", GAME, heard);
    auto dying = std::make_unique<Listener>("dying", PAGE, heard);
    std::unique_ptr<Listener> late;
    first.once = [&] {
        leaving.UnSubscribeHandler();
        dying.reset();
        late = std::make_unique<Listener>("late", SYSTEM, heard);
        Global::BroadCast(ALL, MsgUpdateJewel(2));
    };
    // The outer send still reaches leaving, which has unsubscribed, but skips dying, which no
    // longer exists, and late, which came after it began. The nested send sees the new set and
    // ends before the outer one goes on.
    EXPECT_EQ(Send(ALL, 1), (Names{"first1", "first2", "late2", "leaving1"}));
}

TEST_F(BusTest, AnInactiveHandlerIsDroppedAtTheNextFrame) {
    Listener widget("widget", WIDGET, heard);
    widget.UnSubscribe();
    EXPECT_EQ(Send(WIDGET, 1), Names{});
    Frames(1);
    // Comes too late: the frame has already removed the handler from the bus.
    widget.Subscribe();
    EXPECT_EQ(Send(WIDGET, 2), Names{});
}

TEST_F(BusTest, DelayedSendsArriveOnceWhenTheirWaitIsOver) {
    const Listener widget("widget", WIDGET, heard);
    Global::WaitForSecondsBroadCast(WIDGET, 0.51F, std::make_shared<MsgUpdateJewel>(1));
    Global::WaitForFrameOfNextBroadCast(WIDGET, std::make_shared<MsgUpdateJewel>(2));
    EXPECT_EQ(heard, Names{});
    // 0.51 seconds are 30.6 frames at 60 a second, so 30 bring only the next-frame message and
    // five more the other.
    Frames(30);
    EXPECT_EQ(heard, Names{"widget2"});
    Frames(5);
    EXPECT_EQ(heard, (Names{"widget2", "widget1"}));
}

} // namespace
} // namespace Tolva::Testing
