// The builders of the shop's screens.
#include "game/UI/Templates/ShopTemplates.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiFactory.h"
#include "game/UI/Elements/Shop/StoreDialog.h"
#include "game/UI/Templates/ShopOfferPopupTemplates.h"
#include "game/UI/Templates/ShopPanelTemplates.h"
#include "game/UI/Templates/TemplateParts.h"
#include "game/UI/Templates/UiTemplates.h"

namespace korvel::Plovets::UI::Templates {

namespace Sorbel = korvel::Commons::Sorbel;
using engine::GameObject;
using engine::UiFactory;
using engine::Vector2;
using namespace TemplateParts;

namespace {

// A dim over the whole game, a sheet rising from the bottom as a phone's store shows it.
Sorbel::UiElement& BuildStoreDialog(const UiTemplates& templates, GameObject& root) {
    const UiTheme& t = templates.Theme();
    root.AddComponent<engine::CanvasGroup>();
    Background(root, t.Palette.Overlay);
    auto& dialog = root.AddComponent<Elements::Shop::StoreDialog>();
    const float pad = t.Sizes.Padding;
    const float width = t.Sizes.PopupWidth;
    // The rows and both buttons share this width, one padding in from each side of the sheet.
    const float inner = width - 2 * pad;
    // Sums the rows below, and has to be changed along with them. The rows and buttons use 2.9
    // paddings of the 4.2 counted here, and the other 1.3 stay open between the notice and the buy
    // button: 52 units at a padding of 40.
    const float height = pad * 2 + t.Sizes.SmallFontSize * 1.6f + t.Sizes.HeadingFontSize * 1.6f +
                         t.Sizes.TitleFontSize * 1.5f + t.Sizes.SmallFontSize * 2.8f +
                         t.Sizes.ButtonHeight * 2 + pad * 2.2f;
    engine::Image& sheet = UiFactory::CreateRoundedImage("Sheet", root.transform(),
                                                         Vector2(width, height), t.Palette.Surface,
                                                         0.06f, true);
    Place(sheet, Vector2(0.5f, 0.5f), Vector2(width, height));
    // Depth of the next row below the sheet's top edge. Each row is placed at it negated, then
    // adds its own height, so the order of these blocks is the order on the screen.
    float top = pad;
    // Which store this is: the game's own, for testing.
    const float bandHeight = t.Sizes.SmallFontSize * 1.6f;
    engine::Image& band =
        Shape(sheet.transform(), "StoreBand", Vector2(inner, bandHeight), t.Palette.Accent, 0.5f);
    Place(band, Vector2(0.5f, 1.0f), Vector2(inner, bandHeight), Vector2(0.0f, -top));
    // A child of the band, so the words go wherever the band is placed.
    Words(band.transform(), "Store", templates.Text("STORE_DIALOG_STORE"), t.Sizes.SmallFontSize,
          t.Palette.Text, true);
    top += bandHeight + pad * 0.4f;
    // Left empty, like the price below: the dialog writes both through the labels it is given at
    // the end.
    engine::Text& product = Words(sheet.transform(), "Product", "", t.Sizes.HeadingFontSize,
                                  t.Palette.Text, true);
    Place(product, Vector2(0.5f, 1.0f), Vector2(inner, t.Sizes.HeadingFontSize * 1.6f),
          Vector2(0.0f, -top));
    top += t.Sizes.HeadingFontSize * 1.6f;
    engine::Text& price = Words(sheet.transform(), "Price", "", t.Sizes.TitleFontSize,
                                t.Palette.Primary, true);
    Place(price, Vector2(0.5f, 1.0f), Vector2(inner, t.Sizes.TitleFontSize * 1.5f),
          Vector2(0.0f, -top));
    top += t.Sizes.TitleFontSize * 1.5f;
    // The last row counted from the top, so the depth is not moved on after it. A row added below
    // would first have to add the notice's 2.8 small font sizes.
    engine::Text& notice = Words(sheet.transform(), "Notice", templates.Text("STORE_DIALOG_NOTICE"),
                                 t.Sizes.SmallFontSize, t.Palette.TextMuted);
    Place(notice, Vector2(0.5f, 1.0f), Vector2(inner, t.Sizes.SmallFontSize * 2.8f),
          Vector2(0.0f, -top));

    const Vector2 buttonSize(inner, t.Sizes.ButtonHeight);
    // The buttons are placed from the bottom, independent of the rows above. With a padding of 40
    // and a button height of 120, cancel covers 40 to 160 and buy 180 to 300, half a padding
    // apart.
    engine::Button& buy = PillButton(sheet.transform(), "BuyButton",
                                     templates.Text("STORE_DIALOG_BUY"), Vector2(0.5f, 0.0f),
                                     buttonSize, Vector2(0.0f, pad + buttonSize.y + pad * 0.5f),
                                     t.Palette.Primary, t.Palette.TextOnPrimary, t);
    // Both handlers refer to the dialog directly and count on the buttons, which sit under the
    // same root, not outliving it.
    buy.onClick.Subscribe([&dialog] { dialog.BuyCommand(); });
    engine::Button& cancel = PillButton(sheet.transform(), "CancelButton",
                                        templates.Text("STORE_DIALOG_CANCEL"), Vector2(0.5f, 0.0f),
                                        buttonSize, Vector2(0.0f, pad), t.Palette.Track,
                                        t.Palette.Text, t);
    cancel.onClick.Subscribe([&dialog] { dialog.CancelCommand(); });
    // The fields are all set before the dialog is returned, so the caller receives it ready to be
    // shown.
    dialog.productLabel = &product;
    dialog.priceLabel = &price;
    dialog.buyButton = &buy;
    dialog.cancelButton = &cancel;
    return dialog;
}

}  // namespace

namespace ShopTemplates {

// The list is made on the first call and lives until the program ends, so the returned reference
// stays valid. It has to be kept in step with Element: a name added here alone would get an empty
// builder there.
const std::vector<std::string>& Names() {
    static const std::vector<std::string> names{"StoreDialog", "ShopPanel",
                                                "ShopPurchaseCompletedPopup", "CoinOfferPopup",
                                                "NoAdsOfferPopup"};
    return names;
}

// Nothing is built yet: the result is a function that builds the screen on the root it is later
// given. Each one holds its own share of the templates, which keeps them alive as long as the
// builder exists, and it dereferences them when run, so they must not be null.
Sorbel::UiElementBuilder Element(std::shared_ptr<const UiTemplates> templates,
                                 const std::string& name) {
    if (name == "ShopPanel")
        return [templates](GameObject& root) -> Sorbel::UiElement& {
            return ShopPanelTemplates::BuildShopPanel(*templates, root);
        };
    if (name == "ShopPurchaseCompletedPopup")
        return [templates](GameObject& root) -> Sorbel::UiElement& {
            return ShopPanelTemplates::BuildPurchaseCompletedPopup(*templates, root);
        };
    if (name == "CoinOfferPopup")
        return [templates](GameObject& root) -> Sorbel::UiElement& {
            return ShopOfferPopupTemplates::BuildCoinOfferPopup(*templates, root);
        };
    if (name == "NoAdsOfferPopup")
        return [templates](GameObject& root) -> Sorbel::UiElement& {
            return ShopOfferPopupTemplates::BuildNoAdsOfferPopup(*templates, root);
        };
    // An unknown name, or one in different capitals, gives an empty builder. The caller has to
    // test for that before running it.
    if (name != "StoreDialog")
        return {};
    // Reached by the store dialog's name alone, since the other known names have returned above.
    // Its builder is private to these sources, while the others come from their own headers.
    return [templates](GameObject& root) -> Sorbel::UiElement& {
        return BuildStoreDialog(*templates, root);
    };
}

}  // namespace ShopTemplates

}  // namespace korvel::Plovets::UI::Templates
