// The level screens' builders. Sizes are in the canvas's reference units (1080 x 1920); the
// level screen keeps to a band along the top and lets every press it does not use through
// to the board.
#include "game/UI/Templates/LevelScreenTemplates.h"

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
#include "game/UI/Elements/LevelHud/LevelDifficultyIndicator.h"
#include "game/UI/Elements/LevelHud/PhaseTextUI.h"
#include "game/UI/Elements/LevelHud/WordConstructedFeedbackUI.h"
#include "game/UI/Elements/TimeIndicators/ExtraTimeOfferPopup.h"
#include "game/UI/Screens/LevelFailureScreen.h"
#include "game/UI/Screens/LevelScreen.h"
#include "game/UI/Templates/TemplateParts.h"
#include "game/UI/Templates/UiTemplates.h"

namespace korvel::Plovets::UI::Templates::LevelScreenTemplates {

namespace Sorbel = korvel::Commons::Sorbel;
using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::Vector2;

namespace {

// Forwards to PlaceAt and hands back its RectTransform, so a caller can chain further changes, as
// the time bar's coins do with SetPivot. The calls below measure offsets from the named anchor
// with y pointing up, so a part hung from a top edge takes a negative y and one standing on a
// bottom edge a positive one.
engine::RectTransform& At(GameObject& part, Vector2 anchor, Vector2 size,
                          Vector2 offset = Vector2::zero()) {
    return UiTemplates::PlaceAt(part, anchor, size, offset);
}

using TemplateParts::Shape;
using TemplateParts::Words;

using TemplateParts::IconButton;

// A pop: the object's scale from `from` to 1.
engine::AuthoredTween& Pop(GameObject& object, float from, float seconds) {
    // The tween is only configured here; the caller decides what starts it, by storing the
    // returned component in a handle or by setting playOnEnable.
    auto& pop = object.AddComponent<engine::AuthoredTween>();
    pop.property = engine::TweenProperty::LocalScale;
    // z is 1 at both ends, so only width and height change. A `from` above 1 shrinks into place
    // (the clock's text uses 1.25), one below 1 grows into place (the banner uses 0.6).
    pop.from = engine::Vector4(from, from, 1.0f, 0.0f);
    pop.to = engine::Vector4(1.0f, 1.0f, 1.0f, 0.0f);
    pop.duration = seconds;
    // OutBack runs a little past the target before settling, which gives the pop its bounce.
    pop.ease = engine::Ease::OutBack;
    return pop;
}

// A fade of a graphic's alpha from `from` to 1.
engine::AuthoredTween& Flash(GameObject& object, float from, float seconds, int loops = 1) {
    // The alpha travels in x, and the other three components stay zero. With one loop the yoyo
    // setting has nothing to turn back from, so it matters only to callers that ask for more.
    auto& flash = object.AddComponent<engine::AuthoredTween>();
    flash.property = engine::TweenProperty::GraphicAlpha;
    flash.from = engine::Vector4(from, 0.0f, 0.0f, 0.0f);
    flash.to = engine::Vector4(1.0f, 0.0f, 0.0f, 0.0f);
    flash.duration = seconds;
    flash.loops = loops;
    flash.loopType = engine::LoopType::Yoyo;
    return flash;
}

// The praise bands of the level screen, shortest words first.
std::vector<Elements::WordConstructedFeedbackHolder> PraiseBands(const UiTemplates& templates) {
    const UiTheme& t = templates.Theme();
    // The ranges join without gap or overlap, so a word of 3 to 20 letters belongs to exactly one
    // band: 6 letters falls in the second, 7 in the third. Lengths outside 3 to 20 have no band.
    // Keep the ranges disjoint when changing them, or one length will fit two rows.
    const struct {
        int min, max, interval;
        std::vector<const char*> ids;
        Color colour;
    } bands[] = {
        {3, 4, 0, {"PRAISE_NICE", "PRAISE_GOOD"}, t.Palette.Success},
        {5, 6, 2, {"PRAISE_GREAT", "PRAISE_SUPER", "PRAISE_WELL_DONE"}, t.Palette.Primary},
        {7, 9, -1, {"PRAISE_AMAZING", "PRAISE_BRILLIANT", "PRAISE_FANTASTIC"}, t.Palette.Accent},
        {10, 20, -1, {"PRAISE_INCREDIBLE", "PRAISE_LEGENDARY"}, t.Palette.VeryHard},
    };
    std::vector<Elements::WordConstructedFeedbackHolder> holders;
    for (const auto& band : bands) {
        Elements::WordConstructedFeedbackHolder holder;
        holder.minWordLength = band.min;
        holder.maxWordLength = band.max;
        holder.showInterval = band.interval;
        // The ids are turned into words now, while the screen is being built, so the holder keeps
        // finished text and not ids.
        for (const char* id : band.ids)
            holder.messages.push_back(templates.Text(id));
        holder.background = band.colour;
        holders.push_back(std::move(holder));
    }
    return holders;
}

// Between the level's palette colour and the surface: a light tint for large areas.
Color Tint(const UiTheme& t, Color colour, float amount) {
    // An amount of 0 gives the plain surface and 1 the full colour. At 0.16 a surface channel of
    // 1.0 mixed with a colour channel of 0.5 becomes 1.0 - 0.5 * 0.16 = 0.92.
    return Color::Lerp(t.Palette.Surface, colour, amount);
}

// The time bar inside the timed area: clock and "mm:ss" on the left, the draining bar with its
// coins and dividers on the right, and the frost's own bar below.
void BuildTimeArea(Screens::LevelScreen& screen, GameObject& root, const UiTheme& t,
                   float top) {
    // Both names are references into the screen component, so each assignment below wires the
    // screen itself. BuildFrost fills other fields of the same settings.
    auto& settings = screen.timedLevelsControllerSettings;
    auto& bar = settings.timeIndicatorSettings;
    const Vector2 areaSize(940.0f, 92.0f);
    engine::Image& area = Shape(root.transform(), "TimeArea", areaSize, t.Palette.Surface, 0.5f,
                                true);
    // `top` is a distance down from the screen's top edge, hence the minus sign.
    At(area.gameObject(), Vector2(0.5f, 1.0f), areaSize, Vector2(0.0f, -top));
    settings.timeAreaRoot = area.gameObject();
    settings.remainingTimeBackground = &area;
    // The three backgrounds are stored side by side for the level's difficulty to choose from. The
    // hard ones are faint tints, so that the dark time text stays readable on them.
    settings.defaultDifficultyRemainingTimeColor = t.Palette.Surface;
    settings.hardDifficultyRemainingTimeColor = Tint(t, t.Palette.Hard, 0.16f);
    settings.veryHardDifficultyRemainingTimeColor = Tint(t, t.Palette.VeryHard, 0.16f);

    // Everything the bar shows lives under one root, hidden on untimed levels.
    engine::RectTransform& barRoot = UiFactory::CreateRect("TimeBar", area.transform());
    bar.root = barRoot.gameObject();

    engine::Text& clock = Words(barRoot, "Clock", t.Icon("clock"), t.Sizes.IconFontSize * 0.8f,
                                t.Palette.Primary, false, engine::FontFace::Icons);
    // The clock starts at 24 and is 80 wide, so the text after it starts at 104. That text is 180
    // wide and ends at 284, while the track starts at 940 - 40 - 600 = 300. Widening any of the
    // three uses up the 16 units left between them.
    At(clock.gameObject(), Vector2(0.0f, 0.5f), Vector2(80.0f, areaSize.y), Vector2(24.0f, 0.0f));
    engine::Text& time =
        Words(barRoot, "TimeText", "00:00", t.Sizes.HeadingFontSize * 0.75f, t.Palette.Text, true);
    time.SetAlignment(engine::TextAlignment::Left);
    At(time.gameObject(), Vector2(0.0f, 0.5f), Vector2(180.0f, areaSize.y), Vector2(104.0f, 0.0f));
    bar.timeText = &time;
    // The pulse swells the text to 1.25 and settles it back to 1 within 0.35 seconds. The tween
    // sits on the text object alone, so the clock icon beside it does not move.
    bar.pulseAnimation = &Pop(time.gameObject(), 1.25f, 0.35f);

    const Vector2 trackSize(600.0f, 34.0f);
    engine::Image& track = Shape(barRoot, "Track", trackSize, t.Palette.Track);
    At(track.gameObject(), Vector2(1.0f, 0.5f), trackSize, Vector2(-40.0f, -10.0f));
    engine::RectTransform& fillArea = UiFactory::CreateRect("Fill Area", track.transform());
    engine::Image& fill = Shape(fillArea, "Fill", Vector2::zero(), t.Palette.Success);
    // With a zero size delta the fill is exactly as large as its anchors span, which lets the
    // slider set its length by moving them. Any other value would be added to the bar at every
    // time left.
    UiFactory::RectOf(fill.gameObject()).SetSizeDelta(Vector2::zero());
    bar.timeBarImage = &fill;
    bar.defaultTimeBarColor = t.Palette.Success;
    bar.thirtySecondsTimeBarColor = t.Palette.Danger;
    bar.blinkAnimation = &Flash(fill.gameObject(), 0.35f, 0.18f, 2);
    engine::RectTransform& slideArea = UiFactory::CreateRect("Handle Slide Area", track.transform());
    // The handle is a bare rect without a graphic, so nothing is drawn for it. It serves as a
    // marker of where the bar currently ends, which is why it is also handed to the indicator.
    engine::RectTransform& handle = UiFactory::CreateRect("Handle", slideArea);
    handle.SetSizeDelta(Vector2(2.0f, 0.0f));
    auto& slider = track.gameObject().AddComponent<engine::Slider>();
    slider.SetFillRect(&UiFactory::RectOf(fill.gameObject()));
    slider.SetHandleRect(&handle);
    // The bar only displays time, so it must not react to being dragged.
    slider.SetInteractable(false);
    // The bar starts full, and setting it without notifying keeps this first value from looking
    // like a change to listeners.
    slider.SetValueWithoutNotify(1.0f);
    bar.timeSlider = &slider;
    bar.sliderHandle = &handle;

    // Dividers on the thresholds; a coin in the middle of each reward zone, above the bar.
    for (auto* divider : {&bar.firstDividerImage, &bar.secondDividerImage}) {
        // At 34 + 16 = 50 units a divider is taller than the track and sticks out above and below
        // it. Where it stands along the bar is not set here; the stored rect is what has to be
        // moved.
        engine::Image& line = Shape(track.transform(), "Divider", Vector2(6.0f, trackSize.y + 16.0f),
                                    t.Palette.Surface, 0.5f);
        *divider = &UiFactory::RectOf(line.gameObject());
    }
    for (auto* coin : {&bar.firstCoinImage, &bar.secondCoinImage, &bar.thirdCoinImage}) {
        // The holder, not the glyph, is what the indicator receives. Moving the holder along the
        // bar carries the coin with it, and the coin's height above the bar stays untouched.
        engine::RectTransform& holder = UiFactory::CreateRect("Coin", track.transform());
        holder.SetSizeDelta(Vector2(36.0f, 36.0f));
        engine::Text& glyph = Words(holder, "Icon", t.Icon("coin"), 34.0f, t.Palette.Coin, false,
                                    engine::FontFace::Icons);
        // The glyph's centre is 32 units above the holder's. The track reaches only 17 above its
        // own middle, so the coin's centre clears the bar's top edge by 15.
        At(glyph.gameObject(), Vector2(0.5f, 0.5f), Vector2(38.0f, 38.0f), Vector2(0.0f, 32.0f))
            .SetPivot(Vector2(0.5f, 0.5f));
        *coin = &holder;
    }
    // The bar has no pause state to show; the indicator stays hidden.
    engine::RectTransform& pause = UiFactory::CreateRect("PauseIndicator", barRoot);
    // The object is still created and stored, so the indicator has a real object behind the handle
    // even though nothing is drawn in it.
    pause.gameObject().SetActive(false);
    bar.pauseIndicator = pause.gameObject();

    // The frost over the timed area and its own draining bar below it.
    engine::Image& frost = Shape(area.transform(), "Frost", areaSize, t.Palette.Frost);
    // The palette's red, green and blue are kept and only the alpha is replaced, so the time stays
    // visible through the ice.
    frost.SetColor(Color(t.Palette.Frost.r, t.Palette.Frost.g, t.Palette.Frost.b, 0.55f));
    // The group lets the frost and its snowflake fade as one through a single alpha, and with
    // raycasts off the overlay takes no presses.
    auto& frostGroup = frost.gameObject().AddComponent<engine::CanvasGroup>();
    frostGroup.SetBlocksRaycasts(false);
    Words(frost.transform(), "Snowflake", t.Icon("freeze_time"), t.Sizes.IconFontSize * 1.1f,
          t.Palette.Surface, false, engine::FontFace::Icons);
    settings.freezeElementsOnLevelIndicator = frost.gameObject();
    settings.freezeElementsOnLevelIndicatorGroup = &frostGroup;
    // The bar is 940 - 120 = 820 wide, which leaves 60 free at each side of the area.
    const Vector2 freezeSize(areaSize.x - 120.0f, 10.0f);
    engine::Image& freezeTrack = Shape(area.transform(), "FreezeBar", freezeSize, t.Palette.Track);
    At(freezeTrack.gameObject(), Vector2(0.5f, 0.0f), freezeSize, Vector2(0.0f, 6.0f));
    engine::Image& freezeFill =
        Shape(freezeTrack.transform(), "Fill", freezeSize, t.Palette.Frost);
    // A filled image keeps its full size and shows only a part of it. At a fill amount of 0.5 the
    // left 410 of the 820 units are drawn, so the bar drains towards the left without its rect
    // being resized.
    freezeFill.SetType(engine::ImageType::Filled);
    freezeFill.SetFillMethod(engine::FillMethod::Horizontal);
    freezeFill.SetFillOrigin(engine::FillOrigin::Left);
    settings.freezeRemainingTimeSliderRoot = freezeTrack.gameObject();
    settings.freezeRemainingTimeSlider = &freezeFill;
    // Both parts start hidden, and they are separate objects: whatever starts or ends a freeze has
    // to switch the two of them.
    frost.gameObject().SetActive(false);
    freezeTrack.gameObject().SetActive(false);
}

// The frost over the whole screen: a pale wash with a band breathing at the top and bottom.
void BuildFrost(Screens::LevelScreen& screen, GameObject& root, const UiTheme& t) {
    auto& settings = screen.timedLevelsControllerSettings;
    engine::RectTransform& frost = UiFactory::CreateRect("FreezeBackground", root.transform());
    auto& group = frost.gameObject().AddComponent<engine::CanvasGroup>();
    // The overlay covers the whole screen, so it must let presses through, or the board beneath
    // could not be played during a freeze.
    group.SetBlocksRaycasts(false);
    engine::Image& wash = frost.gameObject().AddComponent<engine::Image>();
    wash.SetColor(Color(t.Palette.Frost.r, t.Palette.Frost.g, t.Palette.Frost.b, 0.14f));
    wash.SetRaycastTarget(false);
    // Each row carries the address of the settings handle its tween belongs in, so one loop can
    // build both edges.
    const struct {
        const char* name;
        Vector2 anchor;
        engine::Handle<engine::AuthoredTween>* animation;
    } bands[] = {{"TopFrost", Vector2(0.5f, 1.0f), &settings.topFreezeEffectAnimation},
                 {"BottomFrost", Vector2(0.5f, 0.0f), &settings.botFreezeEffectAnimation}};
    for (const auto& band : bands) {
        engine::Image& edge = Shape(frost, band.name, Vector2(1080.0f, 150.0f), t.Palette.Frost, 0.0f);
        engine::RectTransform& rect = UiFactory::RectOf(edge.gameObject());
        // The anchors run from the left edge to the right one at a single height, so the band
        // follows the canvas's width. The 1080 given to Shape no longer counts once the size
        // delta's x is set to 0 below.
        rect.SetAnchors(Vector2(0.0f, band.anchor.y), Vector2(1.0f, band.anchor.y));
        // Putting the pivot on the anchored edge keeps the band on the screen: the top one hangs
        // 150 units down, the bottom one rises 150 units up. A centred pivot would push half of
        // each outside.
        rect.SetPivot(band.anchor);
        rect.SetSizeDelta(Vector2(0.0f, 150.0f));
        edge.SetColor(Color(t.Palette.Frost.r, t.Palette.Frost.g, t.Palette.Frost.b, 0.35f));
        auto& breathe = edge.gameObject().AddComponent<engine::AuthoredTween>();
        breathe.property = engine::TweenProperty::GraphicAlpha;
        // The alpha swings between 0.2 and 0.45, around the 0.35 the band is given at first. One
        // way takes 1.2 seconds, so a full breath lasts 2.4.
        breathe.from = engine::Vector4(0.2f, 0.0f, 0.0f, 0.0f);
        breathe.to = engine::Vector4(0.45f, 0.0f, 0.0f, 0.0f);
        breathe.duration = 1.2f;
        breathe.loops = -1;
        breathe.loopType = engine::LoopType::Yoyo;
        *band.animation = &breathe;
    }
    settings.freezeBackground = frost.gameObject();
    // The group sits above the wash and both bands, so lowering its one alpha fades everything
    // together while the bands' own alpha tweens keep running.
    settings.freezeOverlay = &group;
    settings.hideFreezeVisualsDuration = 1.0f;
    settings.hideTweenEase = engine::Ease::OutQuad;
    // Hidden last, once all children and handles are in place.
    frost.gameObject().SetActive(false);
}

// The praise bubble, the area it pops up in, and its pop.
void BuildPraise(Screens::LevelScreen& screen, GameObject& root, const UiTemplates& templates,
                 float top) {
    const UiTheme& t = templates.Theme();
    engine::RectTransform& holder = UiFactory::CreateRect("WordsFeedback", root.transform());
    auto& words = holder.gameObject().AddComponent<Elements::WordConstructedFeedbackUI>();
    words.feedbackHolder = PraiseBands(templates);

    engine::Text& found =
        Words(holder, "WordsFound", "", t.Sizes.BodyFontSize * 0.9f, t.Palette.TextMuted);
    found.SetAlignment(engine::TextAlignment::Right);
    // This text shares a row with the stage text, which BuildLevelScreen places at -230 with the
    // same width. Centred on 230 and 440 wide, it covers 10 to 450 right of the middle, so the two
    // stay 20 units apart and inside the row's half width of 470.
    At(found.gameObject(), Vector2(0.5f, 1.0f), Vector2(440.0f, 50.0f), Vector2(230.0f, -top));
    words.foundWordsText = &found;

    // The corners of the area the bubble's centre may take, below the time bar.
    const float areaTop = top + 250.0f;
    // With y pointing up, the upper corner holds the smaller x and the larger y, and the lower
    // corner the opposite. At the far right the centre is at 220 and the bubble's edge at 220 +
    // 230 = 450, still inside the canvas's half width of 540.
    const struct {
        const char* name;
        Vector2 position;
        engine::Handle<engine::RectTransform>* slot;
    } corners[] = {{"TopLeft", Vector2(-220.0f, -areaTop), &words.minXMaxY},
                   {"BottomRight", Vector2(220.0f, -areaTop - 90.0f), &words.maxXMinY}};
    for (const auto& corner : corners) {
        engine::RectTransform& mark = UiFactory::CreateRect(corner.name, holder);
        // The marks use the same anchors under the same parent as the bubble, so their anchored
        // positions can serve directly as limits for the bubble's. Change one and the other has to
        // follow.
        mark.SetAnchors(Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f));
        mark.SetSizeDelta(Vector2::zero());
        mark.SetAnchoredPosition(corner.position);
        *corner.slot = &mark;
    }
    const Vector2 bubbleSize(460.0f, 112.0f);
    engine::Image& bubble = Shape(holder, "Bubble", bubbleSize, t.Palette.Success, 0.5f, true);
    engine::RectTransform& rect = UiFactory::RectOf(bubble.gameObject());
    rect.SetAnchors(Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f));
    // Both anchors are one point, so the size delta is the bubble's full size.
    rect.SetSizeDelta(bubbleSize);
    rect.SetAnchoredPosition(Vector2(0.0f, -areaTop));
    // Zero scale keeps the bubble out of sight from the start, before the animator has run its
    // hidden state.
    bubble.transform().SetLocalScale(engine::Vector3(0.0f, 0.0f, 1.0f));
    engine::Text& message = Words(bubble.transform(), "Message", "", t.Sizes.HeadingFontSize * 0.8f,
                                  t.Palette.TextOnPrimary, true);
    words.feedbackText = &message;
    words.feedbackRoot = &rect;
    words.feedbackBackground = &bubble;

    // Hidden, then on "Activate" a pop that holds a moment and shrinks away.
    auto& animator = holder.gameObject().AddComponent<engine::Animator>();
    // The state callbacks outlive this function, so they hold a handle by value and look the
    // bubble up on each call. Once the bubble is gone, they do nothing.
    engine::Handle<engine::GameObject> target = bubble.gameObject();
    auto scale = [target](float s) {
        if (auto* b = target.Get())
            b->transform().SetLocalScale(engine::Vector3(s, s, 1.0f));
    };
    using Praise = Elements::WordConstructedFeedbackUI;
    animator.AddState(
        {Praise::HiddenState, 0.0f, true, "", [scale](GameObject&, float) { scale(0.0f); }});
    // p runs from 0 to 1 over 1.4 seconds. The bubble pops in until p = 0.2 (0.28 seconds), holds
    // until 0.85 (1.19 seconds) and shrinks in the last 0.21 seconds, after which the state hands
    // over to the hidden one.
    animator.AddState({"Praise", 1.4f, false, Praise::HiddenState, [scale](GameObject&, float p) {
                           // The clamp holds the pop at its end value once p passes 0.2, so only
                           // the second factor changes the scale from there on.
                           const float in = engine::Easing::Evaluate(engine::Ease::OutBack,
                                                                     std::min(1.0f, p / 0.2f));
                           // At p = 0.925 this gives 0.075 / 0.15 = 0.5, half size.
                           const float out = p < 0.85f ? 1.0f : (1.0f - p) / 0.15f;
                           // A negative scale would draw the bubble mirrored, so the product is
                           // cut off at zero.
                           scale(std::max(0.0f, in * out));
                       }});
    // States are linked by name only, so "Praise" here must match the state added above letter for
    // letter.
    animator.AddTransition(Elements::WordConstructedFeedbackUI::ActivateTrigger, "", "Praise");
    animator.SetDefaultState(Praise::HiddenState);
    words.newWordFeedbackAnimator = &animator;
    screen.wordConstructedFeedbackUI = &words;
}

// The banner across the middle of the screen for a hard or very hard level.
void BuildBanner(Screens::LevelScreen& screen, GameObject& root, const UiTheme& t) {
    // The component sits on the holder and only the ribbon is switched on and off, so the
    // indicator itself stays active while the banner is hidden.
    engine::RectTransform& holder = UiFactory::CreateRect("DifficultyBanner", root.transform());
    auto& banner = holder.gameObject().AddComponent<Elements::LevelDifficultyIndicator>();
    engine::Image& ribbon = Shape(holder, "Ribbon", Vector2(1080.0f, 210.0f), t.Palette.Hard, 0.0f,
                                  true);
    engine::RectTransform& rect = UiFactory::RectOf(ribbon.gameObject());
    // Both anchors share the height 0.56, which puts the ribbon at about 1075 of 1920 units from
    // the bottom, a little above the middle. The zero width in the size delta makes it span the
    // screen exactly.
    rect.SetAnchors(Vector2(0.0f, 0.56f), Vector2(1.0f, 0.56f));
    rect.SetSizeDelta(Vector2(0.0f, 210.0f));
    engine::Text& text = Words(ribbon.transform(), "Text", "", t.Sizes.TitleFontSize * 0.55f,
                               t.Palette.TextOnPrimary, true);
    // With playOnEnable the pop needs no call of its own: activating the ribbon is enough to play
    // it, each time it is shown.
    Pop(ribbon.gameObject(), 0.6f, 0.35f).playOnEnable = true;
    banner.root = ribbon.gameObject();
    banner.difficultyText = &text;
    banner.backgroundImage = &ribbon;
    banner.hardLevelBackground = t.Palette.Hard;
    banner.veryHardLevelBackground = t.Palette.VeryHard;
    banner.showDuration = 2.0f;
    ribbon.gameObject().SetActive(false);
    screen.difficultyIndicator = &banner;
}

// Builds everything under the given root and returns the component added to it. The vertical
// layout is one chain, with the header placed first, the stage row measured from it and the time
// bar from the row, so a changed height moves all that follows.
Sorbel::UiElement& BuildLevelScreen(const UiTemplates& templates, GameObject& root) {
    const UiTheme& t = templates.Theme();
    root.AddComponent<engine::CanvasGroup>();
    UiFactory::RectOf(root).Stretch();
    auto& screen = root.AddComponent<Screens::LevelScreen>();

    BuildFrost(screen, root, t);

    // The header under the top bar: home, the level number with its difficulty, reset.
    const float headerTop = t.Sizes.BarHeight + 12.0f;
    const float button = 100.0f;
    const Vector2 pillSize(360.0f, 100.0f);
    engine::Image& pill = Shape(root.transform(), "LevelIndicator", pillSize, t.Palette.Surface,
                                0.5f, true);
    At(pill.gameObject(), Vector2(0.5f, 1.0f), pillSize, Vector2(0.0f, -headerTop));
    screen.rootIndicatorBackground = &pill;
    screen.defaultDifficultyRootIndicatorBackground = t.Palette.Surface;
    screen.hardDifficultyRootIndicatorBackground = Tint(t, t.Palette.Hard, 0.16f);
    screen.veryHardDifficultyRootIndicatorBackground = Tint(t, t.Palette.VeryHard, 0.16f);
    engine::Text& number =
        Words(pill.transform(), "LevelNumber", "", t.Sizes.HeadingFontSize * 0.9f, t.Palette.Text,
              true);
    screen.levelNumberText = &number;

    const Vector2 labelSize(230.0f, 46.0f);
    engine::Image& label = Shape(pill.transform(), "DifficultyLabel", labelSize, t.Palette.Hard);
    // The label straddles the pill's lower edge: 46 * 0.55 = 25.3 units hang below it and the
    // other 20.7 overlap the pill. The stage row further down allows for the same 25.3.
    At(label.gameObject(), Vector2(0.5f, 0.0f), labelSize, Vector2(0.0f, -labelSize.y * 0.55f));
    engine::Text& labelText = Words(label.transform(), "Text", "", t.Sizes.SmallFontSize * 0.8f,
                                    t.Palette.TextOnPrimary, true);
    screen.difficultyLabelImage = &label;
    screen.difficultyLabelText = &labelText;
    screen.hardDifficultyLabelColor = t.Palette.Hard;
    screen.veryHardDifficultyLabelColor = t.Palette.VeryHard;

    engine::Button& home = IconButton(root.transform(), "ReturnHomeButton", Vector2(button, button),
                                      t.Palette.Surface, t.Palette.Primary, t, "home");
    At(home.gameObject(), Vector2(0.0f, 1.0f), Vector2(button, button),
       Vector2(t.Sizes.Padding, -headerTop));
    // The lambda keeps a reference to the screen. The button is a child of the object that holds
    // the screen, so it should stay under this root and not be moved to one that lives longer.
    home.onClick.Subscribe([&screen] { screen.ReturnHomeCommand(); });
    screen.returnHomeButton = home.gameObject();
    engine::Button& reset = IconButton(root.transform(), "ResetStageButton", Vector2(button, button),
                                       t.Palette.Surface, t.Palette.Primary, t, "replay");
    At(reset.gameObject(), Vector2(1.0f, 1.0f), Vector2(button, button),
       Vector2(-t.Sizes.Padding, -headerTop));
    reset.onClick.Subscribe([&screen] { screen.ResetStageCommand(); });
    screen.resetStageButton = reset.gameObject();

    // The stage, the words found, then the time bar. The first two share a pill of their own:
    // bare text would be lost on the darker boards.
    const float stageTop = headerTop + pillSize.y + labelSize.y * 0.55f + 10.0f;
    const Vector2 rowSize(940.0f, 58.0f);
    engine::Image& row = Shape(root.transform(), "StageRow", rowSize, t.Palette.Surface, 0.5f, true);
    // The row is decoration, so it must not catch presses meant for the board.
    row.SetRaycastTarget(false);
    // The pill is 58 high and its texts 50, so starting it 4 units higher leaves an equal margin
    // above and below them.
    At(row.gameObject(), Vector2(0.5f, 1.0f), rowSize, Vector2(0.0f, -(stageTop - 4.0f)));
    engine::RectTransform& stageHolder = UiFactory::CreateRect("PhaseText", root.transform());
    auto& stage = stageHolder.gameObject().AddComponent<Elements::PhaseTextUI>();
    engine::Text& stageText =
        Words(stageHolder, "Text", "", t.Sizes.BodyFontSize, t.Palette.Text, true);
    stageText.SetAlignment(engine::TextAlignment::Left);
    At(stageText.gameObject(), Vector2(0.5f, 1.0f), Vector2(440.0f, 50.0f),
       Vector2(-230.0f, -stageTop));
    stage.phaseNameText = &stageText;
    screen.phaseText = &stage;

    // Steps from the text line back to the pill's top, over its height and a gap of 10. With the
    // 267.3 above, the time bar starts at 331.3.
    const float timeTop = stageTop - 4.0f + rowSize.y + 10.0f;
    BuildTimeArea(screen, root, t, timeTop);
    // The praise part gets the stage line and not the time bar's, because its found-words text
    // belongs on that line; it works out the bubble's area below the bar from the same number.
    BuildPraise(screen, root, templates, stageTop);
    BuildBanner(screen, root, t);
    return screen;
}

// The card is laid out from two sides: badge and texts go down from its top edge, the buttons go
// up from its bottom edge. The fixed height of 900 has to leave room between the two groups.
Sorbel::UiElement& BuildFailureScreen(const UiTemplates& templates, GameObject& root) {
    const UiTheme& t = templates.Theme();
    root.AddComponent<engine::CanvasGroup>();
    UiFactory::RectOf(root).Stretch();
    engine::Image& background = root.AddComponent<engine::Image>();
    // Unlike the level screen, this root has an image of its own, so the background colour fills
    // the whole screen behind the card.
    background.SetColor(t.Palette.Background);
    auto& screen = root.AddComponent<Screens::LevelFailureScreen>();

    const Vector2 cardSize(t.Sizes.PopupWidth, 900.0f);
    engine::Image& card = UiFactory::CreateRoundedImage("Card", root.transform(), cardSize,
                                                        t.Palette.Surface, 0.08f, true);
    At(card.gameObject(), Vector2(0.5f, 0.5f), cardSize, Vector2(0.0f, 40.0f));
    // The padding is taken off both sides, so a popup width of 900 with a padding of 40 leaves 820
    // for the texts and buttons.
    const float inner = cardSize.x - 2.0f * t.Sizes.Padding;

    const float badge = 200.0f;
    engine::Image& mark = Shape(card.transform(), "Badge", Vector2(badge, badge),
                                Tint(t, t.Palette.Danger, 0.18f));
    At(mark.gameObject(), Vector2(0.5f, 1.0f), Vector2(badge, badge), Vector2(0.0f, -t.Sizes.Padding));
    Words(mark.transform(), "Icon", t.Icon("heart"), t.Sizes.IconFontSize * 1.6f,
          t.Palette.Danger, false, engine::FontFace::Icons);

    // A running distance from the card's top, increased by each text's height. With a padding of
    // 40 the level text starts at 270, the title at 370 and the body at 434, ending at 494.
    float top = t.Sizes.Padding + badge + 30.0f;
    engine::Text& level = Words(card.transform(), "LevelText", "", t.Sizes.HeadingFontSize * 1.2f,
                                t.Palette.Text, true);
    At(level.gameObject(), Vector2(0.5f, 1.0f), Vector2(inner, 100.0f), Vector2(0.0f, -top));
    screen.levelText = &level;
    top += 100.0f;
    engine::Text& title = Words(card.transform(), "Title", templates.Text("LEVEL_FAILED_TITLE"),
                                t.Sizes.BodyFontSize * 1.1f, t.Palette.Danger, true);
    At(title.gameObject(), Vector2(0.5f, 1.0f), Vector2(inner, 64.0f), Vector2(0.0f, -top));
    top += 64.0f;
    engine::Text& body = Words(card.transform(), "Body", templates.Text("LEVEL_FAILED_BODY"),
                               t.Sizes.BodyFontSize * 0.85f, t.Palette.TextMuted);
    At(body.gameObject(), Vector2(0.5f, 1.0f), Vector2(inner, 60.0f), Vector2(0.0f, -top));

    const Vector2 buttonSize(inner, t.Sizes.ButtonHeight);
    engine::Button& restart =
        IconButton(card.transform(), "RestartLevelButton", buttonSize, t.Palette.Primary,
                   t.Palette.TextOnPrimary, t, "replay", templates.Text("BUTTON_RETRY"));
    // Stands one button height and a gap of 28 above the home button. With a padding of 40 and a
    // button height of 120 that is 188 from the bottom, so its top is 308 up, or 592 from the
    // card's top, clear of the body text.
    At(restart.gameObject(), Vector2(0.5f, 0.0f), buttonSize,
       Vector2(0.0f, t.Sizes.Padding + buttonSize.y + 28.0f));
    restart.onClick.Subscribe([&screen] { screen.RestartLevelCommand(); });
    engine::Button& home = IconButton(card.transform(), "ReturnHomeButton", buttonSize,
                                      t.Palette.Track, t.Palette.Text, t, "home",
                                      templates.Text("BUTTON_HOME"));
    At(home.gameObject(), Vector2(0.5f, 0.0f), buttonSize, Vector2(0.0f, t.Sizes.Padding));
    home.onClick.Subscribe([&screen] { screen.ReturnHomeCommand(); });

    // The dot is a child of the home button, so it moves and hides with it.
    screen.taskNotification = &TemplateParts::TaskNotificationDot(home.transform(), t);
    return screen;
}

// Wires the popup's buttons and texts to its component. The description is left empty and the
// price at "0", so both have to be filled in before the offer is shown.
Sorbel::UiElement& BuildExtraTimeOffer(const UiTemplates& templates, GameObject& root) {
    using Elements::TimeIndicators::ExtraTimeOfferPopup;
    const UiTheme& t = templates.Theme();
    root.AddComponent<engine::CanvasGroup>();
    auto& popup = root.AddComponent<ExtraTimeOfferPopup>();
    popup.extraTimeColor = t.Palette.Primary;

    const Vector2 size(t.Sizes.PopupWidth, 940.0f);
    engine::Image& card =
        UiFactory::CreateRoundedImage("Card", root.transform(), size, t.Palette.Surface, 0.08f, true);
    const float inner = size.x - 2.0f * t.Sizes.Padding;
    engine::Text& title = Words(card.transform(), "Title", templates.Text("EXTRA_TIME_TITLE"),
                                t.Sizes.HeadingFontSize, t.Palette.Text, true);
    At(title.gameObject(), Vector2(0.5f, 1.0f), Vector2(inner, 90.0f),
       Vector2(0.0f, -t.Sizes.Padding));
    const float badge = 180.0f;
    engine::Image& clock = Shape(card.transform(), "Badge", Vector2(badge, badge),
                                 Tint(t, t.Palette.Accent, 0.25f));
    At(clock.gameObject(), Vector2(0.5f, 1.0f), Vector2(badge, badge),
       Vector2(0.0f, -t.Sizes.Padding - 110.0f));
    Words(clock.transform(), "Icon", t.Icon("extra_time"), t.Sizes.IconFontSize * 1.6f,
          t.Palette.Accent, false, engine::FontFace::Icons);
    engine::Text& description =
        Words(card.transform(), "Description", "", t.Sizes.BodyFontSize, t.Palette.Text);
    // The text is supplied later and may be longer than one line of the card, so it wraps inside
    // its 130 units of height.
    description.SetEnableWordWrapping(true);
    At(description.gameObject(), Vector2(0.5f, 1.0f), Vector2(inner, 130.0f),
       Vector2(0.0f, -t.Sizes.Padding - 110.0f - badge - 20.0f));
    popup.descriptionText = &description;

    // Coins, then the video (or the skip token in its place), then no thanks.
    const Vector2 buttonSize(inner, t.Sizes.ButtonHeight);
    // A running distance from the card's bottom, so the buttons are made in reverse order, lowest
    // first. With a padding of 40 and a button height of 120 they start at 40, 160 and 304. The
    // top one ends at 424, which is 516 from the card's top, below the description's end at 480.
    float bottom = t.Sizes.Padding;
    engine::Button& close = IconButton(card.transform(), "NoThanksButton",
                                       Vector2(inner, t.Sizes.ButtonHeight * 0.8f), t.Palette.Track,
                                       t.Palette.TextMuted, t, "close",
                                       templates.Text("BUTTON_NO_THANKS"));
    At(close.gameObject(), Vector2(0.5f, 0.0f), Vector2(inner, t.Sizes.ButtonHeight * 0.8f),
       Vector2(0.0f, bottom));
    close.onClick.Subscribe([&popup] { popup.CloseButton(); });
    bottom += t.Sizes.ButtonHeight * 0.8f + 24.0f;
    engine::Button& video = IconButton(card.transform(), "WatchVideoButton", buttonSize,
                                       t.Palette.Accent, t.Palette.Text, t, "video",
                                       templates.Text("BUTTON_WATCH_VIDEO"));
    At(video.gameObject(), Vector2(0.5f, 0.0f), buttonSize, Vector2(0.0f, bottom));
    video.onClick.Subscribe([&popup] { popup.WatchRVButton(); });
    popup.watchRVButton = video.gameObject();
    // Takes the same slot as the video button, which is why `bottom` does not advance between
    // them. Both are left as created here, so only one of the two should be active when the popup
    // is seen.
    engine::Button& skip = IconButton(card.transform(), "SkipTokenButton", buttonSize,
                                      t.Palette.Accent, t.Palette.Text, t, "skip",
                                      templates.Text("BUTTON_USE_SKIP_TOKEN"));
    At(skip.gameObject(), Vector2(0.5f, 0.0f), buttonSize, Vector2(0.0f, bottom));
    // Both buttons run the same command, so the popup itself has to tell a token from a video.
    skip.onClick.Subscribe([&popup] { popup.WatchRVButton(); });
    popup.skipRVButton = skip.gameObject();
    bottom += buttonSize.y + 24.0f;
    engine::Button& purchase = IconButton(card.transform(), "PurchaseButton", buttonSize,
                                          t.Palette.Primary, t.Palette.TextOnPrimary, t, "coin",
                                          "0");
    At(purchase.gameObject(), Vector2(0.5f, 0.0f), buttonSize, Vector2(0.0f, bottom));
    purchase.onClick.Subscribe([&popup] { popup.PurchaseButton(); });
    popup.purchaseButton = purchase.gameObject();
    // The price is reached through the child called "Label" that IconButton makes for its words.
    // The result of Find is used unchecked, so renaming that child there would break this line.
    popup.costText = purchase.transform().Find("Label")->gameObject().GetComponent<engine::Text>();
    return popup;
}

}  // namespace

// These strings must match the comparisons in Element exactly; a new screen needs an entry in
// both. The list is built on the first call and lives until the program ends, so the reference can
// be kept.
const std::vector<std::string>& Names() {
    static const std::vector<std::string> names{"LevelScreen", "LevelFailureScreen",
                                                "ExtraTimeOfferPopup"};
    return names;
}

// Nothing is built here. The returned function does the work when it is called with a root, and it
// shares ownership of the templates, so it can be stored and used after the caller has let go of
// its own pointer.
Sorbel::UiElementBuilder Element(std::shared_ptr<const UiTemplates> templates,
                                 const std::string& name) {
    if (name == "LevelScreen") {
        // The return type is written out because a lambda would otherwise return the element by
        // value and not as a reference to the component on the root.
        return [templates](GameObject& root) -> Sorbel::UiElement& {
            return BuildLevelScreen(*templates, root);
        };
    }
    if (name == "LevelFailureScreen") {
        return [templates](GameObject& root) -> Sorbel::UiElement& {
            return BuildFailureScreen(*templates, root);
        };
    }
    if (name == "ExtraTimeOfferPopup") {
        return [templates](GameObject& root) -> Sorbel::UiElement& {
            return BuildExtraTimeOffer(*templates, root);
        };
    }
    // An unknown name gives an empty builder, so callers have to test the result before calling
    // it.
    return {};
}

}  // namespace korvel::Plovets::UI::Templates::LevelScreenTemplates
