// The home screen's builder. Sizes are in the canvas's reference units (1080 x 1920); the
// screen keeps to the bottom of the bookstore and lets every other press through to it.
#include "game/UI/Elements/Ftue/FtueTargetMark.h"
#include "game/UI/Templates/HomeTemplates.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/AuthoredTween.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/DeveloperMenu/DevMenuOpener.h"
#include "game/DeveloperMenu/DeveloperMenuButton.h"
#include "game/UI/Screens/HomeScreen.h"
#include "game/UI/Templates/TemplateParts.h"
#include "game/UI/Templates/UiTemplates.h"

namespace korvel::Plovets::UI::Templates::HomeTemplates {

namespace Sorbel = korvel::Commons::Sorbel;
using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::Vector2;

namespace {

// Anchor, size and offset go straight through to UiTemplates::PlaceAt. The part's rect comes back
// so that a caller can chain one more change on it, as the play icon and its label do with
// SetPivot.
engine::RectTransform& At(GameObject& part, Vector2 anchor, Vector2 size,
                          Vector2 offset = Vector2::zero()) {
    return UiTemplates::PlaceAt(part, anchor, size, offset);
}

using TemplateParts::Shape;
using TemplateParts::Words;

// The button goes on the image's own object and takes that image as its target graphic, so what is
// drawn and what is pressed are the same part. The reference is returned for subscribing to
// onClick.
engine::Button& ButtonOn(engine::Image& image) {
    auto& button = image.gameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&image);
    return button;
}

// The tasks button: the book, its label, the section's progress under them and the dot of an
// affordable task on its corner.
void BuildTasksButton(Screens::HomeScreen& screen, GameObject& root, const UiTemplates& templates,
                      float bottom) {
    const UiTheme& t = templates.Theme();
    const Vector2 size(200.0f, 200.0f);
    engine::Image& card = UiFactory::CreateRoundedImage("TasksButton", root.transform(), size,
                                                        t.Palette.Surface, 0.22f, true);
    // The anchor is the root's bottom-right corner, so the x offset is negative to move the card
    // inwards by one Padding.
    At(card.gameObject(), Vector2(1.0f, 0.0f), size, Vector2(-t.Sizes.Padding, bottom));
    engine::Text& book = Words(card.transform(), "Icon", t.Icon("book"), t.Sizes.IconFontSize,
                               t.Palette.Primary, false, engine::FontFace::Icons);
    At(book.gameObject(), Vector2(0.5f, 1.0f), Vector2(size.x, 90.0f), Vector2(0.0f, -14.0f));
    engine::Text& label = Words(card.transform(), "Label", templates.Text("HOME_TASKS"),
                                t.Sizes.SmallFontSize, t.Palette.Text, true);
    At(label.gameObject(), Vector2(0.5f, 0.0f), Vector2(size.x, 44.0f), Vector2(0.0f, 46.0f));
    engine::Button& tasks = ButtonOn(card);
    tasks.onClick.Subscribe([&screen] { screen.OpenTaskPanelCommand(); });
    // The button is passed along with the card, so a tutorial target here is tied to the same
    // button that opens the task panel.
    Elements::Ftue::MarkFtueTarget(card.gameObject(), Elements::Ftue::FtueTargetIds::HomeBuild, Elements::Ftue::FtueTargetIds::HomeGroup, &tasks);

    const Vector2 trackSize(size.x - 40.0f, 18.0f);
    engine::Image& track = Shape(card.transform(), "TaskProgress", trackSize, t.Palette.Track);
    At(track.gameObject(), Vector2(0.5f, 0.0f), trackSize, Vector2(0.0f, 20.0f));
    engine::RectTransform& fillArea = UiFactory::CreateRect("Fill Area", track.transform());
    engine::Image& fill = Shape(fillArea, "Fill", Vector2::zero(), t.Palette.Success);
    // The size delta is what a rect adds to the span of its anchors. At zero the fill is exactly
    // as wide as its anchors make it, and an empty bar shows no leftover stub.
    UiFactory::RectOf(fill.gameObject()).SetSizeDelta(Vector2::zero());
    auto& slider = track.gameObject().AddComponent<engine::Slider>();
    slider.SetFillRect(&UiFactory::RectOf(fill.gameObject()));
    // The slider is a display, so a press must not drag it. Its starting value is set without
    // notifying, which keeps building the screen from looking like a change of progress.
    slider.SetInteractable(false);
    slider.SetValueWithoutNotify(0.0f);
    screen.taskProgress = &slider;

    const float dot = 52.0f;
    engine::Image& notice = Shape(card.transform(), "TaskNotification", Vector2(dot, dot),
                                  t.Palette.Accent, 0.5f, true);
    At(notice.gameObject(), Vector2(1.0f, 1.0f), Vector2(dot, dot), Vector2(14.0f, 14.0f));
    Words(notice.transform(), "Mark", "!", t.Sizes.SmallFontSize, t.Palette.TextOnPrimary, true);
    // The dot starts hidden, and the screen keeps its object to show it when needed.
    notice.gameObject().SetActive(false);
    screen.taskNotification = notice.gameObject();

    // The build progress: a star rising from the tasks button to show the section moved on.
    engine::RectTransform& progress = UiFactory::CreateRect("BuildProgress", root.transform());
    // This rect repeats the card's anchor, size and offset but is a child of the root, not of the
    // card. The star can therefore be placed in the card's coordinates without swelling along with
    // it. Move one and the other has to follow.
    At(progress.gameObject(), Vector2(1.0f, 0.0f), size, Vector2(-t.Sizes.Padding, bottom));
    screen.buildProgressRect = &progress;
    engine::RectTransform& animationRoot = UiFactory::CreateRect("BuildAnimation", progress);
    animationRoot.Stretch();
    screen.buildAnimationRoot = animationRoot.gameObject();
    const Vector2 starSize(110.0f, 110.0f);
    engine::Image& star = Shape(animationRoot, "Star", starSize, t.Palette.Accent, 0.5f, true);
    engine::RectTransform& starRect =
        At(star.gameObject(), Vector2(0.5f, 0.5f), starSize, Vector2(0.0f, 40.0f));
    starRect.SetPivot(Vector2(0.5f, 0.5f));
    Words(star.transform(), "Icon", t.Icon("star"), t.Sizes.IconFontSize * 0.9f,
          t.Palette.TextOnPrimary, false, engine::FontFace::Icons);
    screen.buildProgressAnimationRect = &starRect;
    // The tween starts at the star's resting offset of 40 and ends at 190, a rise of 150 units,
    // with OutBack overshooting the end before settling. If the offset given to At changes, `from`
    // has to change too, or the star jumps when the tween starts.
    auto& rise = star.gameObject().AddComponent<engine::AuthoredTween>();
    rise.property = engine::TweenProperty::AnchoredPosition;
    rise.from = engine::Vector4(0.0f, 40.0f, 0.0f, 0.0f);
    rise.to = engine::Vector4(0.0f, 190.0f, 0.0f, 0.0f);
    rise.duration = 0.6f;
    rise.ease = engine::Ease::OutBack;
    screen.buildProgressAnimation = &rise;
    // This equals the tween's duration, so the star is not hidden in the middle of its rise.
    // Change both together.
    screen.delayToHideAnimation = 0.6f;
    animationRoot.gameObject().SetActive(false);

    // "Progressing": the tasks button swells once and settles.
    auto& animator = progress.gameObject().AddComponent<engine::Animator>();
    // The animator sits on BuildProgress but scales the card, a separate object. A handle is
    // captured instead of a reference so that a state callback running after the card is gone
    // finds null and does nothing.
    engine::Handle<engine::GameObject> target = card.gameObject();
    auto scale = [target](float s) {
        if (auto* b = target.Get())
            b->transform().SetLocalScale(engine::Vector3(s, s, 1.0f));
    };
    // Idle writes a scale of exactly 1, so a pulse that ends or is cut short cannot leave the card
    // enlarged.
    animator.AddState({"Idle", 0.0f, true, "", [scale](GameObject&, float) { scale(1.0f); }});
    animator.AddState({Screens::HomeScreen::ProgressingTrigger, 0.5f, false, "Idle",
                       [scale](GameObject&, float p) {
                           // A triangle over the state's progress p: at 0 the scale is 1, at 0.25
                           // it is 1.06, at 0.5 it peaks at 1.12, and at 1 it is back to 1. The
                           // max keeps a p outside 0 to 1 from shrinking the card below its normal
                           // size.
                           scale(1.0f + 0.12f * std::max(0.0f, 1.0f - std::abs(2.0f * p - 1.0f)));
                       }});
    animator.AddTransition(Screens::HomeScreen::ProgressingTrigger, "",
                           Screens::HomeScreen::ProgressingTrigger);
    animator.SetDefaultState("Idle");
    screen.buildAnimator = &animator;
}

// Adds the HomeScreen component first, then builds the parts and stores their addresses in its
// fields. The click handlers hold the screen by reference, which works because it lives on the
// root and the buttons are below that root.
Sorbel::UiElement& BuildHomeScreen(const UiTemplates& templates, GameObject& root) {
    const UiTheme& t = templates.Theme();
    root.AddComponent<engine::CanvasGroup>();
    UiFactory::RectOf(root).Stretch();
    auto& screen = root.AddComponent<Screens::HomeScreen>();
    screen.hardLevelColor = t.Palette.Hard;
    screen.veryHardLevelColor = t.Palette.VeryHard;

    // Along the bottom, over the navigation bar: the play button, the level above it and the
    // ribbon above that.
    const float bottom = t.Sizes.BarHeight + 50.0f;
    const Vector2 playSize(520.0f, 170.0f);
    // The glow is 36 units larger than the play button each way, 556 by 206, and starts 18 lower,
    // so an even rim of 18 shows around it. It is created before the button, which puts it behind.
    engine::Image& glow = Shape(root.transform(), "DifficultyGlow",
                                Vector2(playSize.x + 36.0f, playSize.y + 36.0f), t.Palette.Hard,
                                0.5f);
    glow.SetColor(Color(t.Palette.Hard.r, t.Palette.Hard.g, t.Palette.Hard.b, 0.35f));
    At(glow.gameObject(), Vector2(0.5f, 0.0f), Vector2(playSize.x + 36.0f, playSize.y + 36.0f),
       Vector2(0.0f, bottom - 18.0f));
    glow.gameObject().SetActive(false);
    screen.difficultyGlowImage = &glow;

    engine::Image& play = UiFactory::CreateRoundedImage("PlayButton", root.transform(), playSize,
                                                        t.Palette.Primary, 0.5f, true);
    At(play.gameObject(), Vector2(0.5f, 0.0f), playSize, Vector2(0.0f, bottom));
    engine::Text& playIcon = Words(play.transform(), "Icon", t.Icon("play"),
                                   t.Sizes.IconFontSize * 1.1f, t.Palette.TextOnPrimary, false,
                                   engine::FontFace::Icons);
    // Both captions are measured from the button's middle. The icon's box runs from -195 to -105
    // and the label's from -120 to 200, inside a button that spans -260 to 260.
    At(playIcon.gameObject(), Vector2(0.5f, 0.5f), Vector2(90.0f, playSize.y),
       Vector2(-150.0f, 0.0f))
        .SetPivot(Vector2(0.5f, 0.5f));
    engine::Text& playLabel = Words(play.transform(), "Label", templates.Text("BUTTON_PLAY"),
                                    t.Sizes.HeadingFontSize, t.Palette.TextOnPrimary, true);
    At(playLabel.gameObject(), Vector2(0.5f, 0.5f), Vector2(320.0f, playSize.y),
       Vector2(40.0f, 0.0f))
        .SetPivot(Vector2(0.5f, 0.5f));
    ButtonOn(play).onClick.Subscribe([&screen] { screen.PlayCommand(); });

    const Vector2 levelSize(420.0f, 96.0f);
    engine::Image& pill = Shape(root.transform(), "LevelIndicator", levelSize, t.Palette.Surface,
                                0.5f, true);
    At(pill.gameObject(), Vector2(0.5f, 0.0f), levelSize,
       Vector2(0.0f, bottom + playSize.y + 28.0f));
    engine::Text& level = Words(pill.transform(), "LevelText", "", t.Sizes.HeadingFontSize * 0.9f,
                                t.Palette.Text, true);
    screen.levelText = &level;

    const Vector2 ribbonSize(260.0f, 50.0f);
    engine::Image& ribbon = Shape(pill.transform(), "DifficultyRibbon", ribbonSize, t.Palette.Hard);
    // The ribbon hangs on the pill's top edge and is raised by 0.6 of its height: 30 of its 50
    // units stand above the pill and 20 overlap it.
    At(ribbon.gameObject(), Vector2(0.5f, 1.0f), ribbonSize, Vector2(0.0f, ribbonSize.y * 0.6f));
    engine::Text& difficulty = Words(ribbon.transform(), "Text", "", t.Sizes.SmallFontSize * 0.85f,
                                     t.Palette.TextOnPrimary, true);
    ribbon.gameObject().SetActive(false);
    screen.difficultyRibbonImage = &ribbon;
    screen.difficultyText = &difficulty;

    // The tasks card is 200 high and the play button 170, so starting it 15 lower lines up their
    // middles.
    BuildTasksButton(screen, root, templates, bottom - 15.0f);

    // Hidden until the developer menu is unlocked for the run.
    const Vector2 devSize(110.0f, 110.0f);
    engine::Image& dev = UiFactory::CreateRoundedImage("DevMenuButton", root.transform(), devSize,
                                                       t.Palette.Surface, 0.5f, true);
    // Centres the smaller button on the play button's height: (170 - 110) / 2 puts it 30 above the
    // play button's lower edge.
    At(dev.gameObject(), Vector2(0.0f, 0.0f), devSize,
       Vector2(t.Sizes.Padding, bottom + (playSize.y - devSize.y) * 0.5f));
    Words(dev.transform(), "Icon", t.Icon("bug"), t.Sizes.IconFontSize * 0.9f, t.Palette.Primary,
          false, engine::FontFace::Icons);
    ButtonOn(dev).onClick.Subscribe(
        [] { DeveloperMenu::DeveloperMenuButton::OnDeveloperMenuButtonClicked(); });
    dev.gameObject().SetActive(false);
    screen.devMenuButton = dev.gameObject();
    engine::RectTransform& opener = UiFactory::CreateRect("DevMenuOpener", root.transform());
    // The opener has an object of its own because the developer button starts inactive, and a
    // component placed on that one would be inactive with it.
    screen.devMenuOpener = &opener.gameObject().AddComponent<DeveloperMenu::DevMenuOpener>();
    return screen;
}

}  // namespace

// The list is built on the first call and shared afterwards. A name added here needs its own
// branch in Element, which compares names by itself and does not read this list.
const std::vector<std::string>& Names() {
    static const std::vector<std::string> names{"HomeScreen"};
    return names;
}

Sorbel::UiElementBuilder Element(std::shared_ptr<const UiTemplates> templates,
                                 const std::string& name) {
    if (name == "HomeScreen") {
        // Nothing is built until the returned function is called with a root. It holds its own
        // share of the templates, so they stay alive for as long as the builder is kept.
        return [templates](GameObject& root) -> Sorbel::UiElement& {
            return BuildHomeScreen(*templates, root);
        };
    }
    return {};
}

}  // namespace korvel::Plovets::UI::Templates::HomeTemplates
