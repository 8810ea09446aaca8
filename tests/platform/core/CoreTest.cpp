/*
 * Covers the small parts that the rest builds on: text formatting and parsing, random numbers, the
 * clock, touch input, signals and routines. Most are tested alone, without a runtime; only the
 * routines need one, because their waits are counted in its frames.
 */
#include <nlohmann/json.hpp>

#include "platform/RuntimeTest.h"
#include "platform/core/Format.h"
#include "platform/core/Json.h"
#include "platform/core/Signal.h"

namespace Tolva::Platform {
namespace {

// The arguments are "a", 7, 1.5, 12 and -4, so the first case reads a_, 7 and 12. The sign is not
// counted among the digits of D3. An index out of range, an unknown format or an absurd width
// leaves the placeholder as written.
TEST(Format, FillsGoodPlaceholdersAndKeepsBadOnes) {
    const std::pair<const char*, const char*> cases[] = {
        {"{0}_{1}{3:D2}", "a_712"},
        {"{1:00}:{3:000}", "07:012"},
        {"{2} {2:F2}", "1.5 1.50"},
        {"{4:D3}", "-004"},
        {"{{{1}}}", "{7}"},
        {"{5} {-1} {x} {}", "{5} {-1} {x} {}"},
        {"{1:Q} {1:D999999999}", "{1:Q} {1:D999999999}"},
        {"} {0", "} {0"},
    };
    for (const auto& [format, expected] : cases) EXPECT_EQ(Format(format, "a", 7, 1.5F, 12U, -4), expected);
}

// Space around the number and one sign are accepted. The range is that of 32 bits: the lowest
// value parses, and one above the highest does not.
TEST(Format, ParsesOnlyWholeIntegers) {
    EXPECT_EQ(ParseInt(" +12\n"), 12);
    EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
    for (const char* bad : {"", " ", "+", "+-1", "1x", "1.0", "2147483648"})
        EXPECT_FALSE(ParseInt(bad)) << bad;
}

TEST(Json, KeepsKeyOrderAndRefusesBadTextWithoutQuotingIt) {
    EXPECT_EQ(WriteJson(*ParseJson(R"({"b": 1, "a": ["[[\"["]})")), R"({"b":1,"a":["[[\"["]})");
    // Nesting this deep must come back as an error instead of exhausting the stack.
    EXPECT_FALSE(ParseJson(std::string(100000, '[') + std::string(100000, ']')));

    // The message gives the line but none of the text, since a token in it could otherwise end up
    // in a log.
    const auto cutOff = ParseJson("{\n\"token\": \"secret");
    EXPECT_NE(cutOff.Error().find("line 2"), std::string::npos);
    EXPECT_EQ(cutOff.Error().find("secret"), std::string::npos);
}

// The upper end of a range is excluded, so -2 to 3 gives five values, and an empty range returns
// its start. The fixed seed makes the 200 draws the same in every run.
TEST(Random, GivesTheSameDrawsEverywhereAndCoversItsRange) {
    EXPECT_EQ(Random(0).Next(), 0xE220A8397B1DCDAFU);
    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-2, 3));
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1, 2}));
    EXPECT_EQ(random.Range(4, 4), 4);
}

// The frames average a little less than 1/60 s and last about 59.6 s together, yet each counts as
// one step, so the clock advances exactly 60 s.
TEST(Clock, StepsOncePerJitteryFrameAndCapsAStall) {
    Clock clock(ParseUtc("2026-02-28T23:59:30Z"));
    for (int frame = 0; frame < 3600; ++frame)
        ASSERT_EQ(clock.BeginFrame(frame % 3 ? 0.0158F : 0.0181F, false), 1);
    EXPECT_EQ(FormatUtc(clock.UtcNow()), "2026-03-01T00:00:30Z");
    // A stall of 5 s is cut to 6 steps and the rest is dropped; otherwise the 144 short frames
    // below would yield more than 60.
    EXPECT_EQ(clock.BeginFrame(5, false), 6);
    EXPECT_EQ(clock.BeginFrame(Clock::FixedStep, true), 0);

    int steps = 0;
    for (int frame = 0; frame < 144; ++frame) steps += clock.BeginFrame(1.0F / 144, false);
    EXPECT_EQ(steps, 60);
    for (const char* bad : {"2026-02-30T00:00:00Z", "2026-03-05 12:00:00", "2026-03-05T24:00:00Z"})
        EXPECT_FALSE(ParseUtc(bad));
}

// The first Moved has no Began before it and is dropped, and the two later moves merge into the
// last. Each frame then shows one phase, and a finger without news is Stationary.
TEST(Input, ShowsEveryPhaseOfAFlickThatFitsInOneFrame) {
    using enum TouchPhase;
    Input input;
    for (const Touch touch : {Touch{Moved, {1, 1}},
                              {Began, {2, 2}},
                              {Moved, {3, 3}},
                              {Moved, {4, 4}},
                              {Ended, {4, 4}},
                              {Began, {5, 5}}})
        input.Push(touch);

    for (const Touch expected :
         {Touch{Began, {2, 2}}, {Moved, {4, 4}}, {Ended, {4, 4}}, {Began, {5, 5}}, {Stationary, {5, 5}}}) {
        input.BeginFrame();
        ASSERT_TRUE(input.CurrentTouch());
        EXPECT_EQ(input.CurrentTouch()->phase, expected.phase);
        EXPECT_EQ(input.CurrentTouch()->position, expected.position);
    }
}

TEST(Signal, SurvivesListenersThatChangeOrDestroyIt) {
    auto signal = std::make_unique<Signal<int>>();
    Lifetime first;
    Lifetime second;
    Lifetime gone;
    std::string heard;
    signal->Connect(gone, [&](int) { heard += "gone "; });
    signal->Connect(first, [&](int value) {
        // Takes effect within the same emission: second comes later in the order and is never
        // heard. The listener added on the next line first hears value 2.
        if (value == 1) signal->Disconnect(second);
        if (value == 1) signal->Connect(first, [&](int) { heard += "late "; });
        // Destroys the signal in the middle of its own emission. The next line still uses this
        // closure, so it has to outlive the signal until the call returns, and late must not be
        // called any more.
        if (value == 3) signal.reset();
        heard += "first ";
    });
    signal->Connect(second, [&](int) { heard += "second "; });
    gone.Reset();

    for (const int value : {1, 2, 3}) signal->Emit(value);
    EXPECT_EQ(heard, "first first late first ");
}

class Routines : public RuntimeTest {
protected:
    // The frame number shows when a step ran, not just in which order.
    void Note(const char* what) { calls.push_back(Format("{0}@{1}", what, TheClock().FrameCount())); }

    Routine Inner() {
        Note("inner");
        co_yield EndOfFrame{};
        Note("end");
    }
    Routine Outer() {
        co_yield Inner();
        co_yield EndOfFrame{};
        Note("nextEnd");
        co_yield Seconds{0.49F};
        Note("seconds");
        co_yield Until{[] { return TheClock().FrameCount() >= 40; }};
        Note("until");
    }
    // The first wait is needed because StartRoutine runs the first step before handle is assigned.
    // After Stop the code runs on to its next co_yield, but Inner is never begun.
    Routine StopsItself() {
        co_yield NextFrame{};
        handle.Stop();
        Note("stopped");
        co_yield Inner();
    }
    static Routine Throws() {
        co_yield NextFrame{};
        throw std::runtime_error("broken routine");
    }

    RoutineHandle handle;
};

TEST_F(Routines, RunTheirFirstStepAtOnceAndKeepToTheirWaits) {
    // Two waits for the end of a frame take two frames, not one. From frame 2, 0.49 s is 29.4
    // frames, rounded up to 30, hence 32.
    handle = StartRoutine(*this, Outer());
    Frames(50);
    EXPECT_EQ(calls, (Calls{"inner@0", "end@1", "nextEnd@2", "seconds@32", "until@40"}));
    EXPECT_FALSE(handle.IsRunning());
}

// Deactivating the host ends its routine for good, and one started while the host is inactive
// never runs, even after reactivation. So inner is noted only once.
TEST_F(Routines, EndByThemselvesAndWithTheirHost) {
    handle = StartRoutine(*this, StopsItself());
    auto& host = SceneObject::Create("host").AddComponent<Behaviour>();
    host.StartRoutine(Outer());
    host.Object().SetActive(false);
    host.StartRoutine(Outer());
    host.Object().SetActive(true);
    Frames(5);
    EXPECT_EQ(calls, (Calls{"inner@0", "stopped@1"}));
}

// The exception is thrown inside a frame, where the runtime turns it into one error and a request
// to quit with code 1.
TEST_F(Routines, AnExceptionEndsTheRunWithAnError) {
    StartRoutine(*this, Throws());
    Frames(2);
    EXPECT_TRUE(runtime.IsQuitRequested());
    EXPECT_EQ(runtime.ExitCode(), 1);
    EXPECT_EQ(Testing::TakeErrors("broken routine"), 1);
}

} // namespace
} // namespace Tolva::Platform
