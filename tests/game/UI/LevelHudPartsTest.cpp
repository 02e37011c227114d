// The level screen's parts on their own: the time bar's colours, pulse and blink over the last
// seconds and its reward marks; the extra-time description; which words the praise picks by
// length band and occurrence; and the frost fading out over a freeze's last moment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/AuthoredTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/UI/Elements/LevelHud/TimedLevelsVisualController.h"
#include "game/UI/Elements/LevelHud/WordConstructedFeedbackUI.h"
#include "game/UI/Elements/TimeIndicators/ExtraTimeOfferPopup.h"
#include "game/UI/Elements/TimeIndicators/RemainingTimeIndicatorUI.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Color;
using engine::GameObject;
using korvel::Plovets::UI::Elements::TimedLevelsVisualController;
using korvel::Plovets::UI::Elements::WordConstructedFeedbackHolder;
using korvel::Plovets::UI::Elements::WordConstructedFeedbackUI;
using korvel::Plovets::UI::Elements::TimeIndicators::ExtraTimeOfferPopup;
using korvel::Plovets::UI::Elements::TimeIndicators::RemainingTimeIndicatorUI;

// Parts of the level screen are tested without launching a game: a test creates bare images, texts
// and tweens on a small canvas, hands them to the part through its settings or public fields, and
// initializes it. It then plays the game's role by calling the part's event methods directly, such
// as timer ticks, found words and freeze updates, and reads the result back from the same objects.
// References have to be set before Initialize(). Time passes only where a test steps frames, so
// tweens otherwise stay where the calls left them.
class LevelHudPartsTest : public engine::testing::UiFixture {
protected:
    // Created on first use and shared by the parts of one test; a test that needs no parts creates
    // no canvas.
    engine::Transform& Canvas() {
        if (canvas_ == nullptr)
            canvas_ = &engine::UiFactory::CreateCanvas("Canvas", engine::Vector2(360, 640));
        return canvas_->transform();
    }
    GameObject& Part(const char* name) {
        return engine::UiFactory::CreateRect(name, Canvas()).gameObject();
    }
    engine::AuthoredTween& Animation(const char* name) {
        auto& tween = Part(name).AddComponent<engine::AuthoredTween>();
        tween.duration = 0.2f;
        return tween;
    }
    // Reads and resets: completing the tween puts it to rest, so the next tick's answer concerns
    // that tick alone. Without it, the pulse started at 60 would still be playing at 31 and be
    // taken for a new one. Ask once per tween and tick, as a second call returns false.
    static bool Restarted(engine::AuthoredTween& tween) {
        const bool playing = tween.IsPlaying();
        tween.Complete();
        return playing;
    }

    GameObject* canvas_ = nullptr;
};

TEST_F(LevelHudPartsTest, TheTimeBarTurnsAndPulsesOverTheLastThirtySecondsAndBlinksAtItsMarks) {
    const Color normal = Color::FromBytes(62, 155, 92);
    const Color late = Color::FromBytes(214, 69, 69);
    RemainingTimeIndicatorUI::Settings settings;
    auto& fill = Part("Fill").AddComponent<engine::Image>();
    auto& time = Part("Time").AddComponent<engine::Text>();
    settings.timeBarImage = &fill;
    settings.timeText = &time;
    settings.defaultTimeBarColor = normal;
    settings.thirtySecondsTimeBarColor = late;
    auto& pulse = Animation("Pulse");
    auto& blink = Animation("Blink");
    settings.pulseAnimation = &pulse;
    settings.blinkAnimation = &blink;
    RemainingTimeIndicatorUI bar;
    bar.Initialize(settings);
    // 90 seconds read as 01:30. The pulse check below also makes sure that the table starts with a
    // resting tween.
    bar.Setup(90, 40, 20);
    EXPECT_EQ(time.text(), "01:30");
    EXPECT_FALSE(Restarted(pulse)) << "the set-up itself animates nothing";

    // The late colour begins at 30, not 31. The pulse plays at 60 and then on each listed second
    // from 30 down, and the blink at 30, 20, 10 and 0. The repeated 30 stands for a second tick
    // within the same second: the colour stays, but nothing is animated again.
    const struct {
        int seconds;
        bool late, pulse, blink;
    } ticks[] = {{89, false, false, false}, {60, false, true, false}, {31, false, false, false},
                 {30, true, true, true},    {30, true, false, false}, {25, true, true, false},
                 {20, true, true, true},    {11, true, true, false},  {10, true, true, true},
                 {0, true, true, true}};
    for (const auto& tick : ticks) {
        SCOPED_TRACE(tick.seconds);
        // The exact time runs half a second below the whole one: 30.5 goes with 31. The last row
        // passes -0.5 with 0, and the text must still read 00:00.
        bar.OnTimerTick(static_cast<float>(tick.seconds) - 0.5f, tick.seconds, 90);
        EXPECT_EQ(fill.color() == late, tick.late);
        EXPECT_EQ(Restarted(pulse), tick.pulse);
        EXPECT_EQ(Restarted(blink), tick.blink);
    }
    EXPECT_EQ(time.text(), "00:00");
    bar.OnTimerTick(125.0f, 125, 130);
    EXPECT_EQ(time.text(), "02:05") << "minutes and seconds, two digits each";
}

TEST_F(LevelHudPartsTest, TheRewardMarksSitInTheirZonesAndOnlyTheLastCoinShowsWithoutThresholds) {
    RemainingTimeIndicatorUI::Settings settings;
    // The order here is shared by the settings below, the expected positions and the index check
    // at the end, so all of them change together.
    const char* names[] = {"First", "Second", "Third", "Divider1", "Divider2"};
    std::vector<engine::RectTransform*> marks;
    for (const char* name : names)
        marks.push_back(&engine::UiFactory::RectOf(Part(name)));
    settings.firstCoinImage = marks[0];
    settings.secondCoinImage = marks[1];
    settings.thirdCoinImage = marks[2];
    settings.firstDividerImage = marks[3];
    settings.secondDividerImage = marks[4];
    RemainingTimeIndicatorUI bar;
    bar.Initialize(settings);
    bar.Setup(60, 40, 20);
    // The dividers stand at 0.4 and 0.2, and each coin in the middle of its zone: the first at (0
    // + 0.2) / 2 = 0.1, the second at (0.2 + 0.4) / 2 = 0.3, the third at (0.4 + 1) / 2 = 0.7. The
    // 40 and 20 passed to Setup act as hundredths of the bar, not as seconds out of 60, which
    // would put the first divider near 0.67.
    const float expected[] = {0.1f, 0.3f, 0.7f, 0.4f, 0.2f};
    for (std::size_t i = 0; i < marks.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_FLOAT_EQ(marks[i]->anchorMin().x, expected[i]);
        EXPECT_TRUE(marks[i]->gameObject().activeSelf());
    }
    // The same bar is set up again, so marks shown by the previous level have to be hidden, not
    // merely left out. Index 2 is the third coin.
    bar.Setup(60, 0, 0);
    for (std::size_t i = 0; i < marks.size(); ++i)
        EXPECT_EQ(marks[i]->gameObject().activeSelf(), i == 2) << names[i];
}

TEST_F(LevelHudPartsTest, TheExtraTimeDescriptionNamesTheSecondsInTheOffersColour) {
    EXPECT_EQ(ExtraTimeOfferPopup::Description(Color(1.0f, 0.0f, 0.0f, 1.0f), 15),
              "Get <color=#FF0000FF>+15</color> seconds to keep playing!");
    // The colour is written as red, green, blue and alpha in two hex digits each: 47, 125, 109 and
    // 128 become 2F, 7D, 6D and 80.
    EXPECT_EQ(ExtraTimeOfferPopup::Description(Color::FromBytes(47, 125, 109, 128), 30),
              "Get <color=#2F7D6D80>+30</color> seconds to keep playing!");
}

TEST_F(LevelHudPartsTest, PraiseGoesByLengthBandAndTheBandsOccurrences) {
    GameObject& holder = Part("Words");
    auto& words = holder.AddComponent<WordConstructedFeedbackUI>();
    auto& message = Part("Message").AddComponent<engine::Text>();
    words.feedbackText = &message;
    // Each holder starts with its shortest and longest word length, followed by the occurrence
    // number. With 0 only the band's first word is praised. With 2 the first is praised and then
    // every second one: APPLE, PEACH and BANANAS are the first, third and fifth words of the long
    // band, MANGO and GRAPES the second and fourth.
    words.feedbackHolder = {WordConstructedFeedbackHolder{3, 4, 0, {"short"}, Color::white()},
                            WordConstructedFeedbackHolder{5, 9, 2, {"long"}, Color::white()}};
    words.Initialize();
    const struct {
        const char* word;
        const char* praise;  // "" when none
    } cases[] = {
        {"CAT", "short"},   {"DOGS", ""},      {"AB", ""},       {"APPLE", "long"},
        {"MANGO", ""},      {"PEACH", "long"}, {"GRAPES", ""},   {"BANANAS", "long"},
        {"ABCDEFGHIJ", ""}, {"OWL", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        // Cleared before each word, since an earlier praise left in the text would pass for this
        // word's.
        message.SetText("");
        korvel::Plovets::CoreGameplay::LevelSystems::Validation::WordConstructedFeedbackParameters
            word;
        word.word = c.word;
        words.OnNewWordConstructed(word);
        EXPECT_EQ(message.text(), c.praise);
    }
    // Words in a band count even when they get no praise, which is why MANGO moves PEACH to third
    // place.
    EXPECT_EQ(words.FoundWordLengths(), (std::vector<int>{3, 4, 5, 5, 5, 6, 7, 3}))
        << "two letters and lengths past every band are not counted";
    // Without this reset OWL would be the fourth word of the short band, after CAT, DOGS and the
    // first OWL, and get no praise.
    words.PrepareForNewLevel();
    EXPECT_TRUE(words.FoundWordLengths().empty());
    message.SetText("");
    korvel::Plovets::CoreGameplay::LevelSystems::Validation::WordConstructedFeedbackParameters
        again;
    again.word = "OWL";
    words.OnNewWordConstructed(again);
    EXPECT_EQ(message.text(), "short") << "a new level praises its first short word again";
}

TEST_F(LevelHudPartsTest, TheFrostFadesOverTheFreezesLastSecondAndGoesWithIt) {
    TimedLevelsVisualController::Settings settings;
    GameObject& frost = Part("Frost");
    auto& overlay = frost.AddComponent<engine::CanvasGroup>();
    auto& slider = Part("FreezeFill").AddComponent<engine::Image>();
    settings.freezeBackground = frost;
    settings.freezeOverlay = &overlay;
    settings.freezeRemainingTimeSlider = &slider;
    // This is both the length of the fade and the remaining time at which it starts.
    settings.hideFreezeVisualsDuration = 1.0f;
    TimedLevelsVisualController controller;
    controller.Initialize(settings);
    controller.FreezeTimeStatusChanged(true);
    controller.FreezeRemainingTimeUpdated(10.0f, 10.0f);
    EXPECT_TRUE(frost.activeSelf());
    EXPECT_FLOAT_EQ(overlay.alpha(), 1.0f);
    // The slider shows the share that is left, 4 / 10 = 0.4, and with more than one second to go
    // the frost stays at full strength.
    controller.FreezeRemainingTimeUpdated(4.0f, 10.0f);
    EXPECT_FLOAT_EQ(slider.fillAmount(), 0.4f);
    EXPECT_FALSE(controller.IsFading());
    // Exactly one second left already starts the fade, so the limit is inclusive.
    controller.FreezeRemainingTimeUpdated(1.0f, 10.0f);
    EXPECT_TRUE(controller.IsFading()) << "at the last second the fade starts";
    // No further time update is sent: once started, the fade runs on frames alone. Thirty frames
    // stop inside it, and seventy in all are past its end.
    Step(30);
    EXPECT_GT(overlay.alpha(), 0.0f);
    EXPECT_LT(overlay.alpha(), 1.0f);
    Step(40);
    EXPECT_FLOAT_EQ(overlay.alpha(), 0.0f);
    EXPECT_FALSE(frost.activeSelf()) << "hidden once faded";
    // The end of the freeze arrives after the fade has hidden the frost, and must not bring it
    // back.
    controller.FreezeTimeStatusChanged(false);
    EXPECT_FALSE(frost.activeSelf());
}

}  // namespace
