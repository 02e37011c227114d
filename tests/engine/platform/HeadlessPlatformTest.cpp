// The headless input script: its text form, its errors, and delivery by frame.
#include <gmock/gmock.h>

#include "engine/platform/headless/HeadlessPlatform.h"

namespace engine {
namespace {

// Checks the path scripted input takes: text is parsed into entries, the platform is given the
// script, and each PollInput call hands over the entries of one frame. Polls count frames from 1,
// so the tests poll in order and an entry for frame 2 arrives with the second poll. Keys and wheel
// turns queued by hand travel the same way but come with the very next poll. The last test follows
// the device clock, which the same polls move forward.
TEST(InputScriptTest, ParsesEventsCommentsAndOrder) {
    InputScript script = InputScript::Parse(
        "# a drag\n"
        "2 pause\n"
        "3 down 100 200\n"
        "\n"
        "3 up 120 200 1\n"
        "4 move 110.5 200  # comment after an event\n"
        "9 quit\n");
    // Seven lines of text give five entries: the comment line and the blank one leave none.
    ASSERT_EQ(script.entries().size(), 5u);
    EXPECT_EQ(script.lastFrame(), 9);
    auto frame3 = script.EntriesFor(3);
    ASSERT_EQ(frame3.size(), 2u);
    // Entries that share a frame keep the order they were written in, so a press stays ahead of
    // its release.
    EXPECT_EQ(frame3[0].pointer.type, PlatformPointerEvent::Type::Down);
    EXPECT_EQ(frame3[1].pointer.type, PlatformPointerEvent::Type::Up);
    // The optional third number after X and Y is the button.
    EXPECT_EQ(frame3[1].pointer.button, 1);
    EXPECT_FLOAT_EQ(script.EntriesFor(4)[0].pointer.x, 110.5f);
    EXPECT_EQ(script.EntriesFor(2)[0].kind, InputScript::Entry::Kind::Pause);
}

TEST(InputScriptTest, BadLinesNameTheSourceLineAndProblem) {
    struct Case {
        const char* text;
        const char* message;
    };
    for (const auto& [text, message] :
         {Case{"1 down 1 2\nx down 1 2", "moves.txt:2: expected a frame number"},
          Case{"0 down 1 2", "moves.txt:1: expected a frame number"},
          Case{"5", "moves.txt:1: expected an event"},
          Case{"5 jump 1 2", "moves.txt:1: unknown event 'jump'"},
          Case{"5 down 1", "moves.txt:1: 'down' needs X Y"},
          Case{"5 move a 2", "moves.txt:1: X and Y must be numbers"},
          Case{"5 up 1 nan", "moves.txt:1: X and Y must be numbers"},
          Case{"5 up 1 2 7", "moves.txt:1: BUTTON must be 0, 1 or 2"},
          Case{"#ok\n\n5 quit now", "moves.txt:3: 'quit' takes no arguments"},
          Case{"5 key", "moves.txt:1: 'key' needs one lower-case letter or digit"},
          Case{"5 key ab", "moves.txt:1: 'key' needs one lower-case letter or digit"},
          Case{"5 key D", "moves.txt:1: 'key' needs one lower-case letter or digit"},
          Case{"5 wheel 1 2", "moves.txt:1: 'wheel' needs X Y DY"},
          Case{"5 wheel 1 2 3 4 5", "moves.txt:1: 'wheel' needs X Y DY"},
          Case{"5 wheel 1 y 3", "moves.txt:1: X and Y must be numbers"},
          Case{"5 wheel 1 2 inf", "moves.txt:1: DY and DX must be numbers"},
          Case{"5 wheel 1 2 1 up", "moves.txt:1: DY and DX must be numbers"},
          Case{"4 down 1 2\n# lifted\n4 up 1 2\n3 quit",
               "moves.txt:4: frame 3 comes after frame 4 of line 3"}}) {
        try {
            InputScript::Parse(text, "moves.txt");
            // Reached only when Parse did not throw, so text that is wrongly accepted fails the
            // test instead of passing unseen.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const InputScriptError& error) {
            // Streaming the text tells which case failed, as all of them share this one check.
            EXPECT_THAT(error.what(), ::testing::HasSubstr(message)) << text;
            EXPECT_THAT(error.what(), ::testing::StartsWith("[Input] "));
        }
    }
    // A file that cannot be opened gives the same error type as bad text, so a caller needs a
    // single handler.
    EXPECT_THROW(InputScript::Load("/nonexistent/input.txt"), InputScriptError);
    // A folder opens as a stream that reads nothing: it is not an empty script.
    EXPECT_THROW(InputScript::Load(PLOVETS_TEST_DATA_DIR "/input"), InputScriptError);
}

TEST(InputScriptTest, WheelLinesCarryTheirPointAndBothScrollAmounts) {
    InputScript script = InputScript::Parse("2 wheel 360 640 1\n3 wheel 10.5 20 -0.25 0.75\n");
    ASSERT_EQ(script.entries().size(), 2u);
    // The text order is X Y DY and then an optional DX. This line leaves DX out, which must read
    // as 0.
    const auto& notch = script.entries()[0];
    EXPECT_EQ(notch.kind, InputScript::Entry::Kind::Wheel);
    EXPECT_FLOAT_EQ(notch.wheel.x, 360.0f);
    EXPECT_FLOAT_EQ(notch.wheel.y, 640.0f);
    EXPECT_FLOAT_EQ(notch.wheel.dy, 1.0f);
    EXPECT_FLOAT_EQ(notch.wheel.dx, 0.0f);
    const auto& trackpad = script.entries()[1];
    EXPECT_FLOAT_EQ(trackpad.wheel.dy, -0.25f);
    EXPECT_FLOAT_EQ(trackpad.wheel.dx, 0.75f);

    HeadlessPlatform platform;
    platform.SetInputScript(script);
    // The braces do not follow the order of the script text: here dx comes before dy, so the 3 is
    // read back below as dy.
    platform.QueueWheel({1, 2, 0, 3});
    PlatformFrameInput first;
    platform.PollInput(first);
    ASSERT_EQ(first.wheel.size(), 1u) << "a queued turn comes with the next poll";
    EXPECT_FLOAT_EQ(first.wheel[0].dy, 3.0f);
    PlatformFrameInput second;
    platform.PollInput(second);
    // The second poll is frame 2: it brings that line's turn alone, without the queued one again
    // and without the turn of frame 3.
    ASSERT_EQ(second.wheel.size(), 1u);
    EXPECT_TRUE(second.pointer.empty()) << "a wheel turn is no pointer event";
    EXPECT_FLOAT_EQ(second.wheel[0].x, 360.0f);
}

TEST(HeadlessPlatformTest, DeliversScriptedEventsOnTheirFrames) {
    HeadlessPlatform platform;
    EXPECT_EQ(platform.ScreenWidth(), 720);
    EXPECT_EQ(platform.ScreenHeight(), 1280);
    EXPECT_DOUBLE_EQ(platform.FrameDeltaSeconds(), 1.0 / 60.0);
    platform.SetInputScript(
        InputScript::Parse("2 down 5 6\n2 pause\n2 key d\n3 resume\n3 quit\n"));

    PlatformFrameInput first;
    platform.PollInput(first);
    // Nothing is scripted for frame 1, so the first poll must not bring the events of frame 2
    // early.
    EXPECT_TRUE(first.pointer.empty());
    EXPECT_FALSE(first.pauseChanged);

    PlatformFrameInput second;
    platform.PollInput(second);
    ASSERT_EQ(second.pointer.size(), 1u);
    EXPECT_FLOAT_EQ(second.pointer[0].y, 6.0f);
    // pauseChanged says that this frame carries a pause or resume, and paused says which one.
    // Frame 3 sets the first again with the second false.
    EXPECT_TRUE(second.pauseChanged);
    EXPECT_TRUE(second.paused);
    EXPECT_EQ(second.keys, std::vector<char>{'d'});

    PlatformFrameInput third;
    platform.PollInput(third);
    EXPECT_TRUE(third.pauseChanged);
    EXPECT_FALSE(third.paused);
    EXPECT_TRUE(third.quitRequested);
    // Each poll gets a fresh input, so an empty list here shows that the platform does not deliver
    // the key of frame 2 again.
    EXPECT_TRUE(third.keys.empty());

    // The script ended at frame 3, yet a queued key still comes with the next poll.
    platform.QueueKey('7');
    PlatformFrameInput fourth;
    platform.PollInput(fourth);
    EXPECT_EQ(fourth.keys, std::vector<char>{'7'});
}

TEST(HeadlessPlatformTest, DeviceClockStartsAtAFixedDateAndFollowsTheFrames) {
    // Declared outside the block so that the clock outlives the platform, which the last check
    // needs.
    std::shared_ptr<IDeviceClock> clock;
    {
        HeadlessPlatform platform;
        clock = platform.DeviceClock();
        const DateTime start = DateTime::FromParts(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc);
        EXPECT_EQ(clock->UtcNow(), start);
        // The steady clock's starting value is not fixed by the test, so only the difference from
        // it is compared.
        const double steadyAtStart = clock->SteadySeconds();
        // Polling is what moves the time: 90 polls of 1/60 s make 1.5 s.
        for (int i = 0; i < 90; ++i) {
            PlatformFrameInput input;
            platform.PollInput(input);
        }
        // Ninety fixed frames are a second and a half, whatever the wall clock did.
        EXPECT_EQ(clock->UtcNow(), start.AddSeconds(1.5));
        EXPECT_DOUBLE_EQ(clock->SteadySeconds() - steadyAtStart, 1.5);
        EXPECT_EQ(clock->ToLocal(clock->UtcNow()).Hour(), 0) << "the local zone is UTC";
        // Asking the platform again must give the same time, not a clock that starts over.
        EXPECT_EQ(platform.DeviceClock()->UtcNow(), clock->UtcNow());
    }
    // A clock kept past its platform stands still instead of reading freed memory.
    EXPECT_EQ(clock->UtcNow(),
              DateTime::FromParts(2026, 1, 1, 0, 0, 1, DateTimeKind::Utc).AddSeconds(0.5));
}

}  // namespace
}  // namespace engine
