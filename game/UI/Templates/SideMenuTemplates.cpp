// The side bars, their widget buttons and the cash-register and piggy-bank popups. Sizes are
// in the canvas's reference units (1080 x 1920).
#include "game/UI/Elements/Ftue/FtueTargetMark.h"
#include "game/UI/Templates/SideMenuTemplates.h"

#include "commons/piggybanksystem/Ui/PiggyBankPanel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/Gameflow/GameFx/GameFxEvents.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Infrastructure/InfrastructureFeature.h"
#include "game/Init/GameSystems.h"
#include "game/UI/PiggyBank/PiggyBankButton.h"
#include "game/UI/Templates/FakeRaceTemplates.h"
#include "game/UI/Templates/OfferTemplates.h"
#include "game/UI/Templates/TemplateParts.h"
#include "game/UI/Templates/UiTemplates.h"
#include "game/UI/UIButtonData.h"
#include "game/UI/UIElementNames.h"
#include "game/UI/Views/IdleCoin/IdleCoinGeneratorButton.h"
#include "game/UI/Views/IdleCoin/IdleCoinGeneratorPanel.h"
#include "game/UI/Views/ItemEdit/EditModeSelectionOverlay.h"
#include "game/UI/Views/ItemEdit/EditModeUnlockWarningDialog.h"
#include "game/UI/Views/ItemEdit/MetaItemEditButton.h"
#include "game/UI/Views/SideMenu/NoAdsButton.h"
#include "game/UI/Views/SideMenu/SideMenuPanel.h"

namespace korvel::Plovets::UI::Templates::SideMenuTemplates {

namespace Sorbel = korvel::Commons::Sorbel;
using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::Vector2;
using namespace TemplateParts;
using Gameflow::GameFx::GameFxEvents;

namespace {

// Turns an element's name into a function that fills a root object with a side bar, a popup or an
// overlay. Element picks the builder by name; the builder adds a view component to the root,
// creates the visible parts under it, gives the view pointers to the parts it must update, and
// connects presses to the view's methods. The side bar goes one step further: it stores functions
// by widget type, and those build its buttons on a common card when they are called. Words,
// colours and sizes are read while a builder runs, so they stay as they were then.
constexpr float kBarWidth = 190.0f;
// Distance from a bar to its screen edge. BuildSideMenu flips its sign for the right bar, and
// ColumnCentre adds it to half the bar's width.
constexpr float kBarInset = 12.0f;
// A button and the gap below it make a step of 170 + 20 = 190 units. BuildSideMenu uses that step
// for the bar's height and for the button spacing, so a change here moves both.
const Vector2 kButtonSize(160.0f, 170.0f);
constexpr float kButtonGap = 20.0f;

// A press on a side-bar button: the button haptic and the effect the button names.
std::function<void()> PressFeedback(GameFxEvents effect) {
    // The effect is copied into the function, but the game systems are looked up again at each
    // press. A button can therefore be built before they exist, and a missing system skips its own
    // half: without haptics the effect is still invoked.
    return [effect] {
        if (auto* infra = Init::GameSystems::Infra(); infra != nullptr && infra->HapticSystem)
            infra->HapticSystem->Trigger(
                static_cast<Infrastructure::HapticFeedbackType>(UIButtonData::ButtonFeedback));
        // The feature and the result of its Fx() are tested separately, since the first can be
        // there while the second is null.
        if (auto* flux = Init::GameSystems::Flux(); flux != nullptr && flux->Fx())
            flux->Fx()->Invoke(effect);
    };
}

// A widget button's card: an icon, a fill bar under it and a caption under the bar; returns
// the card image, the fill and the caption.
struct WidgetCard {
    // The background image. Its object also carries the Button and the widget's own component, so
    // it stands for the whole button.
    engine::Image* card;
    // A child of "FillTrack". Buttons without progress reach the track through this image's
    // parent.
    engine::Image* fill;
    engine::Text* caption;
    // The "ReadyBadge" object rather than its image, so one SetActive call switches the dot
    // together with its "!" mark.
    engine::GameObject* glow;
};

// The icon argument is a theme key, which t.Icon turns into text for the icon font. The four
// pointers in the result point into the object tree under the card, so they must not be used once
// the card is destroyed.
WidgetCard BuildWidgetCard(engine::Transform& parent, const char* name, const char* icon,
                           Color iconColor, const UiTheme& t) {
    // Made by the factory directly and not by Shape, because Shape turns raycasts off and this
    // image has to receive the button's presses.
    engine::Image& card = UiFactory::CreateRoundedImage(name, parent, kButtonSize,
                                                        t.Palette.Surface, 0.24f, true);
    UiTemplates::PlaceAt(card.gameObject(), Vector2(0.5f, 1.0f), kButtonSize);
    engine::Text& glyph = Words(card.transform(), "Icon", t.Icon(icon), t.Sizes.IconFontSize * 1.1f,
                                iconColor, false, engine::FontFace::Icons);
    UiTemplates::PlaceAt(glyph.gameObject(), Vector2(0.5f, 1.0f), Vector2(kButtonSize.x, 84.0f),
                         Vector2(0.0f, -10.0f));
    // The track is 160 - 36 = 124 units wide, which leaves 18 on either side of it when centred.
    const Vector2 track(kButtonSize.x - 36.0f, 14.0f);
    engine::Image& bar = Shape(card.transform(), "FillTrack", track, t.Palette.Track);
    UiTemplates::PlaceAt(bar.gameObject(), Vector2(0.5f, 0.0f), track, Vector2(0.0f, 58.0f));
    engine::Image& fill = UiFactory::CreateRoundedImage("Fill", bar.transform(), track,
                                                        t.Palette.Success, 0.5f);
    // The fill takes the track's whole rectangle. Progress is shown by the fill amount and not by
    // the width, so the rectangle stays the same at every value.
    UiFactory::RectOf(fill.gameObject()).Stretch();
    fill.SetRaycastTarget(false);
    // The fill amount counts only for the Filled type. With a horizontal fill from the left, an
    // amount of 0.25 shows the left 31 of the track's 124 units; the zero set below starts the bar
    // empty until a widget raises it.
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    fill.SetFillOrigin(engine::FillOrigin::Left);
    fill.SetFillAmount(0.0f);
    engine::Text& caption = Words(card.transform(), "Caption", "", t.Sizes.SmallFontSize * 0.72f,
                                  t.Palette.Text, true);
    UiTemplates::PlaceAt(caption.gameObject(), Vector2(0.5f, 0.0f), Vector2(kButtonSize.x, 44.0f),
                         Vector2(0.0f, 8.0f));
    // The ready badge on the top-right corner, shown while the button has something to take.
    const float dot = 46.0f;
    engine::Image& badge = Shape(card.transform(), "ReadyBadge", Vector2(dot, dot), t.Palette.Accent,
                                 0.5f, true);
    // The positive offset pushes the badge 12 units up and to the right, so that it sticks out
    // past the card's corner.
    UiTemplates::PlaceAt(badge.gameObject(), Vector2(1.0f, 1.0f), Vector2(dot, dot),
                         Vector2(12.0f, 12.0f));
    Words(badge.transform(), "Mark", "!", t.Sizes.SmallFontSize, t.Palette.TextOnPrimary, true);
    badge.gameObject().SetActive(false);
    return {&card, &fill, &caption, &badge.gameObject()};
}

// Adds the Button to the image's own object and makes that image its target graphic. It adds a new
// component on every call, so call it once for an image.
engine::Button& ButtonOn(engine::Image& image) {
    auto& button = image.gameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&image);
    return button;
}

Metagame::WidgetHandle BuildIdleCoinButton(engine::Transform& parent, const UiTheme& t) {
    WidgetCard parts = BuildWidgetCard(parent, "IdleCoinGeneratorButton", "shop", t.Palette.Coin, t);
    // The widget component goes on the card's object, next to the Button. The press handler below
    // keeps a reference to it, which holds because both belong to the same object.
    auto& button = parts.card->gameObject().AddComponent<Views::IdleCoin::IdleCoinGeneratorButton>();
    button.remainingTimeText = parts.caption;
    button.percentFillImage = parts.fill;
    // The component gets the badge object itself and can switch it on when there are coins to
    // take; BuildWidgetCard left it off.
    button.readyObjects = parts.glow;
    button.pressFeedback = PressFeedback(GameFxEvents::UiButtonPressed);
    engine::Button& press = ButtonOn(*parts.card);
    press.onClick.Subscribe([&button] { button.ShowPanelButton(); });
    // The tutorial mark needs the Button as well as the object, so it comes after ButtonOn. The
    // panel's collect button is marked with the same group under another id.
    Elements::Ftue::MarkFtueTarget(parts.card->gameObject(), Elements::Ftue::FtueTargetIds::IdleCoinButton, Elements::Ftue::FtueTargetIds::IdleCoinGroup, &press);
    return Metagame::WidgetHandle(&button);
}

Metagame::WidgetHandle BuildPiggyBankButton(engine::Transform& parent, const UiTheme& t) {
    WidgetCard parts = BuildWidgetCard(parent, "PiggyBankButton", "piggy_bank", t.Palette.Heart, t);
    auto& button = parts.card->gameObject().AddComponent<PiggyBank::PiggyBankButton>();
    button.stateText = parts.caption;
    button.fillImage = parts.fill;
    // This component takes a list of objects to switch on, where the idle-coin button takes a
    // single one; the badge is its one entry here.
    button.objectsToActivateOnReady = {parts.glow};
    // The piggy bank names an effect of its own, while the other buttons wired in these functions
    // use the general press effect.
    button.pressFeedback = PressFeedback(GameFxEvents::PiggyBankButton);
    ButtonOn(*parts.card).onClick.Subscribe([&button] { button.OnButtonCommand(); });
    return Metagame::WidgetHandle(&button);
}

Metagame::WidgetHandle BuildNoAdsButton(engine::Transform& parent, const UiTheme& t,
                                        const UiTemplates& templates) {
    WidgetCard parts = BuildWidgetCard(parent, "NoAdsButton", "no_ads", t.Palette.Danger, t);
    // The fill's parent is "FillTrack", so this hides the track and the fill together. Switching
    // off the fill alone would leave an empty bar on a button that has no progress to show.
    parts.fill->transform().parent()->gameObject().SetActive(false);
    // The caption is fixed here from the language table, since no pointer to it is given to the
    // component.
    parts.caption->SetText(templates.Text("SIDE_NO_ADS"));
    auto& button = parts.card->gameObject().AddComponent<Views::SideMenu::NoAdsButton>();
    button.buttonFeedback = PressFeedback(GameFxEvents::UiButtonPressed);
    ButtonOn(*parts.card).onClick.Subscribe([&button] { button.OpenNoAdsOfferPopup(); });
    return Metagame::WidgetHandle(&button);
}

Metagame::WidgetHandle BuildItemEditButton(engine::Transform& parent, const UiTheme& t,
                                           const UiTemplates& templates) {
    WidgetCard parts = BuildWidgetCard(parent, "MetaItemEditButton", "settings", t.Palette.Primary, t);
    // Edit mode has no progress either, so the whole bar is hidden through the fill's parent, as
    // on the no-ads button.
    parts.fill->transform().parent()->gameObject().SetActive(false);
    parts.caption->SetText(templates.Text("SIDE_EDIT"));
    auto& button = parts.card->gameObject().AddComponent<Views::ItemEdit::MetaItemEditButton>();
    // The component gets the card image and two colours, the normal surface and the duller track
    // colour, so it can recolour the card to show whether editing is available.
    button.target = parts.card;
    button.enabledImage = t.Palette.Surface;
    button.disabledImage = t.Palette.Track;
    button.buttonFeedback = PressFeedback(GameFxEvents::UiButtonPressed);
    ButtonOn(*parts.card).onClick.Subscribe([&button] { button.OnMetaEditCommand(); });
    return Metagame::WidgetHandle(&button);
}

Metagame::WidgetHandle BuildFakeRaceButton(engine::Transform& parent, const UiTheme& t) {
    WidgetCard parts = BuildWidgetCard(parent, "FakeRaceButton", "events", t.Palette.Accent, t);
    // The shared card is built here, but the component and its wiring come from FakeRaceTemplates,
    // which receives the card, the fill and the caption and returns the handle.
    return FakeRaceTemplates::AttachFakeRaceButton(*parts.card, *parts.fill, *parts.caption);
}

// Takes the shared pointer and not a plain reference, because the functions stored in the panel's
// prefabs use the templates after this builder has returned.
Sorbel::UiElement& BuildSideMenu(std::shared_ptr<const UiTemplates> templates, GameObject& root) {
    // The root must already have its final name. The left name gives the left bar, and any other
    // name gives the right one.
    const bool right = root.name() != UIElementNames::LeftSideMenuPanel;
    root.AddComponent<engine::CanvasGroup>();
    engine::RectTransform& rect = UiFactory::RectOf(root);
    // Anchor and pivot are the same top corner, so the position below is measured from that corner
    // of the parent to that corner of the bar.
    const Vector2 side(right ? 1.0f : 0.0f, 1.0f);
    rect.SetAnchors(side, side);
    rect.SetPivot(side);
    // Room for three steps of 190 units, 570 in height. The right bar has three button types and
    // the left bar two; a fourth type would need a larger factor here if they are to show
    // together.
    rect.SetSizeDelta(Vector2(kBarWidth, 3.0f * (kButtonSize.y + kButtonGap)));
    // Both bars start a button's gap below the offer pill that heads the left one.
    const float top = OfferTemplates::HeaderRowBottom(templates->Theme()) + kButtonGap;
    // The inset points inwards from either side: x is -12 on the right bar and 12 on the left. Y
    // is negative because the bar hangs down from the top.
    rect.SetAnchoredPosition(Vector2(right ? -kBarInset : kBarInset, -top));
    auto& panel = root.AddComponent<Views::SideMenu::SideMenuPanel>();
    engine::RectTransform& buttons = UiFactory::CreateRect("Buttons", root.transform());
    buttons.Stretch();
    panel.buttonParent = &buttons;
    // The spacing is the full step from one button to the next, height included. Passing the gap
    // alone would make the buttons overlap.
    panel.buttonSpacing = kButtonSize.y + kButtonGap;
    if (right) {
        // Maps a widget type to the function that builds its button. The copied shared pointer
        // keeps the templates alive as long as the panel holds the function, and the theme is
        // fetched at each call. A new widget type needs an entry here or in the left bar's list.
        panel.prefabs = {
            {Metagame::WidgetType::IdleCoinGenerator,
             [templates](engine::Transform& parent) {
                 return BuildIdleCoinButton(parent, templates->Theme());
             }},
            {Metagame::WidgetType::PiggyBank,
             [templates](engine::Transform& parent) {
                 return BuildPiggyBankButton(parent, templates->Theme());
             }},
            {Metagame::WidgetType::NoAds,
             [templates](engine::Transform& parent) {
                 return BuildNoAdsButton(parent, templates->Theme(), *templates);
             }},
        };
    } else {
        panel.prefabs = {{Metagame::WidgetType::MetaItemEdit, [templates](engine::Transform& parent) {
                              return BuildItemEditButton(parent, templates->Theme(), *templates);
                          }},
                         {Metagame::WidgetType::FakeRace, [templates](engine::Transform& parent) {
                              return BuildFakeRaceButton(parent, templates->Theme());
                          }}};
    }
    return panel;
}

// A popup card with a title, a big icon and the close button; returns the card.
engine::Image& PopupCard(GameObject& root, const UiTheme& t, const std::string& title,
                         const char* icon, Color iconColor, float height) {
    // The width comes from the theme and the height from the caller, who must leave room for the
    // title, the icon and whatever goes under them.
    const Vector2 size(t.Sizes.PopupWidth, height);
    engine::Image& card = UiFactory::CreateRoundedImage("Card", root.transform(), size,
                                                        t.Palette.Surface, 0.08f, true);
    engine::Text& heading = Label(card.transform(), "Title", title, t.Sizes.HeadingFontSize,
                                  t.Palette.Text, engine::FontFace::Display, true);
    // The title box starts one padding below the card's top and is 1.6 heading sizes high. The
    // icon's offset repeats that sum, so the two have to change together.
    Place(heading, Vector2(0.5f, 1.0f),
          Vector2(size.x - 2 * t.Sizes.Padding, t.Sizes.HeadingFontSize * 1.6f),
          Vector2(0.0f, -t.Sizes.Padding));
    engine::Text& glyph = Label(card.transform(), "Icon", t.Icon(icon), t.Sizes.IconFontSize * 2.4f,
                                iconColor, engine::FontFace::Icons);
    // The icon box follows the title box directly and is 2.8 icon sizes high. The panels compute
    // their own `top` from the same three terms, so a change to these heights must be repeated
    // there.
    Place(glyph, Vector2(0.5f, 1.0f), Vector2(size.x, t.Sizes.IconFontSize * 2.8f),
          Vector2(0.0f, -t.Sizes.Padding - t.Sizes.HeadingFontSize * 1.6f));
    return card;
}

Sorbel::UiElement& BuildIdleCoinPanel(const UiTemplates& templates, GameObject& root) {
    const UiTheme& t = templates.Theme();
    root.AddComponent<engine::CanvasGroup>();
    auto& panel = root.AddComponent<Views::IdleCoin::IdleCoinGeneratorPanel>();
    const float height = 900.0f;
    engine::Image& card = PopupCard(root, t, templates.Text("CASH_REGISTER_TITLE"), "shop",
                                    t.Palette.Coin, height);
    const float inner = t.Sizes.PopupWidth - 2 * t.Sizes.Padding;
    // The lower edge of PopupCard's icon box, measured from the card's top. With a padding of 40,
    // a heading of 60 and an icon size of 50 it is 40 + 96 + 140 = 276.
    const float top = t.Sizes.Padding + t.Sizes.HeadingFontSize * 1.6f + t.Sizes.IconFontSize * 2.8f;
    engine::Text& reward = Label(card.transform(), "RewardText", "", t.Sizes.BodyFontSize * 1.1f,
                                 t.Palette.Text, engine::FontFace::Display, true);
    Place(reward, Vector2(0.5f, 1.0f), Vector2(inner, t.Sizes.BodyFontSize * 3.4f),
          Vector2(0.0f, -top));
    // The text starts empty, and the panel writes the reward through this pointer.
    panel.rewardText = &reward;
    engine::Text& message = Label(card.transform(), "MessageText", "", t.Sizes.SmallFontSize,
                                  t.Palette.TextMuted, engine::FontFace::Display);
    // The reward box is 3.4 body sizes high and this one starts 3.6 below `top`, which leaves a
    // gap of 0.2 body sizes between them.
    Place(message, Vector2(0.5f, 1.0f), Vector2(inner, t.Sizes.SmallFontSize * 3.0f),
          Vector2(0.0f, -top - t.Sizes.BodyFontSize * 3.6f));
    panel.messageText = &message;
    engine::RectTransform& spawn = UiFactory::CreateRect("CoinSpawnPos", card.transform());
    // Moves the point up by one icon size from the bottom of the icon box, so the coins start from
    // the lower part of the big icon.
    Place(spawn, Vector2(0.5f, 1.0f), Vector2(10.0f, 10.0f),
          Vector2(0.0f, -top + t.Sizes.IconFontSize));
    panel.coinSpawnPos = &spawn;

    // The two buttons in the row take 48% of the inner width each and hold to opposite sides,
    // which leaves 4% between them.
    const Vector2 buttonSize(inner * 0.48f, t.Sizes.ButtonHeight);
    engine::Button& collect = PillButton(card.transform(), "CollectCoinButton",
                                         templates.Text("CASH_REGISTER_COLLECT"), Vector2(0.0f, 0.0f),
                                         buttonSize, Vector2(t.Sizes.Padding, t.Sizes.Padding * 1.4f),
                                         t.Palette.Primary, t.Palette.TextOnPrimary, t);
    collect.onClick.Subscribe([&panel] { panel.CollectButton(); });
    panel.collectCoinButton = &collect;
    Elements::Ftue::MarkFtueTarget(collect.gameObject(), Elements::Ftue::FtueTargetIds::IdleCoinCollect, Elements::Ftue::FtueTargetIds::IdleCoinGroup, &collect);
    // Makes two video buttons in the same place at the bottom right, with the same press handler.
    // They differ in name and colours, and the panel gets separate pointers so that it can show
    // the one that applies.
    for (bool skip : {false, true}) {
        engine::Button& video = PillButton(card.transform(),
                                           skip ? "SkipRvButton" : "WatchRvAndCollectCoinButton",
                                           "", Vector2(1.0f, 0.0f), buttonSize,
                                           Vector2(-t.Sizes.Padding, t.Sizes.Padding * 1.4f),
                                           skip ? t.Palette.Accent : t.Palette.Success,
                                           skip ? t.Palette.Text : t.Palette.TextOnPrimary, t);
        video.onClick.Subscribe([&panel] { panel.WatchVideoButton(); });
        // PillButton puts its text in a child called "Label". The text is empty at this point, so
        // the panel needs the pointer to fill it; if the child were renamed, the pointer would be
        // null.
        auto* label = video.transform().Find("Label");
        engine::Text* text = label != nullptr ? label->gameObject().GetComponent<engine::Text>() : nullptr;
        if (skip) {
            panel.skipRvButton = &video;
            panel.skipRVButtonText = text;
        } else {
            panel.watchRvAndCollectCoinButton = &video;
            panel.watchRVButtonText = text;
        }
    }
    // CloseButton returns a button without a handler, so the popup must connect it here.
    CloseButton(card, t).onClick.Subscribe([&panel] { panel.CloseButton(); });
    return panel;
}

Sorbel::UiElement& BuildPiggyBankPanel(const UiTemplates& templates, GameObject& root) {
    using korvel::Commons::PiggyBankSystem::Ui::PiggyBankPanel;
    const UiTheme& t = templates.Theme();
    root.AddComponent<engine::CanvasGroup>();
    auto& panel = root.AddComponent<PiggyBankPanel>();
    // These three texts are handed over as ready strings, so the panel can switch between them
    // without access to the language table.
    panel.textOnFull = templates.Text("PIGGY_BANK_FULL");
    panel.textOnCollecting = templates.Text("PIGGY_BANK_COLLECTING");
    panel.costFallbackText = templates.Text("PIGGY_BANK_BUY");
    const float height = 980.0f;
    engine::Image& card = PopupCard(root, t, templates.Text("PIGGY_BANK_TITLE"), "piggy_bank",
                                    t.Palette.Heart, height);
    const float inner = t.Sizes.PopupWidth - 2 * t.Sizes.Padding;
    const float top = t.Sizes.Padding + t.Sizes.HeadingFontSize * 1.6f + t.Sizes.IconFontSize * 2.8f;
    engine::Text& rewards = Label(card.transform(), "RewardsText", "", t.Sizes.BodyFontSize * 1.1f,
                                  t.Palette.Text, engine::FontFace::Display, true);
    Place(rewards, Vector2(0.5f, 1.0f), Vector2(inner, t.Sizes.BodyFontSize * 3.4f),
          Vector2(0.0f, -top));
    panel.rewardsText = &rewards;
    engine::Text& description = Label(card.transform(), "DescriptionText", "",
                                      t.Sizes.SmallFontSize, t.Palette.TextMuted,
                                      engine::FontFace::Display);
    Place(description, Vector2(0.5f, 1.0f), Vector2(inner, t.Sizes.SmallFontSize * 3.0f),
          Vector2(0.0f, -top - t.Sizes.BodyFontSize * 3.6f));
    panel.descriptionText = &description;

    const Vector2 buySize(inner * 0.7f, t.Sizes.ButtonHeight);
    engine::Button& buy = PillButton(card.transform(), "PurchaseButton", "", Vector2(0.5f, 0.0f),
                                     buySize, Vector2(0.0f, t.Sizes.Padding * 2.2f),
                                     t.Palette.Success, t.Palette.TextOnPrimary, t);
    buy.onClick.Subscribe([&panel] { panel.PurchaseButton(); });
    panel.purchaseButton = &buy;
    // The price is written into the pill's own "Label" child. When that child is not found,
    // costText is left as it was.
    if (auto* label = buy.transform().Find("Label"))
        panel.costText = label->gameObject().GetComponent<engine::Text>();

    // The shop's answer to a failed buy, shown for a moment over the buy button.
    engine::Text& notice = Label(card.transform(), "NotificationMsg", "", t.Sizes.SmallFontSize,
                                 t.Palette.Danger, engine::FontFace::Display, true);
    // The buy button's top edge lies at 2.2 paddings plus its height, and this line starts at 2.4
    // paddings plus that height, so it sits 0.2 paddings above the button.
    Place(notice, Vector2(0.5f, 0.0f), Vector2(inner, t.Sizes.SmallFontSize * 1.6f),
          Vector2(0.0f, t.Sizes.Padding * 2.4f + t.Sizes.ButtonHeight));
    panel.notificationMsgTxt = &notice;
    auto& animator = notice.gameObject().AddComponent<engine::Animator>();
    // The animation functions keep a handle and resolve it at each step, so a step that runs after
    // the text object is gone does nothing.
    engine::Handle<engine::GameObject> target = notice.gameObject();
    auto alpha = [target](float a) {
        if (auto* o = target.Get())
            if (auto* text = o->GetComponent<engine::Text>()) {
                // Reads the current colour and changes its alpha alone, which keeps the red, green
                // and blue set elsewhere.
                Color c = text->color();
                c.a = a;
                text->SetColor(c);
            }
    };
    animator.AddState({"Hidden", 0.0f, true, "", [alpha](GameObject&, float) { alpha(0.0f); }});
    // Shows the message for 2.5 seconds and then returns to "Hidden". The alpha stays 1 up to p =
    // 0.8, which is two seconds, then falls in a straight line: 0.5 at p = 0.9 and 0 at p = 1. The
    // factor 5 is 1 / 0.2, so there is no jump where the fade begins.
    animator.AddState({panel.displayTriggerId, 2.5f, false, "Hidden",
                       [alpha](GameObject&, float p) { alpha(p < 0.8f ? 1.0f : (1.0f - p) * 5.0f); }});
    // The trigger and the state share displayTriggerId, which is read from the panel here and so
    // must have its value before this point.
    animator.AddTransition(panel.displayTriggerId, "", panel.displayTriggerId);
    animator.SetDefaultState("Hidden");
    panel.notificationMsgAnimator = &animator;
    CloseButton(card, t).onClick.Subscribe([&panel] { panel.CloseButton(); });
    return panel;
}

// The edit mode's strip along the bottom: what to do and a close button that ends it.
Sorbel::UiElement& BuildEditOverlay(const UiTemplates& templates, GameObject& root) {
    const UiTheme& t = templates.Theme();
    root.AddComponent<engine::CanvasGroup>();
    engine::RectTransform& rect = UiFactory::RectOf(root);
    // The anchors span the parent's bottom edge, so a width delta of zero means the full width;
    // the height is fixed at 260.
    rect.SetAnchors(Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f));
    rect.SetPivot(Vector2(0.5f, 0.0f));
    rect.SetSizeDelta(Vector2(0.0f, 260.0f));
    // The home screen and the tabs give the screen to the bookstore while the mode runs.
    rect.SetAnchoredPosition(Vector2(0.0f, t.Sizes.Padding));
    auto& panel = root.AddComponent<Views::ItemEdit::EditModeSelectionOverlay>();
    const Vector2 size(t.Sizes.PopupWidth, 220.0f);
    engine::Image& card = UiFactory::CreateRoundedImage("Card", root.transform(), size,
                                                        t.Palette.Surface, 0.2f, true);
    // The 220 high card is centred in the 260 high strip, which leaves 20 units above and below
    // it.
    Place(card, Vector2(0.5f, 0.5f), size);
    engine::Text& title = Label(card.transform(), "Title", templates.Text("EDIT_MODE_TITLE"),
                                t.Sizes.HeadingFontSize * 0.8f, t.Palette.Text,
                                engine::FontFace::Display, true);
    // The text is three paddings narrower than the card, half of that on either side, which keeps
    // its ends away from the close button's corner.
    Place(title, Vector2(0.5f, 1.0f), Vector2(size.x - 3 * t.Sizes.Padding, 70.0f),
          Vector2(0.0f, -t.Sizes.Padding * 0.8f));
    engine::Text& hint = Label(card.transform(), "Hint", templates.Text("EDIT_MODE_HINT"),
                               t.Sizes.SmallFontSize, t.Palette.TextMuted, engine::FontFace::Display);
    Place(hint, Vector2(0.5f, 0.0f), Vector2(size.x - 3 * t.Sizes.Padding, 60.0f),
          Vector2(0.0f, t.Sizes.Padding * 0.9f));
    // Closing goes through the overlay's CloseCommand and not straight to hiding the strip, so the
    // view decides how the mode ends.
    CloseButton(card, t).onClick.Subscribe([&panel] { panel.CloseCommand(); });
    return panel;
}

Sorbel::UiElement& BuildEditWarning(const UiTemplates& templates, GameObject& root) {
    const UiTheme& t = templates.Theme();
    auto& dialog = root.AddComponent<Views::ItemEdit::EditModeUnlockWarningDialog>();
    const Vector2 size(t.Sizes.PopupWidth, 500.0f);
    engine::Image& card = UiFactory::CreateRoundedImage("Card", root.transform(), size,
                                                        t.Palette.Surface, 0.08f, true);
    engine::Text& lock = Label(card.transform(), "Icon", t.Icon("lock"), t.Sizes.IconFontSize * 1.4f,
                               t.Palette.Primary, engine::FontFace::Icons);
    Place(lock, Vector2(0.5f, 1.0f), Vector2(size.x, t.Sizes.IconFontSize * 1.8f),
          Vector2(0.0f, -t.Sizes.Padding));
    engine::Text& title = Label(card.transform(), "Title", "", t.Sizes.HeadingFontSize,
                                t.Palette.Text, engine::FontFace::Display, true);
    Place(title, Vector2(0.5f, 1.0f), Vector2(size.x - 2 * t.Sizes.Padding, t.Sizes.HeadingFontSize * 1.5f),
          Vector2(0.0f, -t.Sizes.Padding - t.Sizes.IconFontSize * 1.8f));
    // Title and content are created empty; the dialog fills them through these pointers, so one
    // layout serves different warnings.
    dialog.titleDisplay = &title;
    engine::Text& content = Label(card.transform(), "Content", "", t.Sizes.BodyFontSize * 0.9f,
                                  t.Palette.TextMuted, engine::FontFace::Display);
    // Adds up the rows above it: the icon's 1.8 icon sizes and the title's 1.5 heading sizes. The
    // padding factor of 1.6, against 1 for the title, gives a gap of 0.6 paddings under the title.
    Place(content, Vector2(0.5f, 1.0f), Vector2(size.x - 2 * t.Sizes.Padding, t.Sizes.BodyFontSize * 2.8f),
          Vector2(0.0f, -t.Sizes.Padding * 1.6f - t.Sizes.IconFontSize * 1.8f - t.Sizes.HeadingFontSize * 1.5f));
    dialog.contentDisplay = &content;
    return dialog;
}

}  // namespace

// Gives 12 + 95 = 107. It uses the constants that place the bar, so other screens can line up with
// the column without repeating the numbers.
float ColumnCentre() { return kBarInset + kBarWidth * 0.5f; }

const std::vector<std::string>& Names() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. A name added here needs a branch in Element too, or its builder comes back
    // empty.
    static const std::vector<std::string> names{"SideMenuPanel", "IdleCoinGeneratorPanel",
                                                "PiggyBankPanel", "EditModeSelectionOverlay",
                                                "EditModeUnlockWarningDialog"};
    return names;
}

// Nothing is built here: the returned function does the work when it is given a root. It holds a
// copy of the shared pointer, so the templates outlive the caller's own pointer. They must not be
// null, because the builders dereference them.
Sorbel::UiElementBuilder Element(std::shared_ptr<const UiTemplates> templates,
                                 const std::string& name) {
    if (name == "SideMenuPanel") {
        return [templates](GameObject& root) -> Sorbel::UiElement& {
            return BuildSideMenu(templates, root);
        };
    }
    if (name == "IdleCoinGeneratorPanel") {
        return [templates](GameObject& root) -> Sorbel::UiElement& {
            return BuildIdleCoinPanel(*templates, root);
        };
    }
    if (name == "EditModeSelectionOverlay") {
        return [templates](GameObject& root) -> Sorbel::UiElement& {
            return BuildEditOverlay(*templates, root);
        };
    }
    if (name == "EditModeUnlockWarningDialog") {
        return [templates](GameObject& root) -> Sorbel::UiElement& {
            return BuildEditWarning(*templates, root);
        };
    }
    if (name == "PiggyBankPanel") {
        return [templates](GameObject& root) -> Sorbel::UiElement& {
            return BuildPiggyBankPanel(*templates, root);
        };
    }
    // An unknown name gives an empty builder, so a caller must test the result before using it.
    return {};
}

}  // namespace korvel::Plovets::UI::Templates::SideMenuTemplates
