// The shop tiles' two small effects, headless with real pointer events: the price button's
// press tween (only on a button that takes presses, in real time while the game is paused) and
// the particle effect kept inside the visible part of the offer list.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/tween/AuthoredTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "game/UI/Elements/Common/CustomButtonAnimator.h"
#include "game/UI/Elements/Shop/IAPProductParticleDisplayer.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::RectTransform;
using engine::UiFactory;
using engine::Vector2;
using korvel::Plovets::UI::Elements::CustomButtonAnimator;
using korvel::Plovets::UI::Elements::Shop::IAPProductParticleDisplayer;

class ShopTileEffectsTest : public engine::testing::UiFixture {
protected:
    ShopTileEffectsTest() : canvas_(UiFactory::CreateCanvas("Canvas", Vector2(360, 640))) {}
    ~ShopTileEffectsTest() override { engine::Time::SetTimeScale(1.0f); }

    // A 200 x 80 button in the middle of the screen with its press tween, authored the way a
    // designer might leave it (playing on enable, in game time); the animator takes it over.
    void MakeButton() {
        button_ = &UiFactory::CreateButton("Buy", canvas_.transform(), Vector2(200, 80), "Buy");
        tween_ = &button_->gameObject().AddComponent<engine::AuthoredTween>();
        tween_->property = engine::TweenProperty::LocalScale;
        tween_->from = engine::Vector4(1.0f, 1.0f, 1.0f, 0.0f);
        tween_->to = engine::Vector4(0.9f, 0.9f, 1.0f, 0.0f);
        tween_->duration = 0.25f;
        tween_->playOnEnable = true;
        tween_->unscaledTime = false;
        animator_ = &button_->gameObject().AddComponent<CustomButtonAnimator>();
        animator_->SetPressTween(*tween_);
        // The tile is hidden and shown again, as a section refresh does.
        button_->gameObject().SetActive(false);
        button_->gameObject().SetActive(true);
        Step();
    }
    float Scale() const { return button_->transform().localScale().x; }
    // A drag in the middle column over three frames, through `via` (screen rows from the top).
    void DragThrough(float from, float via, float to) {
        Press(180, from);
        MoveTo(180, via);
        Step();
        MoveTo(180, to);
        Step();
        Release(180, to);
        Step();
    }

    // A rect of the given size centred on the canvas's middle column, its centre at height y
    // (world units are screen pixels here, y up).
    RectTransform& RectAt(const char* name, engine::Transform& parent, float y, Vector2 size) {
        RectTransform& rect = UiFactory::CreateRect(name, parent);
        rect.SetAnchors(Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f));
        rect.SetPivot(Vector2(0.5f, 0.5f));
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(Vector2(0.0f, y));
        return rect;
    }

    engine::GameObject& canvas_;
    engine::CanvasGroup& group_ = canvas_.AddComponent<engine::CanvasGroup>();
    engine::Button* button_ = nullptr;
    engine::AuthoredTween* tween_ = nullptr;
    CustomButtonAnimator* animator_ = nullptr;
};

TEST_F(ShopTileEffectsTest, ThePressTweenPlaysOnlyOnAButtonThatTakesPresses) {
    const struct {
        const char* name;
        bool buttonInteractable;
        bool groupInteractable;
        bool plays;
    } cases[] = {
        {"interactable", true, true, true},
        {"button switched off", false, true, false},
        {"its canvas group switched off", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeButton();
        EXPECT_FALSE(tween_->IsPlaying()) << "a press tween does not play by itself";
        button_->SetInteractable(c.buttonInteractable);
        group_.SetInteractable(c.groupInteractable);
        Press(180, 320);
        Step(6);
        EXPECT_EQ(tween_->IsPlaying(), c.plays);
        EXPECT_EQ(Scale() < 1.0f, c.plays) << "held down, the button is squeezed";
        Release(180, 320);
        Step();
        EXPECT_EQ(tween_->IsPlaying(), c.plays);
        EXPECT_EQ(tween_->IsBackwards(), c.plays) << "let go, it plays back";
        Step(30);
        EXPECT_FLOAT_EQ(Scale(), 1.0f);
        button_->gameObject().SetActive(false);
    }
}

TEST_F(ShopTileEffectsTest, ThePressTweenRunsAtNormalSpeedWhileTheGameIsPausedOrSlowed) {
    for (const float timeScale : {0.0f, 0.1f}) {
        SCOPED_TRACE(timeScale);
        MakeButton();
        engine::Time::SetTimeScale(timeScale);
        Press(180, 320);
        // 0.25 s of real time is 15 frames of 1/60 s.
        Step(16);
        EXPECT_FLOAT_EQ(tween_->Position(), 1.0f);
        EXPECT_NEAR(Scale(), 0.9f, 1e-5f);
        Release(180, 320);
        Step(16);
        EXPECT_FLOAT_EQ(tween_->Position(), 0.0f);
        EXPECT_FALSE(tween_->IsPlaying());
        engine::Time::SetTimeScale(1.0f);
        button_->gameObject().SetActive(false);
    }
}

TEST_F(ShopTileEffectsTest, AnAnimatorOnAnObjectWithoutAButtonGetsOne) {
    RectTransform& rect = UiFactory::CreateRect("Bare", canvas_.transform());
    auto& animator = rect.gameObject().AddComponent<CustomButtonAnimator>();
    ASSERT_NE(animator.button.Get(), nullptr);
    EXPECT_EQ(animator.button.Get(), rect.gameObject().GetComponent<engine::Button>());
}

// The viewport spans heights 170 to 470; each image is 100 high.
TEST_F(ShopTileEffectsTest, TheParticleShowsOnlyWhileTheImageIsWhollyInsideTheViewport) {
    RectTransform& viewport = RectAt("Viewport", canvas_.transform(), 320.0f, Vector2(200, 300));
    const struct {
        const char* name;
        float centre;
        float bottomOffset;
        bool visible;
    } cases[] = {
        {"well inside", 320.0f, 0.0f, true},
        {"top exactly on the viewport's top", 420.0f, 0.0f, true},
        {"top just above the viewport's top", 420.5f, 0.0f, false},
        {"bottom exactly on the viewport's bottom", 220.0f, 0.0f, true},
        {"bottom below the viewport's bottom", 210.0f, 0.0f, false},
        {"bottom below, within the offset", 210.0f, 10.0f, true},
        {"bottom below, past the offset", 210.0f, 9.0f, false},
        {"wholly below", 60.0f, 0.0f, false},
    };
    auto& scroll = viewport.gameObject().AddComponent<engine::ScrollRect>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& image = RectAt("Image", canvas_.transform(), c.centre, Vector2(100, 100));
        auto& particle = UiFactory::CreateRect("Particle", image).gameObject();
        auto& displayer = image.gameObject().AddComponent<IAPProductParticleDisplayer>();
        displayer.particle = particle;
        displayer.imageRect = &image;
        displayer.bottomOffset = c.bottomOffset;
        displayer.Initialize(scroll, viewport);
        EXPECT_EQ(displayer.IsVisibleInScrollView(), c.visible);
        displayer.OnScrollViewChanged(Vector2(0.0f, 1.0f));
        EXPECT_EQ(particle.activeSelf(), c.visible);
        image.gameObject().SetActive(false);
    }
}

TEST_F(ShopTileEffectsTest, TheParticleKeepsItsAuthoredLookUntilTheListFirstMovesThenFollowsIt) {
    RectTransform& viewport = RectAt("Viewport", canvas_.transform(), 320.0f, Vector2(200, 300));
    auto& scroll = viewport.gameObject().AddComponent<engine::ScrollRect>();
    // The viewport takes the drags.
    UiFactory::CreateImage("DragArea", viewport, Vector2(200, 300), engine::Color::white())
        .SetRaycastTarget(true);
    // Content 900 high, its top on the viewport's top; the image sits 50 below that top.
    RectTransform& content = UiFactory::CreateRect("Content", viewport);
    content.SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
    content.SetPivot(Vector2(0.5f, 1.0f));
    content.SetSizeDelta(Vector2(0.0f, 900.0f));
    content.SetAnchoredPosition(Vector2::zero());
    scroll.SetContent(&content);
    scroll.SetViewport(&viewport);
    RectTransform& image = UiFactory::CreateRect("Image", content);
    image.SetAnchors(Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f));
    image.SetPivot(Vector2(0.5f, 1.0f));
    image.SetSizeDelta(Vector2(100, 100));
    image.SetAnchoredPosition(Vector2(0.0f, -50.0f));
    auto& particle = UiFactory::CreateRect("Particle", image).gameObject();
    // Authored hidden although the image is in view.
    particle.SetActive(false);
    auto& displayer = image.gameObject().AddComponent<IAPProductParticleDisplayer>();
    displayer.particle = particle;
    displayer.imageRect = &image;
    displayer.Initialize(scroll, viewport);
    ASSERT_TRUE(displayer.IsVisibleInScrollView());
    EXPECT_FALSE(particle.activeSelf()) << "nothing scrolled yet";

    // A real drag up by 150 pixels takes the image (top at 420) past the viewport's top (470).
    Step();
    DragThrough(400, 330, 250);
    EXPECT_NEAR(image.GetWorldCorners()[1].y, 570.0f, 1e-3f);
    EXPECT_FALSE(particle.activeSelf());
    // And back down: in view again.
    DragThrough(250, 330, 400);
    EXPECT_NEAR(image.GetWorldCorners()[1].y, 420.0f, 1e-3f);
    EXPECT_TRUE(particle.activeSelf());
}

}  // namespace
