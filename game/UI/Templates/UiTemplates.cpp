// The builders of the game's element templates.
#include "game/UI/Templates/UiTemplates.h"

#include <cctype>

#include "commons/localization/JsonLocalizationEndpoint.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/UI/Elements/PlaceholderPanel.h"
#include "game/UI/Elements/Settings/SettingsPanel.h"
#include "game/UI/Elements/VersionNumberText.h"
#include "game/UI/Elements/Settings/SettingsSwitch.h"
#include "game/UI/Templates/DeveloperTemplates.h"
#include "game/UI/Launch/LaunchScreen.h"
#include "game/UI/Templates/LevelScreenTemplates.h"
#include "game/UI/Templates/LevelHudTemplates.h"
#include "game/UI/Templates/TemplateParts.h"
#include "game/UI/Templates/ConsentTemplates.h"
#include "game/UI/Templates/AdTemplates.h"
#include "game/UI/Templates/ShopTemplates.h"
#include "game/UI/Templates/FeedbackTemplates.h"
#include "game/UI/Templates/HomeTemplates.h"
#include "game/UI/Templates/OfferTemplates.h"
#include "game/UI/Templates/LevelSuccessTemplates.h"
#include "game/UI/Templates/MainMenuTemplates.h"
#include "game/UI/Templates/MinorPanelTemplates.h"
#include "game/UI/Templates/MetaTemplates.h"
#include "game/UI/Templates/FtueTemplates.h"
#include "game/UI/Templates/FakeRaceTemplates.h"
#include "game/UI/Templates/SideMenuTemplates.h"
#include "game/UI/Templates/BackdropTemplates.h"

namespace korvel::Plovets::UI::Templates {

namespace Sorbel = korvel::Commons::Sorbel;
using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::Vector2;

using namespace TemplateParts;

// Does for a GameObject what Place does for a component: one point serves as both anchors and as
// the pivot, so the size is absolute and the offset is measured from that point.
engine::RectTransform& UiTemplates::PlaceAt(GameObject& part, Vector2 anchor, Vector2 size,
                                          Vector2 offset) {
    engine::RectTransform& rect = UiFactory::RectOf(part);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return rect;
}

// The localization may be null, in which case Text hands back ids. The theme may not, since
// Overlay reads it without a check. The object has to be owned by a shared_ptr before Element is
// called, because Element uses shared_from_this.
UiTemplates::UiTemplates(
    std::shared_ptr<const UiTheme> theme,
    std::shared_ptr<const korvel::Commons::Localization::ILocalizationProvider> localization)
    : theme_(std::move(theme)), localization_(std::move(localization)) {}

const std::vector<std::string>& UiTemplates::ElementTemplateNames() {
    // The list is put together on the first call and kept for the rest of the run, so the returned
    // reference stays valid and later calls cost nothing.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all{"LaunchScreen",     "PlaceholderScreen", "PlaceholderBand",
                                     "PlaceholderPopup", "SettingsPanel",
                                     ConsentTemplates::ConsentDialog, "PoolableUIDisplayPanel"};
        // The braces hold pointers because a list can't hold references. This needs each of these
        // Names() to return a reference to a lasting vector, all of the same type.
        for (const auto* more : {&LevelScreenTemplates::Names(), &LevelHudTemplates::Names(),
                                  &HomeTemplates::Names(), &MainMenuTemplates::Names(),
                                  &SideMenuTemplates::Names(), &BackdropTemplates::Names(),
                                  &FakeRaceTemplates::Names()})
            all.insert(all.end(), more->begin(), more->end());
        // Here and below, begin and end come from two separate calls, so Names() must return the
        // same vector both times. Returning by value would pair iterators of two different copies.
        all.insert(all.end(), AdTemplates::Names().begin(), AdTemplates::Names().end());
        all.insert(all.end(), OfferTemplates::Names().begin(), OfferTemplates::Names().end());
        all.insert(all.end(), LevelSuccessTemplates::Names().begin(),
                   LevelSuccessTemplates::Names().end());
        all.insert(all.end(), MetaTemplates::Names().begin(), MetaTemplates::Names().end());
        all.insert(all.end(), ShopTemplates::Names().begin(), ShopTemplates::Names().end());
        all.insert(all.end(), FtueTemplates::Names().begin(), FtueTemplates::Names().end());
        all.insert(all.end(), MinorPanelTemplates::Names().begin(), MinorPanelTemplates::Names().end());
        return all;
    }();
    return names;
}

const std::vector<std::string>& UiTemplates::OverlayTemplateNames() {
    // Overlay compares against this same name, so the two have to change together.
    static const std::vector<std::string> names{"DimOverlay"};
    return names;
}

// A text lookup that never leaves a label without a string for want of a translation: with no
// provider, or with an id the provider reports as out of range, the id itself is returned.
std::string UiTemplates::Text(const std::string& id) const {
    if (localization_) {
        try {
            return localization_->GetTranslationText(id);
        } catch (const std::out_of_range& error) {
            // The missing id is logged and control falls through to the return below, so building
            // the element goes on. Other exception types aren't caught and reach the caller.
            engine::Debug::LogError(error.what());
        }
    }
    return id;
}

// Splits a CamelCase name into words, drops one trailing kind word and joins the rest with spaces.
// A run of capitals stays together up to the one that starts the next word: "UIDisplayPanel"
// splits into "UI", "Display" and "Panel", and the title is "UI Display". An empty name gives an
// empty title.
std::string UiTemplates::TitleOf(const std::string& elementName) {
    std::vector<std::string> words;
    for (std::size_t i = 0; i < elementName.size(); ++i) {
        const char c = elementName[i];
        // The character functions are undefined for negative values, which a plain char can hold,
        // hence the casts to unsigned char.
        const bool upper = std::isupper(static_cast<unsigned char>(c)) != 0;
        // The bounds check comes first, so the last letter simply counts as having no lower-case
        // letter after it.
        const bool nextLower = i + 1 < elementName.size() &&
                               std::islower(static_cast<unsigned char>(elementName[i + 1])) != 0;
        const bool prevLower =
            i > 0 && std::islower(static_cast<unsigned char>(elementName[i - 1])) != 0;
        // A capital starts a word when it follows a lower-case letter or comes before one. The
        // empty test opens the first word whatever its first character is, so words.back() below
        // is always valid.
        if (words.empty() || (upper && (prevLower || nextLower))) {
            words.emplace_back();
        }
        words.back() += c;
    }
    // One kind word goes ("SettingsPanel" -> "Settings"); "CharacterDialogPanel" keeps "Dialog".
    if (words.size() > 1 && (words.back() == "Panel" || words.back() == "Popup" ||
                             words.back() == "Screen" || words.back() == "Dialog")) {
        // The size test above keeps a name that is only a kind word: "Panel" stays "Panel" instead
        // of becoming an empty title.
        words.pop_back();
    }
    std::string title;
    for (const std::string& word : words) {
        title += (title.empty() ? "" : " ") + word;
    }
    return title;
}

// Finds the builder for a template name by asking each family in turn and then comparing with the
// names built here. A family that doesn't know the name returns an empty builder, which tests
// false, so the first match wins and the order matters if two families share a name. Nothing is
// created until the returned builder is run on a root object.
Sorbel::UiElementBuilder UiTemplates::Element(const std::string& name) const {
    // The builders below capture this pointer, so the templates object, with its theme and texts,
    // lives as long as any of them. shared_from_this fails if no shared_ptr owns the object.
    auto self = shared_from_this();
    if (auto level = LevelScreenTemplates::Element(self, name))
        return level;
    if (auto hud = LevelHudTemplates::Element(self, name)) return hud;
    if (auto developer = DeveloperTemplates::Element(self, name)) return developer;
    if (auto consent = ConsentTemplates::Element(self, name)) {
        return consent;
    }
    if (auto ads = AdTemplates::Element(self, name)) {
        return ads;
    }
    if (auto home = HomeTemplates::Element(self, name)) return home;
    if (auto offers = OfferTemplates::Element(self, name)) return offers;
    if (auto menu = MainMenuTemplates::Element(self, name)) return menu;
    if (auto meta = MetaTemplates::Element(self, name)) return meta;
    if (auto shop = ShopTemplates::Element(self, name)) return shop;
    if (auto ftue = FtueTemplates::Element(self, name)) return ftue;
    if (auto minor = MinorPanelTemplates::Element(self, name)) return minor;
    if (auto side = SideMenuTemplates::Element(self, name)) return side;
    if (auto race = FakeRaceTemplates::Element(self, name)) return race;
    if (auto backdrop = BackdropTemplates::Element(self, name)) return backdrop;
    if (auto feedback = FeedbackTemplates::Element(self, name))
        return feedback;
    if (auto success = LevelSuccessTemplates::Element(self, name))
        return success;
    if (name == "LaunchScreen") {
        return [self](GameObject& root) -> Sorbel::UiElement& {
            // The theme and the texts are read when the builder runs, not when Element is called.
            const UiTheme& t = self->Theme();
            root.AddComponent<engine::CanvasGroup>();
            Background(root, t.Palette.Background);
            // The name spelt in letter tiles, as the pieces of a level look.
            const std::string title = self->Text("GAME_TITLE");
            const float tile = t.Sizes.TitleFontSize * 0.75f;
            const float gap = tile * 0.12f;
            // There is one gap fewer than there are tiles. With a TitleFontSize of 100 a tile is
            // 75 and a gap 9, so seven letters take 7 x 84 - 9 = 579.
            const float rowWidth = static_cast<float>(title.size()) * (tile + gap) - gap;
            engine::RectTransform& row = UiFactory::CreateRect("Title", root.transform());
            Place(row, Vector2(0.5f, 0.58f), Vector2(rowWidth, tile));
            // The title is walked byte by byte, so GAME_TITLE needs single-byte characters for
            // each tile to show one whole letter.
            for (std::size_t i = 0; i < title.size(); ++i) {
                engine::Image& card = UiFactory::CreateRoundedImage(
                    "Tile", row, Vector2(tile, tile),
                    i % 2 == 0 ? t.Palette.Surface : t.Palette.Accent, t.Sizes.CornerRadius, true);
                // Each tile is anchored and pivoted at the row's left end, so its offset is its
                // left edge: with steps of 84 the third tile starts at 168. The row is centred as
                // a whole, which centres the tiles too.
                Place(card, Vector2(0.0f, 0.5f), Vector2(tile, tile),
                      Vector2(static_cast<float>(i) * (tile + gap), 0.0f));
                Label(card.transform(), "Letter",
                      std::string(
                          1, static_cast<char>(std::toupper(static_cast<unsigned char>(title[i])))),
                      t.Sizes.TitleFontSize * 0.62f, t.Palette.Text, engine::FontFace::Display,
                      true);
            }
            engine::Text& tagline =
                Label(root.transform(), "Tagline", self->Text("LAUNCH_TAGLINE"),
                      t.Sizes.HeadingFontSize, t.Palette.TextMuted, engine::FontFace::Display);
            Place(tagline, Vector2(0.5f, 0.5f),
                  Vector2(t.Sizes.PopupWidth, t.Sizes.HeadingFontSize * 1.4f),
                  Vector2(0.0f, -tile * 0.1f));

            const Vector2 barSize(t.Sizes.ProgressBarWidth, t.Sizes.ProgressBarHeight);
            engine::Image& track = UiFactory::CreateRoundedImage("LoadingBar", root.transform(),
                                                                 barSize, t.Palette.Track, 0.5f);
            Place(track, Vector2(0.5f, 0.24f), barSize);
            // The fill has the track's full size, and progress shows through its fill amount
            // rather than its width.
            engine::Image& fill = UiFactory::CreateRoundedImage("Fill", track.transform(), barSize,
                                                                t.Palette.Primary, 0.5f);
            fill.SetType(engine::ImageType::Filled);
            fill.SetFillMethod(engine::FillMethod::Horizontal);
            fill.SetFillOrigin(engine::FillOrigin::Left);
            // Filled from the left with an amount of zero, the bar starts out empty and grows to
            // the right as the amount rises.
            fill.SetFillAmount(0.0f);
            engine::Text& loading =
                Label(root.transform(), "Loading", self->Text("LAUNCH_LOADING"),
                      t.Sizes.SmallFontSize, t.Palette.TextMuted, engine::FontFace::Display);
            // Shares the bar's anchor and is then moved down by 1.6 bar heights. With a bar 30
            // high, the text's centre lies 48 below the bar's centre, clear of its lower edge at
            // 15.
            Place(loading, Vector2(0.5f, 0.24f), Vector2(barSize.x, t.Sizes.SmallFontSize * 1.5f),
                  Vector2(0.0f, -t.Sizes.ProgressBarHeight * 1.6f));

            // The transition sits on the track and is given the fill to drive, along with its
            // timings from the theme. The screen below only holds a pointer to it, so the bar is
            // made first.
            auto& bar = track.gameObject().AddComponent<Launch::LaunchScreenTransition>();
            bar.progressBar = &fill;
            bar.delayToLoadFillBar = t.Motion.LaunchBarStepSeconds;
            bar.minimumDisplaySeconds = t.Motion.LaunchMinimumSeconds;
            auto& screen = root.AddComponent<Launch::LaunchScreen>();
            screen.loadingAnimation = &bar;
            return screen;
        };
    }
    if (name == "PlaceholderScreen") {
        return [self](GameObject& root) -> Sorbel::UiElement& {
            const UiTheme& t = self->Theme();
            root.AddComponent<engine::CanvasGroup>();
            Background(root, t.Palette.Background);
            engine::Text& title =
                Label(root.transform(), "Title", TitleOf(root.name()), t.Sizes.HeadingFontSize,
                      t.Palette.Text, engine::FontFace::Display, true);
            Place(title, Vector2(0.5f, 0.55f),
                  Vector2(t.Sizes.PopupWidth, t.Sizes.HeadingFontSize * 1.5f));
            engine::Text& body =
                Label(root.transform(), "Body", self->Text("COMING_SOON"), t.Sizes.BodyFontSize,
                      t.Palette.TextMuted, engine::FontFace::Display);
            Place(body, Vector2(0.5f, 0.5f),
                  Vector2(t.Sizes.PopupWidth, t.Sizes.BodyFontSize * 1.5f));
            return root.AddComponent<Elements::PlaceholderPanel>();
        };
    }
    if (name == "PlaceholderBand") {
        return [self](GameObject& root) -> Sorbel::UiElement& {
            const UiTheme& t = self->Theme();
            root.AddComponent<engine::CanvasGroup>();
            engine::RectTransform& rect = UiFactory::RectOf(root);
            // The anchors span the parent's whole top edge, so the zero width in the size delta
            // below means full width, while BarHeight is the real height. The pivot on the top
            // edge makes the band hang down from it.
            rect.SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
            rect.SetPivot(Vector2(0.5f, 1.0f));
            rect.SetSizeDelta(Vector2(0.0f, t.Sizes.BarHeight));
            rect.SetAnchoredPosition(Vector2::zero());
            // The band's background doesn't take presses, so it won't block what lies beneath it.
            Background(root, t.Palette.Surface).SetRaycastTarget(false);
            Label(root.transform(), "Title", TitleOf(root.name()), t.Sizes.BodyFontSize,
                  t.Palette.TextMuted, engine::FontFace::Display);
            return root.AddComponent<Elements::PlaceholderPanel>();
        };
    }
    if (name == "PlaceholderPopup") {
        return [self](GameObject& root) -> Sorbel::UiElement& {
            const UiTheme& t = self->Theme();
            root.AddComponent<engine::CanvasGroup>();
            // Added before the card because the button handlers below capture the panel by
            // reference. They rely on it staying on the root for as long as the buttons can be
            // pressed.
            auto& panel = root.AddComponent<Elements::PlaceholderPanel>();
            const Vector2 size(t.Sizes.PopupWidth, t.Sizes.PopupHeight);
            engine::Image& card = UiFactory::CreateRoundedImage("Card", root.transform(), size,
                                                                t.Palette.Surface, 0.08f, true);
            engine::Text& title =
                Label(card.transform(), "Title", TitleOf(root.name()), t.Sizes.HeadingFontSize,
                      t.Palette.Text, engine::FontFace::Display, true);
            // Hung from the card's top edge, one Padding down, and narrowed by a Padding on each
            // side.
            Place(title, Vector2(0.5f, 1.0f),
                  Vector2(size.x - 2 * t.Sizes.Padding, t.Sizes.HeadingFontSize * 1.6f),
                  Vector2(0.0f, -t.Sizes.Padding));
            engine::Text& body =
                Label(card.transform(), "Body", self->Text("COMING_SOON"), t.Sizes.BodyFontSize,
                      t.Palette.TextMuted, engine::FontFace::Display);
            Place(body, Vector2(0.5f, 0.5f),
                  Vector2(size.x - 2 * t.Sizes.Padding, t.Sizes.BodyFontSize * 2.0f));

            // The close button and the OK button run the same command, so both ways out of the
            // popup behave alike.
            CloseButton(card, t).onClick.Subscribe([&panel] { panel.OnCloseCommand(); });

            const Vector2 okSize(t.Sizes.ButtonWidth, t.Sizes.ButtonHeight);
            engine::Image& okImage = UiFactory::CreateRoundedImage("OkButton", card.transform(),
                                                                   okSize, t.Palette.Primary, 0.5f);
            // Anchored to the card's bottom edge and raised by one Padding, so it keeps its place
            // whatever the popup's height.
            Place(okImage, Vector2(0.5f, 0.0f), okSize, Vector2(0.0f, t.Sizes.Padding));
            Label(okImage.transform(), "Label", self->Text("BUTTON_OK"), t.Sizes.ButtonFontSize,
                  t.Palette.TextOnPrimary, engine::FontFace::Display, true);
            auto& ok = okImage.gameObject().AddComponent<engine::Button>();
            ok.SetTargetGraphic(&okImage);
            ok.onClick.Subscribe([&panel] { panel.OnCloseCommand(); });
            return panel;
        };
    }
    if (name == "SettingsPanel") {
        return [self](GameObject& root) -> Sorbel::UiElement& {
            using Elements::Settings::SettingsPanel;
            const UiTheme& t = self->Theme();
            root.AddComponent<engine::CanvasGroup>();
            auto& panel = root.AddComponent<SettingsPanel>();
            const float rowHeight = t.Sizes.ButtonHeight * 1.05f;
            // The height is added up by hand from the parts below: the title, three rows, two
            // buttons, the version line and the paddings. A new row or button needs its count
            // raised here as well, or the content runs into the version line. With Padding 40,
            // heading 50, button 100 and small font 20 it is 80 + 315 + 200 + 30 + 180 = 805.
            const Vector2 size(t.Sizes.PopupWidth,
                               t.Sizes.HeadingFontSize * 1.6f + 3 * rowHeight +
                                   2 * t.Sizes.ButtonHeight + t.Sizes.SmallFontSize * 1.5f +
                                   4.5f * t.Sizes.Padding);
            engine::Image& card = UiFactory::CreateRoundedImage("Card", root.transform(), size,
                                                                t.Palette.Surface, 0.08f, true);
            const float inner = size.x - 2 * t.Sizes.Padding;
            engine::Text& title =
                Label(card.transform(), "Title", self->Text("SETTINGS_TITLE"),
                      t.Sizes.HeadingFontSize, t.Palette.Text, engine::FontFace::Display, true);
            Place(title, Vector2(0.5f, 1.0f), Vector2(inner, t.Sizes.HeadingFontSize * 1.6f),
                  Vector2(0.0f, -t.Sizes.Padding));

            CloseButton(card, t).onClick.Subscribe([&panel] { panel.ClosePanelCommand(); });

            // One row per switch: its icon and name on the left, the switch on the right.
            const struct {
                const char* name;
                const char* icon;
                const char* text;
                // Points at the panel's own handle, so the loop below can store each finished
                // switch where the panel expects it.
                engine::Handle<engine::Toggle>* slot;
            } rows[] = {{"SoundToggle", "sound", "SETTINGS_SOUND", &panel.soundToggle},
                        {"MusicToggle", "music", "SETTINGS_MUSIC", &panel.musicToggle},
                        {"HapticToggle", "vibration", "SETTINGS_HAPTICS", &panel.hapticToggle}};
            // Distance from the card's top edge down to the next part; it grows as parts are
            // added. It starts below the title, with one Padding above the title and one beneath:
            // 80 + 80 = 160 for a heading of 50 and a Padding of 40.
            float top = t.Sizes.HeadingFontSize * 1.6f + 2.0f * t.Sizes.Padding;
            for (const auto& row : rows) {
                *row.slot = &SwitchRow(card.transform(), row.name, row.icon, self->Text(row.text),
                                       top, inner, rowHeight, t);
                // SwitchRow takes the running distance but doesn't advance it, so the loop has to,
                // or the rows would lie on top of each other.
                top += rowHeight;
            }

            // The two service buttons, full width, one above the other.
            top += t.Sizes.Padding * 0.5f;
            const struct {
                const char* name;
                const char* text;
                // A pointer to a member of SettingsPanel, so a command listed here must take no
                // arguments and return nothing.
                void (SettingsPanel::*command)();
            } buttons[] = {
                {"RestorePurchasesButton", "SETTINGS_RESTORE", &SettingsPanel::RestorePurchasesButton},
                {"ConsentButton", "SETTINGS_PRIVACY", &SettingsPanel::WithdrawConsentButton}};
            for (const auto& entry : buttons) {
                const Vector2 buttonSize(inner, t.Sizes.ButtonHeight * 0.85f);
                engine::Image& image = UiFactory::CreateRoundedImage(
                    entry.name, card.transform(), buttonSize, t.Palette.Track, 0.5f);
                // The running distance counts downwards while y offsets go up, hence the minus
                // sign.
                Place(image, Vector2(0.5f, 1.0f), buttonSize, Vector2(0.0f, -top));
                Label(image.transform(), "Label", self->Text(entry.text), t.Sizes.ButtonFontSize * 0.85f,
                      t.Palette.Text, engine::FontFace::Display, true);
                auto& button = image.gameObject().AddComponent<engine::Button>();
                button.SetTargetGraphic(&image);
                // The command is copied into the handler because the table is a local that is gone
                // once the builder returns. The panel can be held by reference, as it lives on the
                // root.
                button.onClick.Subscribe(
                    [&panel, command = entry.command] { (panel.*command)(); });
                // A button is only 0.85 of ButtonHeight tall, and half a Padding follows it. With
                // the sizes used for the card's height, the buttons start at 495 and 600 and the
                // last one ends at 685.
                top += buttonSize.y + t.Sizes.Padding * 0.5f;
            }
            engine::Text& version = Label(card.transform(), "Version", "", t.Sizes.SmallFontSize,
                                          t.Palette.TextMuted, engine::FontFace::Display);
            // Measured from the card's bottom edge, apart from the running distance. In the same
            // example it covers 24 to 54 above the bottom, so its top is 751 down the card, below
            // the last button.
            Place(version, Vector2(0.5f, 0.0f), Vector2(inner, t.Sizes.SmallFontSize * 1.5f),
                  Vector2(0.0f, t.Sizes.Padding * 0.6f));
            // The panel gets a pointer to the same label that VersionNumberText is attached to on
            // the next line.
            panel.versionDisplay = &version;
            Elements::VersionNumberText::AddTo(version);
            return panel;
        };
    }
    // An empty builder means that no template has this name. Callers have to test the result
    // before running it.
    return {};
}

// Returns a builder for a full-size colour layer, or an empty one for an unknown name, as Element
// does.
engine::TemplateBuilder UiTemplates::Overlay(const std::string& name) const {
    if (name == "DimOverlay") {
        // The colour is copied now and captured by value, so unlike Element's builders this one
        // doesn't keep the templates object alive, and it needs no shared owner.
        const Color dim = theme_->Palette.Overlay;
        return [dim](GameObject& root) {
            // Stretching makes the layer follow its parent's size, so no size from the theme is
            // needed.
            UiFactory::RectOf(root).Stretch();
            Background(root, dim);
        };
    }
    return {};
}

}  // namespace korvel::Plovets::UI::Templates
