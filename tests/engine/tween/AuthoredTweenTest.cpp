// Authored tweens: each property kind, eases and curves, delays, loops,
// unscaled time, restart and playing backwards.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/tween/AuthoredTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Drives authored tweens on live game objects and checks the values they write into the
// components. Make gives an object the RectTransform, Image and CanvasGroup that the tested
// properties need, and a test then adjusts the ease, delay or loops before starting the tween.
// Most tests pass time in by hand through Tick, so progress is exact and no frame loop is
// involved. The time scale test steps the engine instead, because there the choice between game
// time and unscaled time is what matters.
class AuthoredTweenTest : public ::testing::Test {
protected:
    AuthoredTween& Make(TweenProperty property, Vector4 from, Vector4 to, float duration = 1.0f) {
        GameObject& object = GameObject::CreateWithTransform<RectTransform>("Tweened");
        object.AddComponent<Image>();
        object.AddComponent<CanvasGroup>();
        auto& tween = object.AddComponent<AuthoredTween>();
        tween.property = property;
        tween.from = from;
        tween.to = to;
        tween.duration = duration;
        // Linear makes the eased value equal the elapsed fraction, so a test can work out expected
        // values by plain interpolation. Tests of other shapes override it after Make returns.
        tween.ease = Ease::Linear;
        return tween;
    }

    HeadlessPlatform platform{100, 100};
    // Built from the platform, so it must be declared after it: members are constructed in this
    // order and destroyed in reverse.
    Engine engine{platform};
};

TEST_F(AuthoredTweenTest, EachPropertyKindIsWrittenHalfwayAtHalfTime) {
    struct Case {
        TweenProperty property;
        Vector4 from, to;
        std::function<Vector4(GameObject&)> read;
    };
    auto rect = [](GameObject& o) -> RectTransform& {
        return static_cast<RectTransform&>(o.transform());
    };
    // Each reader packs its property into the same Vector4 slots that from and to use. Slots a
    // property does not have are zero in the row and in the reader, so one four-way comparison
    // fits them all.
    const Case cases[] = {
        {TweenProperty::LocalPosition,
         {0, 0, 0, 0},
         {2, 4, 6, 0},
         [](GameObject& o) {
             auto p = o.transform().localPosition();
             return Vector4(p.x, p.y, p.z, 0);
         }},
        {TweenProperty::LocalScale,
         {1, 1, 1, 0},
         {3, 3, 1, 0},
         [](GameObject& o) {
             auto s = o.transform().localScale();
             return Vector4(s.x, s.y, s.z, 0);
         }},
        {TweenProperty::LocalEulerZ,
         {0, 0, 0, 0},
         {90, 0, 0, 0},
         [](GameObject& o) { return Vector4(o.transform().localEulerAngles().z, 0, 0, 0); }},
        {TweenProperty::AnchoredPosition,
         {0, 0, 0, 0},
         {10, 20, 0, 0},
         [rect](GameObject& o) {
             auto p = rect(o).anchoredPosition();
             return Vector4(p.x, p.y, 0, 0);
         }},
        {TweenProperty::SizeDelta,
         {0, 0, 0, 0},
         {100, 50, 0, 0},
         [rect](GameObject& o) {
             auto s = rect(o).sizeDelta();
             return Vector4(s.x, s.y, 0, 0);
         }},
        {TweenProperty::CanvasGroupAlpha,
         {1, 0, 0, 0},
         {0, 0, 0, 0},
         [](GameObject& o) { return Vector4(o.GetComponent<CanvasGroup>()->alpha(), 0, 0, 0); }},
        {TweenProperty::GraphicColor,
         {0, 0, 0, 1},
         {1, 0.5f, 0, 0},
         [](GameObject& o) {
             auto c = o.GetComponent<Image>()->color();
             return Vector4(c.r, c.g, c.b, c.a);
         }},
        {TweenProperty::GraphicAlpha,
         {1, 0, 0, 0},
         {0.5f, 0, 0, 0},
         [](GameObject& o) { return Vector4(o.GetComponent<Image>()->color().a, 0, 0, 0); }},
        {TweenProperty::ImageFillAmount,
         {0, 0, 0, 0},
         {1, 0, 0, 0},
         [](GameObject& o) { return Vector4(o.GetComponent<Image>()->fillAmount(), 0, 0, 0); }},
    };
    for (const Case& c : cases) {
        // Adds the property's number to a failure message, since the checks below are shared by
        // all rows.
        SCOPED_TRACE(static_cast<int>(c.property));
        AuthoredTween& tween = Make(c.property, c.from, c.to);
        tween.Restart();
        tween.Tick(0.5f);
        const Vector4 got = c.read(tween.gameObject());
        // For GraphicColor this is (0, 0, 0, 1) + (1, 0.5, 0, -1) * 0.5 = (0.5, 0.25, 0, 0.5).
        const Vector4 want = c.from + (c.to - c.from) * 0.5f;
        EXPECT_NEAR(got.x, want.x, 1e-3f);
        EXPECT_NEAR(got.y, want.y, 1e-3f);
        EXPECT_NEAR(got.z, want.z, 1e-3f);
        EXPECT_NEAR(got.w, want.w, 1e-3f);
    }
}

TEST_F(AuthoredTweenTest, EasesCurvesAndDelaysShapeTheProgress) {
    AuthoredTween& eased = Make(TweenProperty::ImageFillAmount, {0, 0, 0, 0}, {1, 0, 0, 0});
    eased.ease = Ease::InQuad;
    eased.delay = 0.5f;
    eased.Restart();
    // This tick is used up by the delay, so the position stays at 0. The next one brings the play
    // to half time, where InQuad gives 0.5 * 0.5 = 0.25.
    eased.Tick(0.5f);
    EXPECT_FLOAT_EQ(eased.Position(), 0.0f);
    eased.Tick(0.5f);
    EXPECT_NEAR(eased.gameObject().GetComponent<Image>()->fillAmount(), 0.25f, 1e-5f);

    AuthoredTween& curved = Make(TweenProperty::ImageFillAmount, {0, 0, 0, 0}, {1, 0, 0, 0});
    curved.curve = AnimationCurve::Linear(0, 1, 1, 0);  // runs from `to` back to `from`
    curved.Restart();
    // A quarter of the way along, the falling curve is at 0.75, and that becomes the fill amount
    // although the ease is still linear.
    curved.Tick(0.25f);
    EXPECT_NEAR(curved.gameObject().GetComponent<Image>()->fillAmount(), 0.75f, 1e-5f);
}

TEST_F(AuthoredTweenTest, LoopsRestartOrGoBackAndForthAndThenComplete) {
    AuthoredTween& restart = Make(TweenProperty::ImageFillAmount, {0, 0, 0, 0}, {1, 0, 0, 0});
    restart.loops = 2;
    int completions = 0;
    restart.onComplete.Subscribe([&] { ++completions; });
    restart.Restart();
    // One full play and a quarter of the second. The next tick brings the total to 2.25, past the
    // two plays, so the position stays at the end and onComplete has run once, not once per loop.
    restart.Tick(1.25f);
    EXPECT_NEAR(restart.Position(), 0.25f, 1e-5f);
    restart.Tick(1.0f);
    EXPECT_FALSE(restart.IsPlaying());
    EXPECT_FLOAT_EQ(restart.Position(), 1.0f);
    EXPECT_EQ(completions, 1);

    AuthoredTween& yoyo = Make(TweenProperty::ImageFillAmount, {0, 0, 0, 0}, {1, 0, 0, 0});
    yoyo.loops = -1;
    yoyo.loopType = LoopType::Yoyo;
    yoyo.Restart();
    // The second play of a yoyo runs backwards, so 0.25 into it the position is 1 - 0.25 = 0.75.
    yoyo.Tick(1.25f);
    EXPECT_NEAR(yoyo.Position(), 0.75f, 1e-5f);
    yoyo.Tick(10.0f);  // ten more plays: it is again on its way back
    EXPECT_TRUE(yoyo.IsPlaying());
    EXPECT_NEAR(yoyo.Position(), 0.75f, 1e-4f);
}

TEST_F(AuthoredTweenTest, PlayingBackwardsReturnsToTheStartAndRestartBeginsAgain) {
    AuthoredTween& tween = Make(TweenProperty::ImageFillAmount, {0, 0, 0, 0}, {1, 0, 0, 0});
    int completions = 0;
    tween.onComplete.Subscribe([&] { ++completions; });
    tween.Restart();
    tween.Tick(0.6f);
    tween.PlayBackwards();
    EXPECT_TRUE(tween.IsBackwards());
    tween.Tick(0.2f);
    EXPECT_NEAR(tween.Position(), 0.4f, 1e-5f);
    // Only 0.4 is left before the start, so the position stops at 0 instead of going negative.
    // Arriving there counts as a completion too.
    tween.Tick(1.0f);
    EXPECT_FLOAT_EQ(tween.Position(), 0.0f);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(completions, 1);
    tween.Restart();
    EXPECT_FALSE(tween.IsBackwards());
    tween.Complete();
    EXPECT_FLOAT_EQ(tween.gameObject().GetComponent<Image>()->fillAmount(), 1.0f);
    EXPECT_EQ(completions, 2);
}

TEST_F(AuthoredTweenTest, UnscaledTweensRunWhileTheGameIsPausedByTimeScale) {
    AuthoredTween& scaled = Make(TweenProperty::ImageFillAmount, {0, 0, 0, 0}, {1, 0, 0, 0});
    AuthoredTween& unscaled = Make(TweenProperty::ImageFillAmount, {0, 0, 0, 0}, {1, 0, 0, 0});
    unscaled.unscaledTime = true;
    scaled.playOnEnable = true;
    // The object was already active when playOnEnable was set, so it is switched off and on again
    // to get a fresh enable.
    scaled.gameObject().SetActive(false);
    scaled.gameObject().SetActive(true);
    EXPECT_TRUE(scaled.IsPlaying());
    unscaled.Restart();
    Time::SetTimeScale(0.0f);
    for (int frame = 0; frame < 30; ++frame) {
        engine.Step();
    }
    // Time scale is set through a static call, so it is put back before the checks and not left at
    // zero.
    Time::SetTimeScale(1.0f);
    EXPECT_FLOAT_EQ(scaled.Position(), 0.0f);
    EXPECT_NEAR(unscaled.Position(), 0.5f, 0.02f);
}

}  // namespace
}  // namespace engine
