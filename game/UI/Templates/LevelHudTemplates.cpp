// The level HUD's template builders.
#include "game/UI/Templates/LevelHudTemplates.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/UI/Elements/Ads/BannerBoardRoom.h"
#include "game/UI/Elements/Ads/BannerClearance.h"
#include "game/UI/Elements/Boosters/BlockPlacerBoosterUI.h"
#include "game/UI/Elements/Boosters/ExtraTimeBoosterUI.h"
#include "game/UI/Elements/Boosters/FreezeTimeBoosterUI.h"
#include "game/UI/Elements/Boosters/LetterIndicatorBoosterUI.h"
#include "game/UI/Elements/Pause/LevelPausePanel.h"
#include "game/UI/Elements/PlayerLives/LifeLossWarningPopup.h"
#include "game/UI/Elements/Ftue/FtueTarget.h"
#include "game/UI/Elements/Ftue/FtueTargetIds.h"
#include "game/UI/Elements/PlayerLives/LivesPopup.h"
#include "game/UI/Elements/TopIndicators/TopIndicatorsPanel.h"
#include "game/UI/Screens/BoosterScreen.h"
#include "game/UI/Templates/BackdropTemplates.h"
#include "game/UI/Templates/TemplateParts.h"
#include "game/UI/Templates/UiTemplates.h"

namespace korvel::Plovets::UI::Templates {

namespace Sorbel = korvel::Commons::Sorbel;
using namespace TemplateParts;
using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::Vector2;
using CoreGameplay::Systems::Boosters::BoosterType;

namespace {

using Builder = std::function<Sorbel::UiElement&(const UiTemplates&, GameObject&)>;

// A Label aligned to the left, for text that grows. The amounts in the counter pills start right
// after their icon however many digits they have.
engine::Text& LeftLabel(engine::Transform& parent, const char* name, std::string text, float size,
                        Color color, bool bold) {
    engine::Text& label = Label(parent, name, std::move(text), size, color,
                                engine::FontFace::Display, bold);
    label.SetAlignment(engine::TextAlignment::Left);
    return label;
}

// A popup card in the middle of the screen with its title and close button.
engine::Image& Card(GameObject& root, const UiTemplates& ui, Vector2 size, const char* title,
                    engine::Text** titleText = nullptr) {
    const UiTheme& t = ui.Theme();
    engine::Image& card =
        UiFactory::CreateRoundedImage("Card", root.transform(), size, t.Palette.Surface, 0.08f, true);
    engine::Text& heading = Label(card.transform(), "Title", ui.Text(title), t.Sizes.HeadingFontSize,
                                  t.Palette.Text, engine::FontFace::Display, true);
    // The title strip starts one Padding below the card's top and is 1.6 heading sizes high. The
    // popups add up the same two terms to find where their content may start, so a change here has
    // to be made in their height sums as well.
    Place(heading, Vector2(0.5f, 1.0f),
          Vector2(size.x - 2 * t.Sizes.Padding, t.Sizes.HeadingFontSize * 1.6f),
          Vector2(0.0f, -t.Sizes.Padding));
    // Asked for by a popup that changes its title later, as the lives popup does. The others leave
    // it null and the title stays as built.
    if (titleText != nullptr) {
        *titleText = &heading;
    }
    return card;
}

// The top bar's row of pills along the top-left corner, and the lives pill at the top right.
struct TopBarRow {
    // The bar's measures, all derived from the theme. BuildTopIndicators places the pills by them
    // and CounterIcons works out the icon positions from them, so both agree without any built
    // object being looked up.
    explicit TopBarRow(const UiTheme& t)
        : margin(t.Sizes.Padding * 0.5f),
          gap(t.Sizes.Padding * 0.35f),
          height(t.Sizes.ButtonHeight * 0.75f),
          coinWidth(t.Sizes.ButtonWidth * 0.62f),
          smallWidth(t.Sizes.ButtonWidth * 0.45f),
          livesWidth(t.Sizes.ButtonWidth * 0.72f) {}
    [[nodiscard]] float CoinLeft() const { return margin; }
    // Each left edge is the sum of what stands before it. With Padding 40 and ButtonWidth 300,
    // margin is 20, gap 14, coinWidth 186 and smallWidth 135: the coin pill starts at 20, the
    // hammer at 220 and the skip tokens at 369.
    [[nodiscard]] float HammerLeft() const { return margin + coinWidth + gap; }
    [[nodiscard]] float SkipLeft() const { return margin + coinWidth + smallWidth + 2 * gap; }
    // The icon's middle in a pill whose left edge is `left`.
    [[nodiscard]] Vector2 IconOf(float left) const {
        // The icon's box is a square as high as the pill, set in by 0.08 of that height, so its
        // middle is 0.58 heights from the left edge. For left 20, height 75 and margin 20 this
        // gives (63.5, -57.5); y is negative because it is measured down from the top.
        return Vector2(left + height * 0.08f + height * 0.5f, -margin - height * 0.5f);
    }

    // Distance of the bar from the screen's edges, used both sideways and down from the top.
    float margin;
    float gap;
    float height;
    float coinWidth;
    float smallWidth;
    float livesWidth;
};

// A counter pill of the top bar: the currency's icon and its amount; the pill is its button.
Elements::TopIndicators::CurrencyIndicatorUI& CurrencyPill(engine::Transform& parent,
                                                           const UiTheme& t, const char* name,
                                                           const char* currency, const char* icon,
                                                           Color iconColor, float width,
                                                           float left) {
    // The same factors as TopBarRow's height and margin. They have to stay equal, or the points
    // from CounterIcons drift away from the icons drawn here.
    const float h = t.Sizes.ButtonHeight * 0.75f;
    const float margin = t.Sizes.Padding * 0.5f;
    engine::Image& pill = UiFactory::CreateRoundedImage(name, parent, Vector2(width, h),
                                                        t.Palette.Surface, 0.5f, true);
    Place(pill, Vector2(0.0f, 1.0f), Vector2(width, h), Vector2(left, -margin));
    engine::Text& glyph = Label(pill.transform(), "Icon", t.Icon(icon), t.Sizes.IconFontSize,
                                iconColor, engine::FontFace::Icons);
    // The inset of 0.08 and the square box are what TopBarRow::IconOf assumes when it computes the
    // icon's middle.
    Place(glyph, Vector2(0.0f, 0.5f), Vector2(h, h), Vector2(h * 0.08f, 0.0f));
    engine::Text& amount =
        LeftLabel(pill.transform(), "Amount", "0", t.Sizes.BodyFontSize, t.Palette.Text, true);
    // The amount begins where the icon's box ends, at 0.08h + h = 1.08h. Its width of width - 1.3h
    // leaves 0.22h free before the pill's rounded right end.
    Place(amount, Vector2(0.0f, 0.5f), Vector2(width - h * 1.3f, h), Vector2(h * 1.08f, 0.0f));
    auto& indicator = pill.gameObject().AddComponent<Elements::TopIndicators::CurrencyIndicatorUI>();
    indicator.currency = currency;
    indicator.currencyIcon = &glyph.transform();
    indicator.amountText = &amount;
    auto& button = pill.gameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&pill);
    // The handler keeps a reference to the indicator. Both components sit on the same pill, so
    // they are destroyed together.
    button.onClick.Subscribe([&indicator] { indicator.OnCurrencyButton(); });
    return indicator;
}

// Builds four counter pills and the lives pill, and hands their components to the panel on the
// root. Values such as "0" and "00:00" are placeholders until the components write their texts.
Sorbel::UiElement& BuildTopIndicators(const UiTemplates& ui, GameObject& root) {
    using namespace Elements::TopIndicators;
    const UiTheme& t = ui.Theme();
    root.AddComponent<engine::CanvasGroup>();
    UiFactory::RectOf(root).Stretch();
    auto& panel = root.AddComponent<TopIndicatorsPanel>();
    const TopBarRow row(t);
    const float margin = row.margin;
    const float coinWidth = row.coinWidth;
    const float smallWidth = row.smallWidth;
    const Color coin = t.Palette.Coin;
    // The two coin pills have the same size, place and currency, so they cover each other exactly.
    // Neither is hidden here: the panel receives them in separate fields and can treat them
    // differently.
    auto& top = CurrencyPill(root.transform(), t, "TopCoin", "coin", "coin", coin, coinWidth,
                             row.CoinLeft());
    auto& bottom = CurrencyPill(root.transform(), t, "LevelCoin", "coin", "coin", coin, coinWidth,
                                row.CoinLeft());
    auto& hammer = CurrencyPill(root.transform(), t, "Hammer", "hammer", "hammer",
                                t.Palette.PrimaryDark, smallWidth, row.HammerLeft());
    auto& skip = CurrencyPill(root.transform(), t, "SkipTokens", "rvskip", "skip", t.Palette.Accent,
                              smallWidth, row.SkipLeft());
    panel.topCoinIndicator = &top;
    panel.botCoinIndicator = &bottom;
    panel.hammerIndicator = &hammer;
    panel.rvIndicator = &skip;
    // The same four indicators again as a list, for work that concerns all counters alike. A new
    // pill needs an entry here besides its own field.
    panel.currencyIndicatorArray = {&top, &bottom, &hammer, &skip};

    // Lives: a heart with the count in it, the state beside it and the plus button.
    const float h = row.height;
    const float width = row.livesWidth;
    engine::Image& pill = UiFactory::CreateRoundedImage("Lives", root.transform(), Vector2(width, h),
                                                        t.Palette.Surface, 0.5f, true);
    // Anchored to the top-right corner, so both offsets are negative. CounterIcons measures the
    // lives icon from that corner too.
    Place(pill, Vector2(1.0f, 1.0f), Vector2(width, h), Vector2(-margin, -margin));
    auto& life = pill.gameObject().AddComponent<LifeIndicatorUI>();
    engine::Text& heart = Label(pill.transform(), "Heart", t.Icon("heart"), h * 0.95f,
                                t.Palette.Heart, engine::FontFace::Icons);
    Place(heart, Vector2(0.0f, 0.5f), Vector2(h, h), Vector2(h * 0.06f, 0.0f));
    // The count is a child of the heart, so it follows when the heart is moved or scaled through
    // life.hearts.
    engine::Text& count = Label(heart.transform(), "Count", "0", t.Sizes.SmallFontSize,
                                t.Palette.TextOnPrimary, engine::FontFace::Display, true);
    Place(count, Vector2(0.5f, 0.5f), Vector2(h, h), Vector2(0.0f, h * 0.03f));
    life.currentLifeTexts = {&count};
    life.hearts = {&heart.transform()};
    // The state text starts at 1.05h, just past the heart, and ends 0.95h before the pill's right
    // end. The plus button takes 0.7h there with an inset of 0.15h, which leaves a gap of 0.1h
    // between them.
    const Vector2 stateSize(width - h * 2.0f, h);
    const Vector2 stateAt(h * 1.05f, 0.0f);
    // One entry per state of the lives counter: the field that receives its group, and the field
    // for its text when that text changes. "Full" shows fixed words, so its text slot is null.
    const struct {
        const char* name;
        std::string text;
        engine::Handle<GameObject>* root;
        engine::Handle<engine::Text>* slot;
    } states[] = {{"Full", ui.Text("LIVES_FULL_SHORT"), &life.maxLivesRoot, nullptr},
                  {"Missing", "00:00", &life.missingLivesRoot, &life.remainingTimeText},
                  {"Infinite", "00:00", &life.infiniteLivesRoot, &life.infiniteLivesTimeText}};
    // The three groups are stacked on the same spot and all left active. Their roots are stored
    // separately so that the indicator can switch between them.
    for (const auto& state : states) {
        engine::RectTransform& group = UiFactory::CreateRect(state.name, pill.transform());
        Place(group, Vector2(0.0f, 0.5f), stateSize, stateAt);
        engine::Text& text =
            Label(group, "Text", state.text, t.Sizes.BodyFontSize * 0.9f, t.Palette.Text,
                  engine::FontFace::Display, true);
        *state.root = &group.gameObject();
        // Without this test the "Full" entry would write through a null pointer.
        if (state.slot != nullptr) {
            *state.slot = &text;
        }
    }
    const float plusSize = h * 0.7f;
    engine::Image& plus = UiFactory::CreateRoundedImage("AddLives", pill.transform(),
                                                        Vector2(plusSize, plusSize),
                                                        t.Palette.Primary, 0.5f);
    Place(plus, Vector2(1.0f, 0.5f), Vector2(plusSize, plusSize), Vector2(-h * 0.15f, 0.0f));
    Label(plus.transform(), "Plus", "+", t.Sizes.HeadingFontSize * 0.8f, t.Palette.TextOnPrimary,
          engine::FontFace::Display, true);
    auto& add = plus.gameObject().AddComponent<engine::Button>();
    add.SetTargetGraphic(&plus);
    add.onClick.Subscribe([&life] { life.AddLivesButton(); });
    panel.lifeIndicatorUI = &life;
    return panel;
}

// Adds the booster's own component class and returns it as the shared base, so the caller can fill
// in the common fields without knowing which one it got. The type comes from a number in the
// theme: one that matches no listed case falls to the default and gets a BlockPlacerBoosterUI.
Elements::Boosters::BoosterContainerUI& AddBoosterButton(GameObject& slot, BoosterType type) {
    using namespace Elements::Boosters;
    switch (type) {
        case BoosterType::LetterIndicator:
            return slot.AddComponent<LetterIndicatorBoosterUI>();
        case BoosterType::ExtraTime:
            return slot.AddComponent<ExtraTimeBoosterUI>();
        case BoosterType::FreezeTime:
            return slot.AddComponent<FreezeTimeBoosterUI>();
        case BoosterType::BlockPlacer:
        default:
            return slot.AddComponent<BlockPlacerBoosterUI>();
    }
}

// Builds the booster bar from the theme: a band at the bottom holding a centred row with one slot
// per configured booster. Each slot gets a round button, a price pill and a token badge, which are
// then wired into its container component.
Sorbel::UiElement& BuildBoosterScreen(const UiTemplates& ui, GameObject& root) {
    const UiTheme& t = ui.Theme();
    root.AddComponent<engine::CanvasGroup>();
    UiFactory::RectOf(root).Stretch();
    auto& screen = root.AddComponent<Screens::BoosterScreen>();
    const float diameter = t.Sizes.ButtonHeight * 1.1f;
    const float priceHeight = t.Sizes.SmallFontSize * 1.5f;
    // The 0.6 Padding is shared out below: 0.25 above the circle, 0.2 under the price and the
    // remaining 0.15 between them. With ButtonHeight 100, SmallFontSize 30 and Padding 40 the band
    // is 110 + 45 + 24 = 179 high.
    const float bandHeight = diameter + priceHeight + t.Sizes.Padding * 0.6f;
    engine::Image& band = BottomBand(root.transform(), "Band", bandHeight, t);
    screen.background = &band.gameObject();
    // A banner takes the bottom of the screen: the bar then stands above it.
    auto& clearance = band.gameObject().AddComponent<Elements::Ads::BannerClearance>();
    // The height is asked from the backdrop's templates instead of being repeated here, so a
    // change to that row carries over to the bar.
    clearance.aboveBackdrop = BackdropTemplates::NoAdsRowHeight(t);
    // ... and the board makes room for it above the bar.
    band.gameObject().AddComponent<Elements::Ads::BannerBoardRoom>();

    engine::RectTransform& row = UiFactory::CreateRect("Buttons", band.transform());
    // The layout group spaces and centres the slots but does not control or expand their sizes, so
    // each slot keeps the size it is given in the loop.
    auto& layout = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetSpacing(t.Sizes.Padding * 0.9f);
    layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);

    // As high as the whole band, so the circle can hang from the slot's top and the price stand on
    // its bottom. The width exceeds the price pill's 1.05 diameters, which keeps neighbouring
    // prices apart.
    const Vector2 slotSize(diameter * 1.25f, bandHeight);
    // Slots follow the order of the theme's list, and screen.boosters is filled in the same order.
    // An empty list gives an empty bar.
    for (const UiBoosterButton& entry : t.BoosterButtons) {
        // The cast does not check the number; AddBoosterButton's default case deals with a value
        // it does not list.
        const auto type = static_cast<BoosterType>(entry.Type);
        engine::RectTransform& slot = UiFactory::CreateRect("Booster" + std::to_string(entry.Type),
                                                            row);
        slot.SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
        slot.SetSizeDelta(slotSize);
        engine::Image& circle = UiFactory::CreateRoundedImage(
            "Button", slot, Vector2(diameter, diameter), t.Palette.Background, 0.5f, true);
        Place(circle, Vector2(0.5f, 1.0f), Vector2(diameter, diameter),
              Vector2(0.0f, -t.Sizes.Padding * 0.25f));
        const float discSize = diameter * 0.78f;
        engine::Image& disc = UiFactory::CreateRoundedImage(
            "HalfCircle", circle.transform(), Vector2(discSize, discSize), t.Palette.Primary, 0.5f);
        // The disc covers most of the circle but must not catch presses, since the button is on
        // the circle. The price pill and the token badge are switched off for the same reason.
        disc.SetRaycastTarget(false);
        Place(disc, Vector2(0.5f, 0.5f), Vector2(discSize, discSize));
        engine::Text& icon = Label(disc.transform(), "Icon", t.Icon(entry.Icon),
                                   t.Sizes.IconFontSize * 1.05f, t.Palette.TextOnPrimary,
                                   engine::FontFace::Icons);

        // The price under the button, or the tokens held on its shoulder.
        const Vector2 priceSize(diameter * 1.05f, priceHeight);
        engine::Image& price = UiFactory::CreateRoundedImage("Price", slot, priceSize,
                                                             t.Palette.Surface, 0.5f, true);
        price.SetRaycastTarget(false);
        Place(price, Vector2(0.5f, 0.0f), priceSize, Vector2(0.0f, t.Sizes.Padding * 0.2f));
        engine::Text& coinGlyph = Label(price.transform(), "Coin", t.Icon("coin"),
                                        t.Sizes.SmallFontSize * 1.15f, t.Palette.Coin,
                                        engine::FontFace::Icons);
        Place(coinGlyph, Vector2(0.0f, 0.5f), Vector2(priceHeight, priceHeight),
              Vector2(priceHeight * 0.2f, 0.0f));
        engine::Text& cost = Label(price.transform(), "Cost", "0", t.Sizes.SmallFontSize,
                                   t.Palette.Text, engine::FontFace::Display, true);
        Place(cost, Vector2(1.0f, 0.5f), Vector2(priceSize.x - priceHeight * 1.2f, priceHeight),
              Vector2(-priceHeight * 0.25f, 0.0f));
        const float badge = priceHeight * 1.15f;
        engine::Image& token = UiFactory::CreateRoundedImage("Token", circle.transform(),
                                                             Vector2(badge, badge),
                                                             t.Palette.Accent, 0.5f, true);
        token.SetRaycastTarget(false);
        // The badge hangs on the circle's top-right corner and is pushed slightly outwards, by
        // 0.15 of its size to the right and 0.05 upwards.
        Place(token, Vector2(1.0f, 1.0f), Vector2(badge, badge),
              Vector2(badge * 0.15f, badge * 0.05f));
        engine::Text& tokens = Label(token.transform(), "Count", "0", t.Sizes.SmallFontSize,
                                     t.Palette.TextOnPrimary, engine::FontFace::Display, true);

        // The container goes on the slot, not on the circle, because the price it controls is the
        // circle's sibling. It is added after the parts exist, so its fields can be filled in one
        // go.
        auto& container = AddBoosterButton(slot.gameObject(), type);
        container.type = type;
        container.levelNumberToActivate = entry.LevelNumberToActivate;
        container.buttonImage = &circle;
        container.boosterIconImage = &icon;
        container.halfCircleImage = &disc;
        container.tokenImage = &token;
        container.currencyIconImage = &coinGlyph;
        // Price and badge are two ways to show what a use costs. Both roots stay active here, and
        // the container gets each one separately to show or hide.
        container.tokenRoot = &token.gameObject();
        container.coinRoot = &price.gameObject();
        container.tokenAmountText = &tokens;
        container.costText = &cost;
        auto& button = circle.gameObject().AddComponent<engine::Button>();
        button.SetTargetGraphic(&circle);
        container.purchaseButton = &button;
        // The container is captured by reference. It sits on the slot, the parent of the circle
        // that holds this button.
        button.onClick.Subscribe([&container] { container.TryToBuyBooster(); });
        // Tutorials point at the button and wait for its press.
        auto& target = circle.gameObject().AddComponent<Elements::Ftue::FtueTarget>();
        // The button is set before ManualInit runs, so the target is complete when it is
        // initialised. The id is made from the booster's type, so two theme entries of one type
        // would end up with the same id.
        target.targetButton = &button;
        target.ManualInit(Elements::Ftue::FtueTargetIds::Booster(type),
                          Elements::Ftue::FtueTargetIds::BoosterGroup);
        screen.boosters.push_back(&container);
    }
    return screen;
}

// A pill button of a popup with a coin price at its right end.
engine::Button& PriceButton(engine::Transform& parent, const UiTheme& t, const char* name,
                            std::string text, Vector2 size, float bottom,
                            engine::Handle<engine::Text>* costSlot) {
    // `bottom` is the distance of the pill from its parent's lower edge, which is how the popups
    // stack their rows of buttons.
    engine::Button& button = PillButton(parent, name, std::move(text), Vector2(0.5f, 0.0f), size,
                                        Vector2(0.0f, bottom), t.Palette.Primary,
                                        t.Palette.TextOnPrimary, t);
    // With nowhere to store the cost text there is no price to show, and the pill is returned with
    // its caption untouched.
    if (costSlot == nullptr) {
        return button;
    }
    // Depends on PillButton naming its caption "Label". If the name differs, the caption keeps its
    // original place and the price tag is still added.
    auto* label = button.transform().Find("Label");
    if (label != nullptr) {
        if (auto* caption = label->gameObject().GetComponent<engine::Text>()) {
            // The caption moves to the left end so that its words run from there towards the price
            // tag instead of being centred across the pill.
            caption->SetAlignment(engine::TextAlignment::Left);
            Place(*caption, Vector2(0.0f, 0.5f), Vector2(size.x * 0.6f, size.y),
                  Vector2(size.y * 0.45f, 0.0f));
        }
    }
    const Vector2 tag(size.x * 0.34f, size.y * 0.7f);
    engine::Image& price = UiFactory::CreateRoundedImage("Price", button.transform(), tag,
                                                         t.Palette.PrimaryDark, 0.5f);
    // The tag lies on top of the button, so it lets presses through to it.
    price.SetRaycastTarget(false);
    Place(price, Vector2(1.0f, 0.5f), tag, Vector2(-size.y * 0.15f, 0.0f));
    engine::Text& coin = Label(price.transform(), "Coin", t.Icon("coin"), tag.y * 0.8f,
                               t.Palette.Coin, engine::FontFace::Icons);
    Place(coin, Vector2(0.0f, 0.5f), Vector2(tag.y, tag.y), Vector2(tag.y * 0.1f, 0.0f));
    engine::Text& cost = Label(price.transform(), "Cost", "0", t.Sizes.BodyFontSize * 0.85f,
                               t.Palette.TextOnPrimary, engine::FontFace::Display, true);
    Place(cost, Vector2(1.0f, 0.5f), Vector2(tag.x - tag.y, tag.y), Vector2(-tag.y * 0.2f, 0.0f));
    *costSlot = &cost;
    return button;
}

// Builds one card with three bodies laid over each other: lives missing, lives full and infinite
// lives. All three are left active here, and the popup gets the root of each to choose from. Their
// lines share the same offsets, so a switch does not shift the layout.
Sorbel::UiElement& BuildLivesPopup(const UiTemplates& ui, GameObject& root) {
    using Elements::PlayerLives::LivesPopup;
    const UiTheme& t = ui.Theme();
    root.AddComponent<engine::CanvasGroup>();
    auto& popup = root.AddComponent<LivesPopup>();
    // Both titles are looked up now and stored, so the popup can swap them later without access to
    // the templates. The card itself starts with LIVES_TITLE.
    popup.outOfLivesTitle = ui.Text("LIVES_OUT_TITLE");
    popup.livesTitle = ui.Text("LIVES_TITLE");
    const Vector2 buttonSize(t.Sizes.PopupWidth - 2 * t.Sizes.Padding, t.Sizes.ButtonHeight * 0.9f);
    const float headingBlock = t.Sizes.HeadingFontSize * 1.6f + t.Sizes.Padding;
    const float heartSize = t.Sizes.TitleFontSize * 1.45f;
    const float timeBlock = t.Sizes.SmallFontSize * 1.5f + t.Sizes.HeadingFontSize * 1.4f;
    // The sum of the stacked blocks plus 3.2 Padding: one below the lower button, 0.4 between the
    // two buttons, and the remaining 1.8 between the time and the upper button. A new line or
    // button needs its height added here.
    const Vector2 size(t.Sizes.PopupWidth, headingBlock + heartSize + timeBlock +
                                               2 * buttonSize.y + 3.2f * t.Sizes.Padding);
    engine::Text* title = nullptr;
    engine::Image& card = Card(root, ui, size, "LIVES_TITLE", &title);
    popup.titleText = title;
    CloseButton(card, t).onClick.Subscribe([&popup] { popup.CloseButton(); });

    // A big heart with the count in it, under the title.
    auto bigHeart = [&](engine::Transform& parent, const char* name) -> engine::Text& {
        // Hung from the top at headingBlock, directly under the title. The text is returned so
        // that the caller can attach a count or a sign to it. This lambda captures locals by
        // reference and must not outlive the function.
        engine::Text& heart = Label(parent, name, t.Icon("heart"), heartSize, t.Palette.Heart,
                                    engine::FontFace::Icons);
        Place(heart, Vector2(0.5f, 1.0f), Vector2(heartSize, heartSize), Vector2(0.0f, -headingBlock));
        return heart;
    };
    // Distance from the card's top to the first line under the heart, used negated because offsets
    // from a top anchor go down.
    const float belowHeart = headingBlock + heartSize;

    // Lives missing.
    engine::RectTransform& missing = UiFactory::CreateRect("MissingLives", card.transform());
    popup.missingLivesPanel = &missing.gameObject();
    engine::Text& heart = bigHeart(missing, "Heart");
    engine::Text& count = Label(heart.transform(), "Count", "0", t.Sizes.TitleFontSize * 0.5f,
                                t.Palette.TextOnPrimary, engine::FontFace::Display, true);
    Place(count, Vector2(0.5f, 0.5f), Vector2(heartSize, heartSize), Vector2(0.0f, heartSize * 0.03f));
    popup.currentHealthText = &count;
    engine::Text& next = Label(missing, "NextLife", ui.Text("LIVES_NEXT_LIFE"),
                               t.Sizes.SmallFontSize, t.Palette.TextMuted, engine::FontFace::Display);
    Place(next, Vector2(0.5f, 1.0f), Vector2(buttonSize.x, t.Sizes.SmallFontSize * 1.5f),
          Vector2(0.0f, -belowHeart));
    engine::Text& time = Label(missing, "Time", "00:00", t.Sizes.HeadingFontSize, t.Palette.Text,
                               engine::FontFace::Display, true);
    // One caption height lower than the "next life" line, so the clock stands right beneath it.
    Place(time, Vector2(0.5f, 1.0f), Vector2(buttonSize.x, t.Sizes.HeadingFontSize * 1.4f),
          Vector2(0.0f, -belowHeart - t.Sizes.SmallFontSize * 1.5f));
    popup.nextHeartTimeText = &time;
    const float lower = t.Sizes.Padding;
    // Two rows of buttons counted from the bottom. With Padding 40 and ButtonHeight 100 a button
    // is 90 high, the lower row starts at 40 and the upper at 40 + 90 + 16 = 146.
    const float upper = lower + buttonSize.y + t.Sizes.Padding * 0.4f;
    auto& watch = PillButton(missing, "WatchVideo", ui.Text("LIVES_WATCH_VIDEO"),
                             Vector2(0.5f, 0.0f), buttonSize, Vector2(0.0f, upper),
                             t.Palette.Accent, t.Palette.Text, t);
    watch.onClick.Subscribe([&popup] { popup.WatchRVButton(); });
    popup.watchRVButton = &watch.gameObject();
    // Takes the same place as the video button and calls the same WatchRVButton, so the choice
    // between video and token is left to the popup. It holds both objects to decide which one is
    // seen.
    auto& skip = PillButton(missing, "UseSkipToken", ui.Text("LIVES_USE_SKIP"),
                            Vector2(0.5f, 0.0f), buttonSize, Vector2(0.0f, upper),
                            t.Palette.Accent, t.Palette.Text, t);
    skip.onClick.Subscribe([&popup] { popup.WatchRVButton(); });
    popup.skipRVButton = &skip.gameObject();
    // Buying one life and refilling all share the lower row. Each has its own cost text and
    // handler, and the popup holds both objects to pick between them.
    auto& one = PriceButton(missing, t, "BuyOneLife", ui.Text("LIVES_BUY_ONE"), buttonSize, lower,
                            &popup.oneLifeCostText);
    one.onClick.Subscribe([&popup] { popup.PurchaseOneLifeButton(); });
    popup.purchaseOneLifeButton = &one.gameObject();
    auto& refill = PriceButton(missing, t, "RefillLives", ui.Text("LIVES_REFILL"), buttonSize,
                               lower, &popup.AllLivesCostText);
    refill.onClick.Subscribe([&popup] { popup.RefillButton(); });
    popup.refillButton = &refill.gameObject();

    // Lives full: one heart per life, made the first time.
    engine::RectTransform& full = UiFactory::CreateRect("LivesFull", card.transform());
    popup.livesFullPanel = &full.gameObject();
    const float smallHeart = t.Sizes.IconFontSize * 1.8f;
    engine::RectTransform& hearts = UiFactory::CreateRect("Hearts", full);
    // The row takes exactly the block of the big heart, the same height and the same distance from
    // the top, so the text below it lines up with the other two bodies.
    Place(hearts, Vector2(0.5f, 1.0f), Vector2(buttonSize.x, heartSize),
          Vector2(0.0f, -headingBlock));
    auto& layout = hearts.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetSpacing(t.Sizes.Padding * 0.2f);
    layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // Sizes are left to the hearts themselves; the group just lines them up, and each one keeps
    // the smallHeart square set by the factory below.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    popup.heartIconParent = &hearts;
    popup.layoutGroup = &layout;
    // The popup keeps this function and calls it after the builder has returned. It therefore
    // captures the glyph, colour and size by value; references to the locals here would dangle by
    // then.
    popup.heartIcon = [heartGlyph = t.Icon("heart"), color = t.Palette.Heart,
                       smallHeart](engine::Transform& parent) {
        engine::Text& icon =
            Label(parent, "Heart", heartGlyph, smallHeart, color, engine::FontFace::Icons);
        Place(icon, Vector2(0.5f, 0.5f), Vector2(smallHeart, smallHeart));
    };
    engine::Text& fullText = Label(full, "Text", ui.Text("LIVES_FULL"), t.Sizes.BodyFontSize,
                                   t.Palette.Text, engine::FontFace::Display, true);
    Place(fullText, Vector2(0.5f, 1.0f), Vector2(buttonSize.x, t.Sizes.BodyFontSize * 1.5f),
          Vector2(0.0f, -belowHeart));
    // Narrower than the popup's other buttons but on the same lower row. It does the same as the
    // close button in the corner.
    auto& ok = PillButton(full, "Ok", ui.Text("BUTTON_OK"), Vector2(0.5f, 0.0f),
                          Vector2(t.Sizes.ButtonWidth, buttonSize.y), Vector2(0.0f, lower),
                          t.Palette.Primary, t.Palette.TextOnPrimary, t);
    ok.onClick.Subscribe([&popup] { popup.CloseButton(); });

    // Infinite lives.
    engine::RectTransform& infinite = UiFactory::CreateRect("InfiniteLives", card.transform());
    popup.infiniteLivesRoot = &infinite.gameObject();
    engine::Text& infiniteHeart = bigHeart(infinite, "Heart");
    // The sign is written as escaped UTF-8 bytes, so it does not depend on the encoding of the
    // source file. Unlike the count in the other heart, it is set in the Body face.
    Label(infiniteHeart.transform(), "Infinite", "\xE2\x88\x9E", t.Sizes.TitleFontSize * 0.55f,
          t.Palette.TextOnPrimary, engine::FontFace::Body, true);
    engine::Text& infiniteText = Label(infinite, "Text", ui.Text("LIVES_INFINITE"),
                                       t.Sizes.SmallFontSize, t.Palette.TextMuted,
                                       engine::FontFace::Display);
    Place(infiniteText, Vector2(0.5f, 1.0f), Vector2(buttonSize.x, t.Sizes.SmallFontSize * 1.5f),
          Vector2(0.0f, -belowHeart));
    engine::Text& infiniteTime = Label(infinite, "Time", "00:00", t.Sizes.HeadingFontSize,
                                       t.Palette.Text, engine::FontFace::Display, true);
    Place(infiniteTime, Vector2(0.5f, 1.0f), Vector2(buttonSize.x, t.Sizes.HeadingFontSize * 1.4f),
          Vector2(0.0f, -belowHeart - t.Sizes.SmallFontSize * 1.5f));
    // A field of its own, separate from nextHeartTimeText, because the two clocks belong to
    // different bodies and count different times.
    popup.remainingInfiniteLivesTimeText = &infiniteTime;
    return popup;
}

// Builds the pause card from the top and from the bottom: the switches are placed downwards from
// the title, the two buttons upwards from the lower edge. The card's height has to fit both.
Sorbel::UiElement& BuildLevelPause(const UiTemplates& ui, GameObject& root) {
    using Elements::Pause::LevelPausePanel;
    const UiTheme& t = ui.Theme();
    root.AddComponent<engine::CanvasGroup>();
    auto& panel = root.AddComponent<LevelPausePanel>();
    const float rowHeight = t.Sizes.ButtonHeight * 1.05f;
    const Vector2 buttonSize(t.Sizes.PopupWidth - 2 * t.Sizes.Padding, t.Sizes.ButtonHeight * 0.9f);
    // The title strip ends at 1.6 heading sizes plus one Padding; the second Padding is the gap
    // before the first switch.
    const float top0 = t.Sizes.HeadingFontSize * 1.6f + 2.0f * t.Sizes.Padding;
    // The 3 must match the number of entries in rows below. Of the last 2 Padding, one lies under
    // the lower button, 0.4 between the buttons and 0.6 between the last switch and the upper
    // button.
    const Vector2 size(t.Sizes.PopupWidth,
                       top0 + 3 * rowHeight + 2 * buttonSize.y + 2.0f * t.Sizes.Padding);
    engine::Image& card = Card(root, ui, size, "PAUSE_TITLE");
    CloseButton(card, t).onClick.Subscribe([&panel] { panel.ClosePanelCommand(); });
    // Each entry carries the address of the panel field that receives its toggle, so a further
    // switch takes one more line here and one more row in the card's height.
    const struct {
        const char* name;
        const char* icon;
        const char* text;
        engine::Handle<engine::Toggle>* slot;
    } rows[] = {{"SoundToggle", "sound", "SETTINGS_SOUND", &panel.soundToggle},
                {"MusicToggle", "music", "SETTINGS_MUSIC", &panel.musicToggle},
                {"HapticToggle", "vibration", "SETTINGS_HAPTICS", &panel.hapticToggle}};
    // The running distance from the card's top. With HeadingFontSize 50, Padding 40 and
    // ButtonHeight 100 the rows start at 160, 265 and 370.
    float top = top0;
    for (const auto& row : rows) {
        *row.slot = &SwitchRow(card.transform(), row.name, row.icon, ui.Text(row.text), top,
                               buttonSize.x, rowHeight, t);
        top += rowHeight;
    }
    const float lower = t.Sizes.Padding;
    auto& home = PillButton(card.transform(), "HomeButton", ui.Text("PAUSE_HOME"),
                            Vector2(0.5f, 0.0f), buttonSize, Vector2(0.0f, lower), t.Palette.Track,
                            t.Palette.Text, t);
    home.onClick.Subscribe([&panel] { panel.ReturnHomeCommand(); });
    // Stands above the home button, at one button height plus 0.4 Padding over it.
    auto& restart = PillButton(card.transform(), "RestartStageButton", ui.Text("PAUSE_RESTART"),
                               Vector2(0.5f, 0.0f), buttonSize,
                               Vector2(0.0f, lower + buttonSize.y + t.Sizes.Padding * 0.4f),
                               t.Palette.Primary, t.Palette.TextOnPrimary, t);
    restart.onClick.Subscribe([&panel] { panel.RestartStageCommand(); });
    return panel;
}

// Builds the warning shown before a life is lost: a heart marked -1, a line of text and two
// choices. The texts are fixed, so the popup gets no text fields to update.
Sorbel::UiElement& BuildLifeLossWarning(const UiTemplates& ui, GameObject& root) {
    using Elements::PlayerLives::LifeLossWarningPopup;
    const UiTheme& t = ui.Theme();
    root.AddComponent<engine::CanvasGroup>();
    auto& popup = root.AddComponent<LifeLossWarningPopup>();
    const Vector2 buttonSize(t.Sizes.PopupWidth - 2 * t.Sizes.Padding, t.Sizes.ButtonHeight * 0.9f);
    const float headingBlock = t.Sizes.HeadingFontSize * 1.6f + t.Sizes.Padding;
    const float heartSize = t.Sizes.TitleFontSize;
    // The stacked blocks plus 2.6 Padding: one under the lower button, 0.4 between the buttons and
    // 1.2 between the text and the upper button.
    const Vector2 size(t.Sizes.PopupWidth, headingBlock + heartSize + t.Sizes.BodyFontSize * 2.2f +
                                               2 * buttonSize.y + 2.6f * t.Sizes.Padding);
    engine::Image& card = Card(root, ui, size, "WARNING_TITLE");
    engine::Text& heart = Label(card.transform(), "Heart", t.Icon("heart"), heartSize,
                                t.Palette.Heart, engine::FontFace::Icons);
    Place(heart, Vector2(0.5f, 1.0f), Vector2(heartSize, heartSize), Vector2(0.0f, -headingBlock));
    engine::Text& minus = Label(heart.transform(), "Minus", "-1", t.Sizes.BodyFontSize,
                                t.Palette.TextOnPrimary, engine::FontFace::Display, true);
    Place(minus, Vector2(0.5f, 0.5f), Vector2(heartSize, heartSize));
    engine::Text& body = Label(card.transform(), "Body", ui.Text("WARNING_BODY"),
                               t.Sizes.BodyFontSize, t.Palette.TextMuted, engine::FontFace::Display);
    Place(body, Vector2(0.5f, 1.0f), Vector2(buttonSize.x, t.Sizes.BodyFontSize * 2.2f),
          Vector2(0.0f, -headingBlock - heartSize));
    const float lower = t.Sizes.Padding;
    auto& quit = PillButton(card.transform(), "QuitButton", ui.Text("WARNING_QUIT"),
                            Vector2(0.5f, 0.0f), buttonSize, Vector2(0.0f, lower), t.Palette.Danger,
                            t.Palette.TextOnPrimary, t);
    quit.onClick.Subscribe([&popup] { popup.QuitLevelButton(); });
    // Continuing simply closes the popup through CloseButton. The object is stored as well, so the
    // popup can reach this button later; the quit button needs no such field.
    auto& keep = PillButton(card.transform(), "ContinueButton", ui.Text("WARNING_CONTINUE"),
                            Vector2(0.5f, 0.0f), buttonSize,
                            Vector2(0.0f, lower + buttonSize.y + t.Sizes.Padding * 0.4f),
                            t.Palette.Primary, t.Palette.TextOnPrimary, t);
    keep.onClick.Subscribe([&popup] { popup.CloseButton(); });
    popup.continueButton = &keep.gameObject();
    return popup;
}

// The one list behind both Names and Element, so a name that is listed can also be built. Element
// takes the first match, which means that a repeated name would hide the later entry.
const std::vector<std::pair<std::string, Builder>>& Table() {
    static const std::vector<std::pair<std::string, Builder>> table{
        {"TopIndicatorsPanel", BuildTopIndicators},
        {"BoosterScreen", BuildBoosterScreen},
        {"LivesPopup", BuildLivesPopup},
        {"LevelPausePanel", BuildLevelPause},
        {"LifeLossWarningPopup", BuildLifeLossWarning}};
    return table;
}

}  // namespace

// Computes where the counters' icons are from the theme alone, before or without the bar being
// built. The first three points are measured from the top-left corner, the lives icon from the
// top-right, so its x is negative. With margin 20, livesWidth 216 and height 75 it lies at (-194,
// -57.5). The 0.06 is the heart's inset in BuildTopIndicators and has to match it.
TopBarIcons LevelHudTemplates::CounterIcons(const UiTheme& theme) {
    const TopBarRow row(theme);
    const float h = row.height;
    return {row.IconOf(row.CoinLeft()), row.IconOf(row.HammerLeft()), row.IconOf(row.SkipLeft()),
            Vector2(-row.margin - row.livesWidth + h * 0.06f + h * 0.5f, -row.margin - h * 0.5f)};
}

const std::vector<std::string>& LevelHudTemplates::Names() {
    // Collected from the table on the first call, in the table's order, and returned by reference
    // from then on.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const auto& [name, builder] : Table()) list.push_back(name);
        return list;
    }();
    return names;
}

Sorbel::UiElementBuilder LevelHudTemplates::Element(
    const std::shared_ptr<const UiTemplates>& templates, const std::string& name) {
    for (const auto& [entry, builder] : Table()) {
        if (entry == name) {
            // The returned function owns what it needs: a share of the templates and a copy of the
            // table's builder. The copy gets a new name because C++17 does not let a lambda
            // capture a structured binding directly.
            return [templates, build = builder](GameObject& root) -> Sorbel::UiElement& {
                return build(*templates, root);
            };
        }
    }
    // An unknown name gives an empty builder, so the result has to be tested before it is called.
    return {};
}

}  // namespace korvel::Plovets::UI::Templates
