// Building the success screen. Sizes are in the canvas's reference units (1080 x 1920); the top
// bar lies over the screen's top edge, so everything keeps below it.
#include "game/UI/Elements/Ftue/FtueTargetMark.h"
#include "game/UI/Templates/LevelSuccessTemplates.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiParticleBurst.h"
#include "game/UI/Elements/Ads/BannerClearance.h"
#include "game/UI/Elements/CollectedCurrency/CollectedCurrencyPanel.h"
#include "game/UI/Elements/CollectedCurrency/CollectedCurrencyRVAnimation.h"
#include "game/UI/PointerDownListener.h"
#include "game/UI/Screens/LevelSuccessScreen.h"
#include "game/UI/Screens/LevelSuccessScreenSettings.h"
#include "game/UI/Templates/BackdropTemplates.h"
#include "game/UI/Templates/TemplateParts.h"

namespace korvel::Plovets::UI::Templates::LevelSuccessTemplates {

namespace Sorbel = korvel::Commons::Sorbel;
using Elements::CollectedCurrency::CollectedCurrencyPanel;
using Elements::CollectedCurrency::CollectedCurrencyRVAnimation;
using Elements::CollectedCurrency::CollectedCurrencyUI;
using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::Vector2;
using TemplateParts::IconButton;
using TemplateParts::Shape;
using TemplateParts::Words;

namespace {

// The icons of the collected rewards fly above the top bar and the popups, under the layer
// of the other reward feedback.
constexpr int kIconSortingOrder = 45;

// Places a part at a point anchor of its parent and hands back its rect, so that the caller can go
// on in the same statement, as the parts of the reward card do to set a centred pivot.
engine::RectTransform& At(GameObject& part, Vector2 anchor, Vector2 size,
                          Vector2 offset = Vector2::zero()) {
    return UiTemplates::PlaceAt(part, anchor, size, offset);
}

// Makes an empty rect that marks a place and draws nothing itself. Both anchors are the same
// point, so the mark keeps its fraction of the parent at any screen size, and the offset shifts it
// from there in canvas units.
engine::Transform& Point(engine::Transform& parent, const char* name, Vector2 anchor,
                         Vector2 offset = Vector2::zero()) {
    engine::RectTransform& rect = UiFactory::CreateRect(name, parent);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(Vector2(0.5f, 0.5f));
    rect.SetSizeDelta(Vector2(1.0f, 1.0f));
    rect.SetAnchoredPosition(offset);
    return rect;
}

// Blends from the theme's surface colour towards the given one: 0 gives plain surface, 1 the full
// colour, and the star badge's 0.3 a pale wash of the accent that its full-strength icon stands
// out on.
Color Tint(const UiTheme& t, Color colour, float amount) {
    return Color::Lerp(t.Palette.Surface, colour, amount);
}

// One currency's "+N" line inside the card: its icon and its amount, centred together.
CollectedCurrencyUI::Settings CurrencyLine(engine::Transform& card, const char* name,
                                           const char* icon, Color ink, const UiTheme& t,
                                           Feedback::PoolableUIType type,
                                           engine::Transform& spawnPos) {
    // Builds the line's objects first, then gathers them into the settings that the panel works
    // from. Nothing here fills in a real amount; "+0" is just the starting text.
    engine::RectTransform& line = UiFactory::CreateRect(name, card);
    At(line.gameObject(), Vector2(0.5f, 0.5f), Vector2(560.0f, 150.0f), Vector2(0.0f, -20.0f))
        .SetPivot(Vector2(0.5f, 0.5f));
    engine::Text& glyph = Words(line, "Icon", t.Icon(icon), t.Sizes.IconFontSize * 1.6f, ink, false,
                                engine::FontFace::Icons);
    // The icon is 140 wide around -150 and so covers -220 to -80. The amount is 340 wide around
    // 100 and covers -70 to 270. That leaves 10 units between them, and both fit in the 560 wide
    // line, which reaches from -280 to 280.
    At(glyph.gameObject(), Vector2(0.5f, 0.5f), Vector2(140.0f, 150.0f), Vector2(-150.0f, 0.0f))
        .SetPivot(Vector2(0.5f, 0.5f));
    engine::Text& amount =
        Words(line, "Amount", "+0", t.Sizes.TitleFontSize * 0.75f, t.Palette.Text, true);
    // Left alignment keeps the number beside its icon however many digits it has; centred text
    // would drift away from the icon when the amount is short.
    amount.SetAlignment(engine::TextAlignment::Left);
    At(amount.gameObject(), Vector2(0.5f, 0.5f), Vector2(340.0f, 150.0f), Vector2(100.0f, 0.0f))
        .SetPivot(Vector2(0.5f, 0.5f));
    // The line starts hidden. Icon and amount are its children, so switching this one object
    // through collectedRoot shows or hides both.
    line.gameObject().SetActive(false);
    CollectedCurrencyUI::Settings settings;
    // The spawn point belongs to the caller and is shared by both currencies, while the root and
    // the text belong to this line. All of them are objects of the same screen tree, so the
    // settings are of use for as long as that screen exists.
    settings.spawnPos = &spawnPos;
    settings.poolableUIType = type;
    settings.collectedRoot = &line.gameObject();
    settings.collectedAmountText = &amount;
    return settings;
}

// The card of the collected rewards, the multiplier badge and the pool the icons burst in.
CollectedCurrencyPanel& BuildCollectedCurrencies(GameObject& root, const UiTemplates& templates,
                                                 const Screens::LevelSuccessScreenSettings& flow) {
    const UiTheme& t = templates.Theme();
    engine::RectTransform& holder =
        UiFactory::CreateRect("CollectedCurrencyPanel", root.transform());
    // The holder fills the screen, so the centre anchors used below mean the centre of the screen.
    holder.Stretch();
    auto& panel = holder.gameObject().AddComponent<CollectedCurrencyPanel>();

    // The amounts stand on their own: while their icons fly the line is hidden and the icons
    // are all there is to see.
    const Vector2 cardSize(760.0f, 220.0f);
    engine::RectTransform& card = UiFactory::CreateRect("CollectedCurrencies", holder);
    // The card's centre is 40 above the screen's centre. Both currency lines sit 20 below the
    // card's centre, which puts them at +20 on the screen, one on top of the other, so they are
    // readable one at a time.
    At(card.gameObject(), Vector2(0.5f, 0.5f), cardSize, Vector2(0.0f, 40.0f))
        .SetPivot(Vector2(0.5f, 0.5f));
    panel.collectedCurrenciesRoot = &card.gameObject();

    // The icons burst around a point under the amounts and fly from there.
    engine::RectTransform& pool = UiFactory::CreateRect("Pool", holder);
    pool.Stretch();
    // A canvas of its own takes the flying icons out of the normal drawing order of the tree.
    // Without the override they would be drawn at the pool's place among its siblings, and
    // whatever is built later would cover them.
    auto& layer = pool.gameObject().AddComponent<engine::Canvas>();
    layer.SetOverrideSorting(true);
    layer.SetSortingOrder(kIconSortingOrder);
    panel.poolParent = &pool;
    // The spawn point is 320 below the centre, 340 below the middle of the amount lines. It hangs
    // on the holder and not on the card, so switching the card off leaves it in place.
    engine::Transform& spawn =
        Point(holder, "SpawnPos", Vector2(0.5f, 0.5f), Vector2(0.0f, -320.0f));

    panel.coinUISettings = CurrencyLine(card, "Coins", "coin", t.Palette.Coin, t,
                                        Feedback::PoolableUIType::Coin, spawn);
    panel.hammerUISettings = CurrencyLine(card, "Hammers", "hammer", t.Palette.Primary, t,
                                          Feedback::PoolableUIType::Hammer, spawn);

    // The multiplier badge pops onto the card's corner when a video multiplied the coins.
    const float badge = 150.0f;
    engine::Image& multiplier =
        Shape(card, "Multiplier", Vector2(badge, badge), t.Palette.Accent, 0.5f, true);
    // Anchored halfway up the card's right edge. As a child of the card made after the two lines,
    // the badge is drawn over them and is hidden along with the card.
    At(multiplier.gameObject(), Vector2(1.0f, 0.5f), Vector2(badge, badge), Vector2(0.0f, 0.0f));
    engine::Text& times = Words(multiplier.transform(), "Text", "", t.Sizes.HeadingFontSize,
                                t.Palette.TextOnPrimary, true);
    panel.rvMultiplierText = &times;
    // The relay sits on the same object as the animator and is what carries the end of the badge's
    // animation back to the panel's side; see the clip handler below.
    auto& relay = multiplier.gameObject().AddComponent<CollectedCurrencyRVAnimation>();
    panel.collectedCurrencyRvAnimation = &relay;
    auto& animator = multiplier.gameObject().AddComponent<engine::Animator>();
    // Unscaled time lets the pop run at its normal speed even while the game's time is slowed or
    // stopped.
    animator.SetUseUnscaledTime(true);
    // Makes a fixed pose: the progress argument is ignored and the scale is set outright. That
    // suits Idle and Shown, which have no length and just hold a size.
    auto scaleTo = [](float scale) {
        return [scale](GameObject& object, float) {
            object.transform().SetLocalScale(engine::Vector3(scale, scale, 1.0f));
        };
    };
    // Idle hides the badge by scaling it to zero instead of switching it off, so that its object,
    // and the animator on it, stay active and can answer the next trigger.
    animator.AddState({"Idle", 0.0f, false, "", scaleTo(0.0f)});
    animator.AddState({"Shown", 0.0f, false, "", scaleTo(1.0f)});
    // The lower bound of 0.01 keeps the clip's length above zero when the setting is zero or
    // negative. Collect leads on to Shown, which holds the final size.
    animator.AddState({"Collect", std::max(flow.multiplierAnimationTime, 0.01f), false, "Shown",
                       [](GameObject& object, float p) {
                           // Overshoots, then settles.
                           const float s =
                               p < 0.7f ? 1.3f * p / 0.7f : 1.3f - 0.3f * (p - 0.7f) / 0.3f;
                           // Scale by progress: 0 gives 0, 0.35 gives 0.65, 0.7 gives 1.3, 0.85
                           // gives 1.15 and 1 gives 1. Both halves meet at 1.3, and the end equals
                           // the scale of Shown, so there is no jump at either change. Keep those
                           // values matched when changing the curve.
                           object.transform().SetLocalScale(engine::Vector3(s, s, 1.0f));
                       }});
    // Collect starts the pop; Reset takes the badge back to its hidden pose, ready for another
    // run.
    animator.AddTransition("Collect", "", "Collect");
    animator.AddTransition("Reset", "", "Idle");
    animator.SetDefaultState("Idle");
    panel.multipliedAnimation = &animator;
    // The handler below holds handles and looks each object up when it runs, because the badge or
    // the relay may be gone by then. The burst settings are copied since flow refers to a local of
    // the caller that ends with the build.
    engine::Handle<CollectedCurrencyRVAnimation> relayHandle = &relay;
    engine::Handle<engine::Transform> badgeHandle = &multiplier.transform();
    const engine::ParticleBurstSettings burst = flow.multiplierBurst;
    animator.onClipEnded.Subscribe([relayHandle, badgeHandle, burst](const std::string& clip) {
        // The event reports clips by name, and just the end of the pop matters here.
        if (clip != "Collect")
            return;
        // A burst count of zero or less skips the sparks alone. The relay below is told in either
        // case, so whatever waits for the badge goes on without them.
        if (auto* where = badgeHandle.Get(); where != nullptr && burst.count > 0)
            engine::UiParticleBurst::Play(*where, burst, Vector2::zero(), "MultiplierSparks");
        if (auto* target = relayHandle.Get())
            target->OnMultiplierTextMovementCompleted();
    });
    return panel;
}

// The celebration: the star, the title, and the two points the bursts leave from.
void BuildCelebration(Screens::LevelSuccessScreen& screen, GameObject& root,
                      const UiTemplates& templates) {
    const UiTheme& t = templates.Theme();
    engine::RectTransform& celebration = UiFactory::CreateRect("Celebration", root.transform());
    celebration.Stretch();
    const float star = 260.0f;
    engine::Image& badge = Shape(celebration, "Star", Vector2(star, star),
                                 Tint(t, t.Palette.Accent, 0.3f), 0.5f, true);
    // Offsets count down from the top edge. The star is at BarHeight + 140; the title adds the
    // star's 260 and a gap of 30, giving BarHeight + 430; the body adds the title's 120, giving
    // BarHeight + 550. A change to one height has to be carried into the offsets below it.
    At(badge.gameObject(), Vector2(0.5f, 1.0f), Vector2(star, star),
       Vector2(0.0f, -t.Sizes.BarHeight - 140.0f));
    Words(badge.transform(), "Icon", t.Icon("star"), t.Sizes.IconFontSize * 2.6f, t.Palette.Accent,
          false, engine::FontFace::Icons);
    engine::Text& title = Words(celebration, "Title", templates.Text("LEVEL_SUCCESS_TITLE"),
                                t.Sizes.HeadingFontSize * 1.35f, t.Palette.Primary, true);
    At(title.gameObject(), Vector2(0.5f, 1.0f), Vector2(t.Sizes.PopupWidth, 120.0f),
       Vector2(0.0f, -t.Sizes.BarHeight - 140.0f - star - 30.0f));
    engine::Text& body = Words(celebration, "Body", templates.Text("LEVEL_SUCCESS_BODY"),
                               t.Sizes.BodyFontSize * 0.9f, t.Palette.TextMuted);
    At(body.gameObject(), Vector2(0.5f, 1.0f), Vector2(t.Sizes.PopupWidth, 70.0f),
       Vector2(0.0f, -t.Sizes.BarHeight - 140.0f - star - 30.0f - 120.0f));
    // Star, title and body start hidden under one root, so the screen can bring them in with a
    // single switch.
    celebration.gameObject().SetActive(false);
    screen.celebrationElementsRoot = &celebration.gameObject();
    // The two points hang on the screen's root, not on the celebration, and so stay active while
    // it is hidden. They stand at 42% of the height, 40 units in from each side.
    screen.leftParticleSpawnPos = &Point(root.transform(), "LeftParticleSpawnPos",
                                         Vector2(0.0f, 0.42f), Vector2(40.0f, 0.0f));
    screen.rightParticleSpawnPos = &Point(root.transform(), "RightParticleSpawnPos",
                                          Vector2(1.0f, 0.42f), Vector2(-40.0f, 0.0f));
}

// Collect with the video or the skip token above it; home and the next level in their place
// once the coins are on their way.
void BuildButtons(Screens::LevelSuccessScreen& screen, GameObject& screenRoot,
                  const UiTemplates& templates) {
    const UiTheme& t = templates.Theme();
    const float bottom = t.Sizes.Padding * 3.0f;
    // The buttons stand on a bottom row that rises while a banner is up until they clear the
    // backdrop and the no-ads button on it, so that nothing covers them (and no further, so
    // that they keep clear of the coins bursting above them).
    engine::RectTransform& row = UiFactory::CreateRect("Buttons", screenRoot.transform());
    // The row spans the full width, has no height and lies on the bottom edge. The buttons measure
    // their offsets from it, so raising the row lifts them all by the same amount.
    row.SetAnchors(Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f));
    row.SetPivot(Vector2(0.5f, 0.0f));
    row.SetSizeDelta(Vector2::zero());
    row.SetAnchoredPosition(Vector2::zero());
    // The buttons already stand "bottom" above the row, so that much is taken off the height to
    // clear. For example, with a padding of 24 and a no-ads row of 200, bottom is 72 and the row
    // needs 128 more.
    row.gameObject().AddComponent<Elements::Ads::BannerClearance>().aboveBackdrop =
        BackdropTemplates::NoAdsRowHeight(t) - bottom;
    GameObject& root = row.gameObject();
    const float width = t.Sizes.PopupWidth - 2.0f * t.Sizes.Padding;
    const Vector2 buttonSize(width, t.Sizes.ButtonHeight);
    // The upper place: one button height plus a gap of 30 over the lower one.
    const float above = bottom + buttonSize.y + 30.0f;

    engine::Button& collect =
        IconButton(root.transform(), "CollectButton", buttonSize, t.Palette.Primary,
                   t.Palette.TextOnPrimary, t, "coin", templates.Text("BUTTON_COLLECT"));
    At(collect.gameObject(), Vector2(0.5f, 0.0f), buttonSize, Vector2(0.0f, bottom));
    // The handlers capture the screen by reference. This holds because the screen is a component
    // of the root that the buttons hang under, so they belong to the same tree.
    collect.onClick.Subscribe([&screen] { screen.CollectCommand(); });
    screen.collectButton = &collect.gameObject();
    // Collect, home and next are marked as targets under one shared group; the video and skip
    // buttons carry no mark.
    Elements::Ftue::MarkFtueTarget(collect.gameObject(), Elements::Ftue::FtueTargetIds::SuccessCollect, Elements::Ftue::FtueTargetIds::SuccessGroup, &collect);

    engine::Button& video =
        IconButton(root.transform(), "WatchRVButton", buttonSize, t.Palette.Accent,
                   t.Palette.Text, t, "video", "Collect x2");
    At(video.gameObject(), Vector2(0.5f, 0.0f), buttonSize, Vector2(0.0f, above));
    video.onClick.Subscribe([&screen] { screen.WatchRVButton(); });
    screen.watchRVButton = &video.gameObject();
    // Relies on IconButton naming its text child "Label". The result of Find is used directly, so
    // a new name there has to be matched here and at the two other lookups below.
    screen.watchRVText = video.transform().Find("Label")->gameObject().GetComponent<engine::Text>();

    engine::Button& skip =
        IconButton(root.transform(), "SkipRVButton", buttonSize, t.Palette.Accent,
                   t.Palette.Text, t, "skip", "Collect x2");
    // Skip has exactly the place and size of the video button, so the two are alternatives and
    // just one should be showing. The screen holds both objects to choose between them.
    At(skip.gameObject(), Vector2(0.5f, 0.0f), buttonSize, Vector2(0.0f, above));
    // This is the same command as the video button's, and nothing passed along says which button
    // was pressed.
    skip.onClick.Subscribe([&screen] { screen.WatchRVButton(); });
    screen.skipRVButton = &skip.gameObject();
    screen.skipItButtonText =
        skip.transform().Find("Label")->gameObject().GetComponent<engine::Text>();

    const float square = t.Sizes.ButtonHeight;
    const float gap = 30.0f;
    // Home, gap and next together fill the width of the collect button. With a width of 800 and a
    // button height of 120, next is 650 wide; home is centred at -340 and ends at -280, next is
    // centred at 75 and starts at -250, which leaves the gap of 30.
    const Vector2 nextSize(width - square - gap, t.Sizes.ButtonHeight);
    engine::Button& home = IconButton(root.transform(), "ReturnHomeButton", Vector2(square, square),
                                      t.Palette.Track, t.Palette.Text, t, "home");
    At(home.gameObject(), Vector2(0.5f, 0.0f), Vector2(square, square),
       Vector2(-width * 0.5f + square * 0.5f, bottom));
    home.onClick.Subscribe([&screen] { screen.ReturnHomeCommand(); });
    screen.homeButton = &home.gameObject();
    Elements::Ftue::MarkFtueTarget(home.gameObject(), Elements::Ftue::FtueTargetIds::SuccessHome, Elements::Ftue::FtueTargetIds::SuccessGroup, &home);
    // The dot is a child of the home button, so it appears and disappears with it.
    screen.taskNotification = &TemplateParts::TaskNotificationDot(home.transform(), t);

    // The glow sits behind the next button for hard levels, the ribbon on its top edge.
    const Vector2 glowSize(nextSize.x + 24.0f, nextSize.y + 24.0f);
    const float nextX = width * 0.5f - nextSize.x * 0.5f;
    // Built before the next button so that it is drawn behind it. It is a sibling, not a child, so
    // hiding the button does not hide the glow; each has to be switched by itself.
    engine::Image& glow = Shape(root.transform(), "DifficultyGlow", glowSize, t.Palette.Hard, 0.5f);
    // The glow is 24 larger than the button each way and starts 12 lower, so a rim of 12 shows on
    // every side.
    At(glow.gameObject(), Vector2(0.5f, 0.0f), glowSize, Vector2(nextX, bottom - 12.0f));
    glow.gameObject().SetActive(false);
    screen.difficultyGlowImage = &glow;
    engine::Button& next =
        IconButton(root.transform(), "NextLevelButton", nextSize, t.Palette.Primary,
                   t.Palette.TextOnPrimary, t, "play", "Level 1");
    At(next.gameObject(), Vector2(0.5f, 0.0f), nextSize, Vector2(nextX, bottom));
    next.onClick.Subscribe([&screen] { screen.PlayNextLevelCommand(); });
    screen.nextButton = &next.gameObject();
    Elements::Ftue::MarkFtueTarget(next.gameObject(), Elements::Ftue::FtueTargetIds::SuccessNext, Elements::Ftue::FtueTargetIds::SuccessGroup, &next);
    screen.nextLevelText =
        next.transform().Find("Label")->gameObject().GetComponent<engine::Text>();
    const Vector2 ribbonSize(250.0f, 50.0f);
    engine::Image& ribbon = Shape(next.transform(), "DifficultyRibbon", ribbonSize, t.Palette.Hard);
    // Anchored to the button's top edge and raised by 0.55 of its own height, 27.5 units. Being a
    // child of the button, the ribbon moves and hides with it.
    At(ribbon.gameObject(), Vector2(0.5f, 1.0f), ribbonSize, Vector2(0.0f, ribbonSize.y * 0.55f));
    engine::Text& ribbonText = Words(ribbon.transform(), "Text", "", t.Sizes.SmallFontSize * 0.8f,
                                     t.Palette.TextOnPrimary, true);
    ribbon.gameObject().SetActive(false);
    screen.difficultyRibbonImage = &ribbon;
    screen.difficultyText = &ribbonText;
    // Glow and ribbon are built in the hard colour and hidden. The screen gets both colours as
    // well as the images, so it can recolour them for the level at hand without access to the
    // theme.
    screen.hardLevelColor = t.Palette.Hard;
    screen.veryHardLevelColor = t.Palette.VeryHard;
}

// Fills an empty root with the whole screen and returns its screen component. The order of the
// building steps matters: later siblings are drawn over earlier ones, and each step hands the
// screen the objects it will switch, fill or animate.
Sorbel::UiElement& BuildSuccessScreen(const UiTemplates& templates, GameObject& root) {
    const UiTheme& t = templates.Theme();
    // Takes a copy of the settings, or the defaults when the templates hold none, so the rest of
    // the build needs no null check.
    const Screens::LevelSuccessScreenSettings flow = templates.LevelSuccessSettings()
                                                         ? *templates.LevelSuccessSettings()
                                                         : Screens::LevelSuccessScreenSettings{};
    root.AddComponent<engine::CanvasGroup>();
    UiFactory::RectOf(root).Stretch();
    // The background takes every press, so a tap anywhere hurries the sequence.
    engine::Image& background = root.AddComponent<engine::Image>();
    background.SetColor(t.Palette.Background);
    auto& listener = root.AddComponent<PointerDownListener>();
    auto& screen = root.AddComponent<Screens::LevelSuccessScreen>();
    // The listener shares the root with the background image, so it is the background's presses
    // that reach the screen through it.
    screen.pointerDownListener = &listener;
    // The screen keeps its own copies of the timings and bursts. The multiplier's time and burst
    // are not among them; they go to the reward panel by way of flow.
    screen.hammerEmergenceTime = flow.hammerEmergenceTime;
    screen.celebrationElementsEmergenceTime = flow.celebrationElementsEmergenceTime;
    screen.initialCurrencyEmergenceTime = flow.initialCurrencyEmergenceTime;
    screen.hammerSpawnDelayTime = flow.hammerSpawnDelayTime;
    screen.leftBurst = flow.leftCelebrationBurst;
    screen.rightBurst = flow.rightCelebrationBurst;

    BuildCelebration(screen, root, templates);
    CollectedCurrencyPanel& panel = BuildCollectedCurrencies(root, templates, flow);
    screen.collectedCurrencyPanel = &panel;

    // Under the coins' amount line, clear of it, on a card drawn over the flying icons: the
    // gift's own coins burst just below it and must not hide what it says.
    engine::Image& giftCard = Shape(root.transform(), "StartingGiftText",
                                    Vector2(t.Sizes.PopupWidth * 0.72f, 70.0f), t.Palette.Surface);
    // The gift card covers -130 to -60 around the screen's centre. The amount lines reach down to
    // -55, which leaves 5 units between them, so moving or enlarging either one makes them touch.
    At(giftCard.gameObject(), Vector2(0.5f, 0.5f), Vector2(t.Sizes.PopupWidth * 0.72f, 70.0f),
       Vector2(0.0f, -95.0f))
        .SetPivot(Vector2(0.5f, 0.5f));
    auto& giftLayer = giftCard.gameObject().AddComponent<engine::Canvas>();
    giftLayer.SetOverrideSorting(true);
    // One above the icon layer, and tied to its constant so that the two keep their order if that
    // value changes.
    giftLayer.SetSortingOrder(kIconSortingOrder + 1);
    engine::Text& gift =
        Words(giftCard.transform(), "Text", templates.Text("LEVEL_SUCCESS_GIFT"),
              t.Sizes.BodyFontSize, t.Palette.Accent, true);
    UiFactory::RectOf(gift.gameObject()).Stretch();
    giftCard.gameObject().SetActive(false);
    // Despite the field's name this is the whole card, not the text on it, so switching it shows
    // or hides the words and their background together.
    screen.startingGiftText = &giftCard.gameObject();

    BuildButtons(screen, root, templates);

    // The bursts draw over everything else on the screen.
    screen.leftParticle = &Point(root.transform(), "LeftParticle", Vector2(0.0f, 0.42f));
    // Made last, so these two are the top siblings under the root. They lie right on the screen's
    // side edges, 40 units outside the matching spawn points.
    screen.rightParticle = &Point(root.transform(), "RightParticle", Vector2(1.0f, 0.42f));
    return screen;
}

}  // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// can be kept. The name has to stay the same as the one Element() compares with.
const std::vector<std::string>& Names() {
    static const std::vector<std::string> names{"LevelSuccessScreen"};
    return names;
}

// Returns a builder and builds nothing yet. For an unknown name the builder is empty, so callers
// must test it before calling it.
Sorbel::UiElementBuilder Element(std::shared_ptr<const UiTemplates> templates,
                                 const std::string& name) {
    if (name != "LevelSuccessScreen")
        return {};
    // The builder shares ownership of the templates, which keeps them alive however late it runs.
    // Theme, texts and settings are read at each run, not when the builder is made. The pointer is
    // dereferenced without a test, so it must not be null.
    return [templates](GameObject& root) -> Sorbel::UiElement& {
        return BuildSuccessScreen(*templates, root);
    };
}

}  // namespace korvel::Plovets::UI::Templates::LevelSuccessTemplates
