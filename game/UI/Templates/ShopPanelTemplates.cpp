// The shop tab, its sections and tiles, and the purchase-completed popup, in the canvas's
// reference units (1080 x 1920). Colours, sizes and icons come from the theme, words from the
// language table.
#include "game/UI/Templates/ShopPanelTemplates.h"

#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "game/UI/Elements/Common/CustomButtonAnimator.h"
#include "game/UI/Elements/Shop/ShopPanel.h"
#include "game/UI/Elements/Shop/ShopTileSparkles.h"
#include "game/UI/Elements/Shop/ShopPurchaseCompletedPopup.h"
#include "game/UI/Templates/TemplateParts.h"
#include "game/UI/Templates/UiTemplates.h"

namespace korvel::Plovets::UI::Templates::ShopPanelTemplates {

namespace Sorbel = korvel::Commons::Sorbel;
namespace Shop = Elements::Shop;
using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::Vector2;
using namespace TemplateParts;

namespace {

// The theme icon of what an offer gives.
const char* IconOf(const std::string& offerType) {
    // The names are compared exactly, capitals and underscores included. A new offer type needs a
    // line here, an entry in some section's type list and, if it should not be in the primary
    // colour, a case in BuildTile.
    if (offerType == "Coin")
        return "coin";
    if (offerType == "NoAds")
        return "no_ads";
    if (offerType == "Bundle")
        return "gift";
    if (offerType == "Hammer")
        return "hammer";
    if (offerType == "Golden_Hammer")
        return "golden_hammer";
    if (offerType == "Skip_It")
        return "skip";
    if (offerType == "Infinite_Lives")
        return "heart";
    if (offerType == "Letter_Indicator_Booster")
        return "letter_indicator";
    if (offerType == "Block_Placer_Booster")
        return "block_placer";
    if (offerType == "Freeze_Time_Booster")
        return "freeze_time";
    // Also reached by the empty type that a section's template passes when it has no offer, so
    // such a tile still gets a picture.
    return "shop";
}

// The words on a tile whose offer has no pack size to show; null for one that has.
const char* FixedAmountOf(const std::string& offerType) {
    // The result decides who owns the amount label in BuildTile: words are written once and stay,
    // while null hands the label to the tile to fill.
    if (offerType == "NoAds")
        return "SHOP_NO_ADS_OFFER_AMOUNT";
    if (offerType == "Bundle")
        return "SHOP_BUNDLE_AMOUNT";
    return nullptr;
}

// One price display inside the tile's price button: an optional icon before the words, on
// the enabled or the disabled background.
Shop::CostDisplayElement& CostDisplay(const UiTheme& t, engine::Transform& button,
                                      const char* name, const char* icon, Color iconColor,
                                      Vector2 size) {
    // BuildTile stacks five of these at the same place in one button, so each starts switched off
    // and just one is meant to show at a time.
    engine::RectTransform& holder = UiFactory::CreateRect(name, button);
    Place(holder, Vector2(0.5f, 0.5f), size);
    auto& display = holder.gameObject().AddComponent<Shop::CostDisplayElement>();
    // The backgrounds take the presses for the button they sit in.
    engine::Image& enabled = Shape(holder, "Enabled", size, t.Palette.Primary);
    // Made after the enabled background and at the same size, so it covers that one whenever it is
    // switched on.
    engine::Image& disabled = Shape(holder, "Disabled", size, t.Palette.Track);
    enabled.SetRaycastTarget(true);
    disabled.SetRaycastTarget(true);
    disabled.gameObject().SetActive(false);
    display.enabledBgImage = enabled.gameObject();
    display.disabledBgImage = disabled.gameObject();
    // Without an icon the width is zero, which lets the words use the whole button and stay
    // centred in it.
    const float iconWidth = icon != nullptr ? t.Sizes.IconFontSize * 0.9f : 0.0f;
    if (icon != nullptr) {
        engine::Text& glyph = Label(holder, "Icon", t.Icon(icon), t.Sizes.IconFontSize * 0.7f,
                                    iconColor, engine::FontFace::Icons);
        // The glyph lets presses through to the background behind it, as the words do below.
        glyph.SetRaycastTarget(false);
        Place(glyph, Vector2(0.0f, 0.5f), Vector2(iconWidth, size.y), Vector2(14.0f, 0.0f));
        // Set for whichever icon was given, then taken back below unless it is the video icon.
        display.rvDisplayIconHolder = glyph.gameObject();
        // Turning the icon name into a string compares the letters; comparing the two pointers
        // would not be reliable.
        if (std::string(icon) == "video") {
            engine::Text& loading = Label(holder, "Loading", t.Icon("clock"),
                                          t.Sizes.IconFontSize * 0.7f, t.Palette.TextOnPrimary,
                                          engine::FontFace::Icons);
            loading.SetRaycastTarget(false);
            Place(loading, Vector2(0.0f, 0.5f), Vector2(iconWidth, size.y), Vector2(14.0f, 0.0f));
            // The clock lies exactly where the video icon is, so the two are meant to take turns,
            // beginning with the video icon.
            loading.gameObject().SetActive(false);
            display.rvLoadIconHolder = loading.gameObject();
        } else {
            // A coin or gem icon is a fixed part of its price. Leaving the holder empty keeps it
            // out of the display's switching between the video and loading icons.
            display.rvDisplayIconHolder = {};
        }
    }
    engine::Text& words = Label(holder, "Cost", "", t.Sizes.ButtonFontSize * 0.8f,
                                t.Palette.TextOnPrimary, engine::FontFace::Display, true);
    words.SetRaycastTarget(false);
    // The words get what the icon leaves and move right by half its width. In a button 264 wide
    // with an icon width of 54, they are 210 wide and span 54 to 264.
    Place(words, Vector2(0.5f, 0.5f), Vector2(size.x - iconWidth, size.y),
          Vector2(iconWidth * 0.5f, 0.0f));
    display.costTxt = &words;
    // Done last, once the parts are in place; the tile switches on the display that suits its
    // offer's price.
    holder.gameObject().SetActive(false);
    return display;
}

}  // namespace

Shop::ShopOfferDisplayElement& BuildTile(const UiTemplates& templates, engine::Transform& parent,
                                         const std::string& type, const std::string& name) {
    const UiTheme& t = templates.Theme();
    const Vector2 size(TileWidth, TileHeight);
    engine::Image& card = UiFactory::CreateRoundedImage(name, parent, size, t.Palette.Surface,
                                                        0.12f, true);
    auto& tile = card.gameObject().AddComponent<Shop::ShopOfferDisplayElement>();
    // Coins and lives keep the colours they have as currencies; any other type, the empty one
    // included, takes the primary colour.
    const Color iconColor = type == "Coin" ? t.Palette.Coin
                            : type == "Infinite_Lives" ? t.Palette.Heart
                                                       : t.Palette.Primary;
    // The sparkles and the icon share this size and place, which keeps one right behind the other.
    const Vector2 pictureSize(size.x, 130.0f);
    const Vector2 picturePlace(0.0f, -18.0f);
    // Coin packs and bundles sparkle behind their picture while it is wholly in view.
    engine::GameObject* sparkles = nullptr;
    if (type == "Coin" || type == "Bundle") {
        // Made before the icon so that it comes earlier among the card's children and is drawn
        // behind it.
        engine::RectTransform& sparkleRect = UiFactory::CreateRect("Sparkles", card.transform());
        Place(sparkleRect, Vector2(0.5f, 1.0f), pictureSize, picturePlace);
        auto& sparkle = sparkleRect.gameObject().AddComponent<Shop::ShopTileSparkles>();
        sparkle.burst = t.Shop.Sparkle;
        sparkle.intervalSeconds = t.Shop.SparkleIntervalSeconds;
        // Remembered until the icon exists, because the displayer set up below needs both.
        sparkles = &sparkleRect.gameObject();
    }
    engine::Text& glyph = Label(card.transform(), "Icon", t.Icon(IconOf(type)),
                                t.Sizes.IconFontSize * 1.8f, iconColor, engine::FontFace::Icons);
    Place(glyph, Vector2(0.5f, 1.0f), pictureSize, picturePlace);
    if (sparkles != nullptr) {
        // Put on the card rather than on the sparkles, so it is separate from the object it
        // controls. It is given the icon's rect, so the picture is what gets measured against the
        // view and not the whole card.
        auto& displayer = card.gameObject().AddComponent<Shop::IAPProductParticleDisplayer>();
        displayer.particle = *sparkles;
        displayer.imageRect = &UiFactory::RectOf(glyph.gameObject());
        displayer.bottomOffset = t.Shop.SparkleBottomOffset;
    }
    engine::Text& amount = Label(card.transform(), "Amount", "", t.Sizes.HeadingFontSize * 0.8f,
                                 t.Palette.Text, engine::FontFace::Display, true);
    Place(amount, Vector2(0.5f, 1.0f), Vector2(size.x - 20.0f, 64.0f), Vector2(0.0f, -150.0f));
    // An offer without a pack size says what it gives instead.
    if (const char* says = FixedAmountOf(type)) {
        // The tile's own amount field stays unset in this case, so the tile holds no label through
        // which it could replace these words.
        amount.SetText(templates.Text(says));
    } else {
        tile.amountTxt = &amount;
    }
    engine::Text& reset = Label(card.transform(), "ResetTime", "", t.Sizes.SmallFontSize * 0.8f,
                                t.Palette.TextMuted, engine::FontFace::Display);
    Place(reset, Vector2(0.5f, 1.0f), Vector2(size.x - 20.0f, 40.0f), Vector2(0.0f, -214.0f));
    tile.costResetRemainingTimeTxt = &reset;

    // A margin of 18 on each side of the 300 wide tile leaves 264.
    const Vector2 buttonSize(size.x - 36.0f, t.Sizes.ButtonHeight * 0.8f);
    engine::RectTransform& buttonRect = UiFactory::CreateRect("BuyButton", card.transform());
    Place(buttonRect, Vector2(0.5f, 0.0f), buttonSize, Vector2(0.0f, 20.0f));
    // The button's own object has no image. Presses reach it through the backgrounds of the price
    // displays inside it.
    auto& button = buttonRect.gameObject().AddComponent<engine::Button>();
    tile.freeCostDisplayElement = &CostDisplay(t, buttonRect, "FreeCost", nullptr,
                                               t.Palette.TextOnPrimary, buttonSize);
    // The words for a free offer and for a video are the same on each tile, so they are written
    // here. The other three displays keep an empty text until an offer brings its price.
    tile.freeCostDisplayElement->ChangeCostText(templates.Text("SHOP_FREE"));
    tile.rvCostDisplayElement = &CostDisplay(t, buttonRect, "RvCost", "video",
                                             t.Palette.TextOnPrimary, buttonSize);
    tile.rvCostDisplayElement->ChangeCostText(templates.Text("SHOP_WATCH"));
    tile.iapCostDisplayElement = &CostDisplay(t, buttonRect, "IapCost", nullptr,
                                              t.Palette.TextOnPrimary, buttonSize);
    tile.coinCostDisplayElement =
        &CostDisplay(t, buttonRect, "CoinCost", "coin", t.Palette.Coin, buttonSize);
    tile.gemCostDisplayElement =
        &CostDisplay(t, buttonRect, "GemCost", "gem", t.Palette.Frost, buttonSize);
    // The press squeezes the button a little, in real time.
    auto& press = buttonRect.gameObject().AddComponent<engine::AuthoredTween>();
    // The scale goes from full size to 0.92 in 0.08 seconds, so a button 264 wide shrinks to about
    // 243. Depth stays at 1.
    press.property = engine::TweenProperty::LocalScale;
    press.from = engine::Vector4(1.0f, 1.0f, 1.0f, 0.0f);
    press.to = engine::Vector4(0.92f, 0.92f, 1.0f, 0.0f);
    press.duration = 0.08f;
    auto& animator = buttonRect.gameObject().AddComponent<Elements::CustomButtonAnimator>();
    animator.SetPressTween(press);
    // Each press asks the handle for the tile again, and a press that finds none does nothing.
    engine::Handle<Shop::ShopOfferDisplayElement> handle = &tile;
    button.onClick.Subscribe([handle] {
        if (auto* pressed = handle.Get())
            pressed->TryPurchase();
    });
    return tile;
}

// Makes the title and the settings but not a single tile. The section calls the template stored
// below for each tile it wants, under the same rect as the title, which is why it has to know the
// header height.
Shop::ShopOfferSection& BuildSection(const UiTemplates& templates, engine::Transform& parent,
                                     const char* name, const std::string& title,
                                     std::vector<std::string> offerTypes, int columns) {
    const UiTheme& t = templates.Theme();
    engine::RectTransform& rect = UiFactory::CreateRect(name, parent);
    auto& section = rect.gameObject().AddComponent<Shop::ShopOfferSection>();
    // The coin offer popup computes this height again to size its card and place its shelf, so the
    // factor has to match there.
    const float header = t.Sizes.HeadingFontSize * 1.7f;
    engine::Text& heading = Label(rect, "Title", title, t.Sizes.HeadingFontSize * 0.85f,
                                  t.Palette.Text, engine::FontFace::Display, true);
    engine::RectTransform& headingRect = UiFactory::RectOf(heading.gameObject());
    // Anchored to both top corners with a width difference of zero, the title is as wide as the
    // section and follows it when the section is resized. The pivot at the top keeps it against
    // the upper edge.
    headingRect.SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
    headingRect.SetPivot(Vector2(0.5f, 1.0f));
    headingRect.SetSizeDelta(Vector2(0.0f, header));
    headingRect.SetAnchoredPosition(Vector2(0.0f, 0.0f));
    section.offerTypes = std::move(offerTypes);
    section.tileParent = &rect;
    section.headerHeight = header;
    section.tileSize = Vector2(TileWidth, TileHeight);
    // The coin offer popup measures its row of three with this same share of the padding.
    section.tileGap = t.Sizes.Padding * 0.6f;
    section.columns = columns;
    // A plain pointer does not keep the templates alive. They have to outlive each section that
    // may still make tiles, long after this call has returned.
    const UiTemplates* owner = &templates;
    section.tileTemplate = [owner](engine::Transform& where,
                                   const Shop::ShopOfferDisplayElement::Offer& offer)
        -> Shop::ShopOfferDisplayElement& {
        // The offer may be null. The type is then empty, so the tile gets the shop icon and the
        // bare name "Tile_"; an offer with the id "pack_1" gives "Tile_pack_1".
        const std::string type = offer ? offer->OfferType() : std::string();
        return BuildTile(*owner, where, type, "Tile_" + (offer ? offer->Id() : type));
    };
    return section;
}

// The title, the test label and the message line hang from the root and stay put, while the
// sections hang from the content inside a clipped viewport and scroll. The panel receives the
// scroll, the content and each section, and arranges the sections itself: none of them is placed
// here.
Sorbel::UiElement& BuildShopPanel(const UiTemplates& templates, GameObject& root) {
    const UiTheme& t = templates.Theme();
    root.AddComponent<engine::CanvasGroup>();
    Background(root, t.Palette.Background);
    auto& panel = root.AddComponent<Shop::ShopPanel>();
    // Below the top bar and its currencies, above the navigation bar.
    const float top = t.Sizes.BarHeight * 1.25f;
    // One padding more than the bar, so the list ends a little above it.
    const float bottom = t.Sizes.BarHeight + t.Sizes.Padding;
    engine::Text& title = Label(root.transform(), "Title", templates.Text("SHOP_TITLE"),
                                t.Sizes.HeadingFontSize * 1.3f, t.Palette.Text,
                                engine::FontFace::Display, true);
    const float titleHeight = t.Sizes.HeadingFontSize * 2.0f;
    Place(title, Vector2(0.5f, 1.0f), Vector2(t.Sizes.PopupWidth, titleHeight), Vector2(0.0f, -top));

    engine::RectTransform& viewport = UiFactory::CreateRect("Viewport", root.transform());
    // Stretched over the whole root, then drawn in by the offsets. With a bar height of 120, a
    // padding of 40 and a heading of 60, the list begins 160 above the bottom and ends 150 + 120 =
    // 270 below the top, which leaves 1490 of the 1920.
    viewport.SetAnchors(Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f));
    viewport.SetOffsetMin(Vector2(0.0f, bottom));
    viewport.SetOffsetMax(Vector2(0.0f, -(top + titleHeight)));
    // Cuts the list off at the viewport's edges; without it, scrolled tiles would be drawn over
    // the title and the bars.
    viewport.gameObject().AddComponent<engine::RectMask2D>();
    // The viewport takes the drags that scroll it (a see-through image takes no pointer).
    engine::Image& hit = Shape(viewport, "DragArea", Vector2::zero(), t.Palette.Background, 0.0f);
    // The area has the colour of the background behind it, so it does not show. It is made before
    // the content, which leaves the tiles in front of it to take their own presses.
    hit.SetRaycastTarget(true);
    engine::RectTransform& hitRect = UiFactory::RectOf(hit.gameObject());
    // Replaces the zero size it was created with: stretched to both corners with no difference, it
    // matches the viewport at any screen size.
    hitRect.SetAnchors(Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f));
    hitRect.SetSizeDelta(Vector2::zero());
    engine::RectTransform& content = UiFactory::CreateRect("Content", viewport);
    // Fixed to the viewport's top edge with its pivot there too, so the content grows downward as
    // its height is set. The height starts at zero because the sections have no tiles yet.
    content.SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
    content.SetPivot(Vector2(0.5f, 1.0f));
    content.SetSizeDelta(Vector2(0.0f, 0.0f));
    content.SetAnchoredPosition(Vector2::zero());
    auto& scroll = viewport.gameObject().AddComponent<engine::ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetViewport(&viewport);
    // The content is exactly as wide as the viewport, so there is nothing to scroll sideways.
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    scroll.SetScrollSensitivity(t.Shop.ListWheelStep);
    panel.scrollRect = &scroll;
    panel.contentLayout = &content;
    panel.spacing = t.Sizes.Padding;

    // A single column, as opposed to the three of the other sections.
    panel.noAdsOfferPanel = &BuildSection(templates, content, "NoAdsOffers",
                                          templates.Text("SHOP_SECTION_NO_ADS"), {"NoAds"}, 1);
    panel.bundleOfferPanel = &BuildSection(templates, content, "BundleOffers",
                                           templates.Text("SHOP_SECTION_BUNDLES"), {"Bundle"}, 3);
    panel.coinOfferPanel = &BuildSection(templates, content, "CoinOffers",
                                         templates.Text("SHOP_SECTION_COINS"), {"Coin"}, 3);
    // Six types share this section, so with one offer of each they fill two rows of three.
    panel.hammerOfferPanel = &BuildSection(
        templates, content, "HammerOffers", templates.Text("SHOP_SECTION_BOOSTERS"),
        {"Hammer", "Golden_Hammer", "Infinite_Lives", "Block_Placer_Booster",
         "Letter_Indicator_Booster", "Freeze_Time_Booster"},
        3);
    panel.skipItOfferPanel = &BuildSection(templates, content, "SkipItOffers",
                                           templates.Text("SHOP_SECTION_SKIP_IT"), {"Skip_It"}, 3);

    engine::Text& testDevice = Label(root.transform(), "TestDevice", templates.Text("SHOP_TEST_DEVICE"),
                                     t.Sizes.SmallFontSize, t.Palette.Danger,
                                     engine::FontFace::Display, true);
    // Drops a quarter of the title's height below the title's top, which puts the label beside the
    // title at the right edge.
    Place(testDevice, Vector2(1.0f, 1.0f), Vector2(260.0f, 50.0f),
          Vector2(-t.Sizes.Padding, -top - titleHeight * 0.25f));
    testDevice.gameObject().SetActive(false);
    panel.testDeviceIndicator = testDevice.gameObject();

    // The trigger is a constant of the panel's class, where the offer popups read theirs from the
    // instance.
    auto line = NotificationMessageLine(root.transform(), Shop::ShopPanel::DisplayTrigger,
                                        t.Sizes.BodyFontSize, t);
    // One padding above the lower end of the list, so the message appears over the list and clear
    // of the navigation bar.
    Place(line.text, Vector2(0.5f, 0.0f), Vector2(t.Sizes.PopupWidth, 70.0f),
          Vector2(0.0f, bottom + t.Sizes.Padding));
    panel.notificationMsgTxt = &line.text;
    panel.notificationMsgAnimator = &line.animator;
    return panel;
}

// One popup serves any purchase: it is built with a stand-by shop icon and an empty message, and
// given the icons and words it may need to fill them in.
Sorbel::UiElement& BuildPurchaseCompletedPopup(const UiTemplates& templates, GameObject& root) {
    const UiTheme& t = templates.Theme();
    root.AddComponent<engine::CanvasGroup>();
    Background(root, t.Palette.Overlay);
    auto& popup = root.AddComponent<Shop::ShopPurchaseCompletedPopup>();
    // The height is fixed, while the rows depend on the theme: title and picture come down from
    // the top, message and button come up from the bottom. With a padding of 40, heading and icon
    // of 60 and a button of 120, the picture ends at 352 and the message starts at 430. Larger
    // theme sizes eat up those 78 units.
    const Vector2 size(t.Sizes.PopupWidth, 760.0f);
    engine::Image& card = UiFactory::CreateRoundedImage("Card", root.transform(), size,
                                                        t.Palette.Surface, 0.08f, true);
    Place(card, Vector2(0.5f, 0.5f), size);
    const float inner = size.x - 2.0f * t.Sizes.Padding;
    engine::Text& heading = Label(card.transform(), "Title", templates.Text("SHOP_PURCHASE_DONE"),
                                  t.Sizes.HeadingFontSize, t.Palette.Text,
                                  engine::FontFace::Display, true);
    Place(heading, Vector2(0.5f, 1.0f), Vector2(inner, t.Sizes.HeadingFontSize * 1.6f),
          Vector2(0.0f, -t.Sizes.Padding));
    // The picture is a letter of the icon font, so it is a text, and the popup's sprites below are
    // strings that can be set on it.
    engine::Text& image = Label(card.transform(), "PurchasedItem", t.Icon("shop"),
                                t.Sizes.IconFontSize * 3.0f, t.Palette.Coin,
                                engine::FontFace::Icons);
    Place(image, Vector2(0.5f, 1.0f), Vector2(inner, t.Sizes.IconFontSize * 3.4f),
          Vector2(0.0f, -t.Sizes.Padding - t.Sizes.HeadingFontSize * 1.8f));
    popup.purchasedItemImage = &image;
    engine::Text& message = Label(card.transform(), "Message", "", t.Sizes.BodyFontSize,
                                  t.Palette.TextMuted, engine::FontFace::Display);
    message.SetEnableWordWrapping(true);
    // Stands one padding above the button, which itself stands one padding above the card's lower
    // edge.
    Place(message, Vector2(0.5f, 0.0f), Vector2(inner, 130.0f),
          Vector2(0.0f, t.Sizes.Padding * 2.0f + t.Sizes.ButtonHeight));
    popup.messageText = &message;
    engine::Button& claim = PillButton(card.transform(), "ClaimButton",
                                       templates.Text("SHOP_CLAIM"), Vector2(0.5f, 0.0f),
                                       Vector2(inner * 0.7f, t.Sizes.ButtonHeight),
                                       Vector2(0.0f, t.Sizes.Padding), t.Palette.Primary,
                                       t.Palette.TextOnPrimary, t);
    // The press does no more than close the popup through its command; nothing is granted in this
    // handler.
    claim.onClick.Subscribe([&popup] { popup.ClosePanelCommand(); });
    popup.noAdsMessage = templates.Text("SHOP_NO_ADS_MESSAGE");
    // These are the icon names IconOf gives for the same offers, so the popup can show the picture
    // the player saw on the tile.
    popup.coinSprite = t.Icon("coin");
    popup.hammerSprite = t.Icon("hammer");
    popup.skipItSprite = t.Icon("skip");
    popup.bundleSprite = t.Icon("gift");
    popup.noAdsSprite = t.Icon("no_ads");
    return popup;
}

}  // namespace korvel::Plovets::UI::Templates::ShopPanelTemplates
