// The coin offer and no-ads offer popups, in the canvas's reference units (1080 x 1920).
// Colours, sizes and icons come from the theme, words from the language table.
#include "game/UI/Templates/ShopOfferPopupTemplates.h"

#include <memory>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiFactory.h"
#include "game/UI/Elements/Shop/CoinOfferPopup.h"
#include "game/UI/Elements/Shop/NoAdsOfferPopup.h"
#include "game/UI/Templates/FeedbackTemplates.h"
#include "game/UI/Templates/ShopPanelTemplates.h"
#include "game/UI/Templates/TemplateParts.h"
#include "game/UI/Templates/UiTemplates.h"

namespace korvel::Plovets::UI::Templates::ShopOfferPopupTemplates {

namespace Sorbel = korvel::Commons::Sorbel;
namespace Shop = Elements::Shop;
using engine::GameObject;
using engine::UiFactory;
using engine::Vector2;
using namespace TemplateParts;

namespace {

// The card in the middle of the dim with its title and, under it, a line of muted words;
// returns the card and the height the two take from its top.
struct Card {
    // The caller hangs its own content under this image's transform, so whatever it adds sits
    // inside the card and is placed from the card's edges.
    engine::Image& image;
    // Counts downward from the card's top edge as a positive number. Anchored y grows upward, so
    // callers negate it when they place something at this depth.
    float top;
};
// The size has to be settled before the call, because the rows are laid out by a running depth and
// the card is not resized to fit them. Both popups therefore repeat these row heights in their own
// height sum: a change to a factor here has to be made there too. With a padding of 40, a heading
// of 60 and a body of 36, the returned top is 40 + 90 + 50.4 + 16 = 196.4.
Card TitledCard(const UiTemplates& templates, GameObject& root, Vector2 size, const char* title,
                const char* body) {
    const UiTheme& t = templates.Theme();
    engine::Image& card = UiFactory::CreateRoundedImage("Card", root.transform(), size,
                                                        t.Palette.Surface, 0.08f, true);
    Place(card, Vector2(0.5f, 0.5f), size);
    const float inner = size.x - 2.0f * t.Sizes.Padding;
    float top = t.Sizes.Padding;
    engine::Text& heading = Label(card.transform(), "Title", templates.Text(title),
                                  t.Sizes.HeadingFontSize, t.Palette.Text,
                                  engine::FontFace::Display, true);
    Place(heading, Vector2(0.5f, 1.0f), Vector2(inner, t.Sizes.HeadingFontSize * 1.5f),
          Vector2(0.0f, -top));
    top += t.Sizes.HeadingFontSize * 1.5f;
    engine::Text& words = Label(card.transform(), "Body", templates.Text(body),
                                t.Sizes.BodyFontSize * 0.85f, t.Palette.TextMuted,
                                engine::FontFace::Display);
    // Wrapping keeps a long sentence within the inner width. The row below still moves by a fixed
    // 1.4 body sizes, not by the measured height of the text.
    words.SetEnableWordWrapping(true);
    Place(words, Vector2(0.5f, 1.0f), Vector2(inner, t.Sizes.BodyFontSize * 1.4f),
          Vector2(0.0f, -top));
    // The last 0.4 of a padding is the space between the muted words and the caller's first row,
    // so callers can start right at the returned top.
    top += t.Sizes.BodyFontSize * 1.4f + t.Sizes.Padding * 0.4f;
    return {card, top};
}

// A rounded band of the background colour across the card, `top` below its top edge.
void Shelf(const UiTheme& t, engine::Image& card, Vector2 size, float top) {
    // Both callers make the shelf before the tiles that stand on it, which puts it behind them
    // among the card's children.
    engine::Image& shelf = Shape(card.transform(), "Shelf", size, t.Palette.Background, 0.1f);
    Place(shelf, Vector2(0.5f, 1.0f), size, Vector2(0.0f, -top));
}

// "TEST DEVICE" in the card's top-left corner, hidden until a developer device opens it.
engine::GameObject& TestDeviceLabel(const UiTemplates& templates, engine::Image& card) {
    const UiTheme& t = templates.Theme();
    engine::Text& label = Label(card.transform(), "TestDevice", templates.Text("SHOP_TEST_DEVICE"),
                                t.Sizes.SmallFontSize * 0.8f, t.Palette.Danger,
                                engine::FontFace::Display, true);
    Place(label, Vector2(0.0f, 1.0f), Vector2(260.0f, 44.0f),
          Vector2(t.Sizes.Padding * 0.5f, -t.Sizes.Padding * 0.3f));
    // The popup gets the whole object, not the text, so showing the label later is a matter of
    // switching the object on.
    label.gameObject().SetActive(false);
    return label.gameObject();
}

// Bought coins rise from the packs and fly to the coin counter at the top left, the same
// counter the reward display flies to.
std::shared_ptr<Feedback::PoolableUISpawnerSettings> CoinFlight(const UiTheme& t,
                                                                engine::Transform& root) {
    // The same distance is used from the left and from the top: a padding of 40 and an icon size
    // of 60 put the target 100 units in and 100 down from the corner.
    const float edge = t.Sizes.Padding + t.Sizes.IconFontSize;
    // The bend is given as fractions of the root, measured from its bottom left, so it moves with
    // the screen's shape. At the reference size it lies at 324 across and about 1382 up.
    engine::Transform& bend = Point(root, "CoinFlightBend", Vector2(0.3f, 0.72f));
    engine::Transform& target =
        Point(root, "CoinFlightTarget", Vector2(0.0f, 1.0f), Vector2(edge, -edge));
    return FeedbackTemplates::FlightSettings(t, Feedback::PoolableUIType::Coin, "coin", bend,
                                             target);
}

}  // namespace

// All sizes are worked out first, from the tile size and the theme, because the card is created at
// its final size. The rows then go in from the top, the message line goes in from the bottom, and
// the parts are handed to the popup through its fields.
Sorbel::UiElement& BuildCoinOfferPopup(const UiTemplates& templates, GameObject& root) {
    const UiTheme& t = templates.Theme();
    root.AddComponent<engine::CanvasGroup>();
    auto& popup = root.AddComponent<Shop::CoinOfferPopup>();
    // This has to equal the tile gap that BuildSection sets, or the row measured here would differ
    // from the row the section lays out.
    const float gap = t.Sizes.Padding * 0.6f;
    // Three tiles and the two gaps between them. With a padding of 40 the gap is 24 and the row
    // 948; the card adds 48 and is 996 wide, within the canvas's 1080. The card reaches 1080 at a
    // padding of 75.
    const float rowWidth = 3.0f * ShopPanelTemplates::TileWidth + 2.0f * gap;
    const float messageHeight = t.Sizes.BodyFontSize * 1.6f;
    // Repeats the header height BuildSection gives its title; the shelf is placed by it, so the
    // two factors have to change together.
    const float sectionHeader = t.Sizes.HeadingFontSize * 1.7f;
    // Room for the title and a single row of tiles, with one gap left under the row.
    const float sectionHeight = sectionHeader + ShopPanelTemplates::TileHeight + gap;
    const float width = rowWidth + t.Sizes.Padding * 1.2f;
    // The first four terms are what TitledCard takes from the top. The section, the message line
    // and 0.6 of a padding follow.
    const float height = t.Sizes.Padding + t.Sizes.HeadingFontSize * 1.5f +
                         t.Sizes.BodyFontSize * 1.4f + t.Sizes.Padding * 0.4f + sectionHeight +
                         messageHeight + t.Sizes.Padding * 0.6f;
    Card card = TitledCard(templates, root, Vector2(width, height), "SHOP_COIN_OFFER_TITLE",
                           "SHOP_COIN_OFFER_BODY");
    // The packs stand on a shelf of the shop tab's background, as they do in the shop.
    Shelf(t, card.image, Vector2(rowWidth + gap, ShopPanelTemplates::TileHeight + gap),
          card.top + sectionHeader - gap * 0.5f);
    // The shop's own coin section: its title, then its packs in one row.
    Shop::ShopOfferSection& section = ShopPanelTemplates::BuildSection(
        templates, card.image.transform(), "CoinOffers", templates.Text("SHOP_SECTION_COINS"),
        {"Coin"}, 3);
    // Here the section is placed by hand, starting where TitledCard stopped, while in the shop tab
    // the sections are left for the panel to arrange.
    Place(section, Vector2(0.5f, 1.0f), Vector2(rowWidth, sectionHeight), Vector2(0.0f, -card.top));
    popup.coinOfferPanel = &section;
    popup.testDeviceIndicator = &TestDeviceLabel(templates, card.image);

    // The trigger id is read from the popup itself, so the component has to be on the root before
    // the line is made.
    auto line = NotificationMessageLine(card.image.transform(), popup.displayTriggerId,
                                        t.Sizes.BodyFontSize * 0.85f, t);
    // Of the 0.6 padding left over in the height, 0.4 goes under the line and 0.2 stays between it
    // and the section: 16 and 8 units at a padding of 40.
    Place(line.text, Vector2(0.5f, 0.0f), Vector2(rowWidth, messageHeight),
          Vector2(0.0f, t.Sizes.Padding * 0.4f));
    popup.notificationMsgTxt = &line.text;
    popup.notificationMsgAnimator = &line.animator;
    // The flight's points hang from the root and not from the card, since the counter is in the
    // screen's corner and not in the card's.
    popup.coinSpawnerSettings = CoinFlight(t, root.transform());
    // The handler keeps a plain reference to the popup. It relies on the button, which sits under
    // the popup's root, going away together with it.
    CloseButton(card.image, t).onClick.Subscribe([&popup] { popup.ClosePanelCommand(); });
    return popup;
}

// A single tile stands directly in the card, without a section, so there is no section title in
// the height sum and the popup itself holds the tile. No corner close button is made here: the
// no-thanks button is the way out that this builder wires.
Sorbel::UiElement& BuildNoAdsOfferPopup(const UiTemplates& templates, GameObject& root) {
    const UiTheme& t = templates.Theme();
    root.AddComponent<engine::CanvasGroup>();
    auto& popup = root.AddComponent<Shop::NoAdsOfferPopup>();
    // The wait is the theme's to tune. It belongs with the button being switched off below, which
    // leaves showing it to the popup.
    popup.noThanksButtonDelay = t.Offers.NoAdsNoThanksButtonDelaySeconds;
    const float messageHeight = t.Sizes.BodyFontSize * 1.6f;
    const float buttonHeight = t.Sizes.ButtonHeight * 0.8f;
    const float width = t.Sizes.PopupWidth;
    const float gap = t.Sizes.Padding * 0.6f;
    // Follows the rows in order: title and words, tile, half a gap and half a padding, button,
    // message line, bottom margin. It has to agree with the depth computed for the button further
    // down.
    const float height = t.Sizes.Padding + t.Sizes.HeadingFontSize * 1.5f +
                         t.Sizes.BodyFontSize * 1.4f + t.Sizes.Padding * 0.4f +
                         ShopPanelTemplates::TileHeight + gap * 0.5f + t.Sizes.Padding * 0.5f +
                         buttonHeight +
                         messageHeight + t.Sizes.Padding * 0.6f;
    Card card = TitledCard(templates, root, Vector2(width, height), "SHOP_NO_ADS_OFFER_TITLE",
                           "SHOP_NO_ADS_OFFER_BODY");
    Shelf(t, card.image,
          Vector2(width - 2.0f * t.Sizes.Padding, ShopPanelTemplates::TileHeight + gap),
          card.top - gap * 0.5f);
    Shop::ShopOfferDisplayElement& tile =
        ShopPanelTemplates::BuildTile(templates, card.image.transform(), "NoAds", "NoAdsTile");
    // BuildTile paints this icon in the primary colour, so it is repainted here. The icon is found
    // by its object name: if BuildTile named it otherwise, the checks would skip the repaint
    // without a word and the primary colour would stay.
    if (auto* icon = tile.transform().Find("Icon"))
        if (auto* glyph = icon->gameObject().GetComponent<engine::Text>())
            glyph->SetColor(t.Palette.Danger);
    Place(tile, Vector2(0.5f, 1.0f),
          Vector2(ShopPanelTemplates::TileWidth, ShopPanelTemplates::TileHeight),
          Vector2(0.0f, -card.top));
    popup.noAdsDisplayElement = &tile;
    // The shelf reaches half a gap below the tile, and half a padding then separates it from the
    // button. With a padding of 40 the tile ends 380 below the card's top row, the shelf at 392,
    // and the button starts at 412.
    const float buttonTop = card.top + ShopPanelTemplates::TileHeight + gap * 0.5f +
                            t.Sizes.Padding * 0.5f;
    engine::Button& noThanks = PillButton(
        card.image.transform(), "NoThanksButton", templates.Text("BUTTON_NO_THANKS"),
        Vector2(0.5f, 1.0f), Vector2(width * 0.5f, buttonHeight), Vector2(0.0f, -buttonTop),
        t.Palette.Track, t.Palette.Text, t);
    noThanks.onClick.Subscribe([&popup] { popup.ClosePanelCommand(); });
    // Switched off after it is fully wired, so showing it is all that is left to do.
    noThanks.gameObject().SetActive(false);
    popup.noThanksButton = noThanks.gameObject();
    popup.testDeviceIndicator = &TestDeviceLabel(templates, card.image);

    auto line = NotificationMessageLine(card.image.transform(), popup.displayTriggerId,
                                        t.Sizes.BodyFontSize * 0.85f, t);
    Place(line.text, Vector2(0.5f, 0.0f), Vector2(width - 2.0f * t.Sizes.Padding, messageHeight),
          Vector2(0.0f, t.Sizes.Padding * 0.4f));
    popup.notificationMsgTxt = &line.text;
    popup.notificationMsgAnimator = &line.animator;
    return popup;
}

}  // namespace korvel::Plovets::UI::Templates::ShopOfferPopupTemplates
