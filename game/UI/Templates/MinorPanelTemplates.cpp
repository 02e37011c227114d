// The main menu's smaller panels: each tab panel fills the screen above the navigation bar
// with a heading and one card; the blockers cover everything.
#include "game/UI/Templates/MinorPanelTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/UI/Navigation/BookQuestsPanel.h"
#include "game/UI/Navigation/DailyLevelsPanel.h"
#include "game/UI/Navigation/EventsPanel.h"
#include "game/UI/Templates/TemplateParts.h"
#include "game/UI/Templates/UiTemplates.h"
#include "game/UI/Views/Blockers/InputBlockerPanel.h"
#include "game/UI/Views/Blockers/LevelLoadingScreen.h"

namespace korvel::Plovets::UI::Templates::MinorPanelTemplates {

namespace Sorbel = korvel::Commons::Sorbel;
using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::Vector2;
using namespace TemplateParts;

namespace {

// A tab panel's screen: the background, the panel and the heading in the same place on every
// tab panel.
template <class TPanel>
TPanel& TabScreen(const UiTemplates& templates, GameObject& root, const char* titleId) {
    // Puts the shared components on the root and hands back the panel under its own type, so that
    // a caller can bind its card's buttons to commands which just that panel class has. The
    // titleId is a key of the language table and is turned into text here.
    const UiTheme& t = templates.Theme();
    root.AddComponent<engine::CanvasGroup>();
    Background(root, t.Palette.Background);
    auto& panel = root.AddComponent<TPanel>();
    engine::Text& title = Label(root.transform(), "Title", templates.Text(titleId),
                                t.Sizes.HeadingFontSize, t.Palette.Text, engine::FontFace::Display,
                                true);
    // The heading hangs by its top edge, one bar height and two paddings below the top of the
    // screen: with a bar of 120 and a padding of 40 it starts 200 units down, whatever the card
    // below it holds.
    Place(title, Vector2(0.5f, 1.0f), Vector2(t.Sizes.PopupWidth, t.Sizes.HeadingFontSize * 1.6f),
          Vector2(0.0f, -t.Sizes.BarHeight - 2.0f * t.Sizes.Padding));
    return panel;
}

// A centred card with a round icon badge, a title and a line of text; the caller adds the
// buttons along its bottom. Returns the card.
engine::Image& InfoCard(const UiTemplates& templates, GameObject& root, const char* icon,
                        const std::string& title, const std::string& text, float height) {
    // The card's contents are stacked downwards from its top edge at fixed distances taken from
    // the theme. The height comes from the caller and is not checked against the stack, so a card
    // with buttons needs the full CardHeight() and one without them can be shorter.
    const UiTheme& t = templates.Theme();
    const Vector2 size(t.Sizes.PopupWidth, height);
    engine::Image& card = UiFactory::CreateRoundedImage("Card", root.transform(), size,
                                                        t.Palette.Surface, 0.08f, true);
    Place(card, Vector2(0.5f, 0.5f), size);
    const float badge = t.Sizes.IconFontSize * 2.0f;
    engine::Image& circle = Shape(card.transform(), "Badge", Vector2(badge, badge), t.Palette.Primary);
    Place(circle, Vector2(0.5f, 1.0f), Vector2(badge, badge), Vector2(0.0f, -t.Sizes.Padding));
    Words(circle.transform(), "Icon", t.Icon(icon), t.Sizes.IconFontSize * 1.2f,
          t.Palette.TextOnPrimary, false, engine::FontFace::Icons);
    const float inner = size.x - 2.0f * t.Sizes.Padding;
    // This is the distance from the card's top to the next text box. The badge starts one padding
    // down, and another half padding separates it from the title: with a padding of 40 and an icon
    // size of 60 the badge is 120 high and the title starts at 180.
    float top = t.Sizes.Padding * 1.5f + badge;
    engine::Text& name = Label(card.transform(), "CardTitle", title, t.Sizes.HeadingFontSize * 0.8f,
                               t.Palette.Text, engine::FontFace::Display, true);
    Place(name, Vector2(0.5f, 1.0f), Vector2(inner, t.Sizes.HeadingFontSize * 1.2f),
          Vector2(0.0f, -top));
    // Moves past the title's whole box, so the body starts exactly where the title's box ends.
    // This step and the height given to the title above must stay equal, or the two texts drift
    // apart or overlap.
    top += t.Sizes.HeadingFontSize * 1.2f;
    engine::Text& body = Label(card.transform(), "Body", text, t.Sizes.BodyFontSize * 0.9f,
                               t.Palette.TextMuted, engine::FontFace::Display);
    // The body's box is a fixed 2.6 body sizes high, while its letters are drawn at 0.9 of that
    // size. The height is not measured from the text, so a longer hint does not push anything down
    // or make the card grow.
    Place(body, Vector2(0.5f, 1.0f), Vector2(inner, t.Sizes.BodyFontSize * 2.6f),
          Vector2(0.0f, -top));
    return card;
}

// Adds a button that stands one padding above the card's bottom edge. The x is the distance of the
// button's centre from the card's middle: 0 for a single button, or a negative and a positive
// value for a pair. The button is returned without a click handler, which the caller subscribes.
engine::Button& CardButton(const UiTemplates& templates, engine::Image& card, const char* name,
                           const std::string& text, float x, Color fill, Color ink) {
    const UiTheme& t = templates.Theme();
    const Vector2 size(t.Sizes.PopupWidth * 0.4f, t.Sizes.ButtonHeight * 0.85f);
    return PillButton(card.transform(), name, text, Vector2(0.5f, 0.0f), size,
                      Vector2(x, t.Sizes.Padding), fill, ink, t);
}

// Adds up what InfoCard() and CardButton() place: the badge, the title box, the body box and one
// button, plus 3.5 paddings. Of those, 1.5 lie above the title, one lies between the body and the
// button, and one lies below the button. A changed factor in either of those methods has to be
// changed here too.
float CardHeight(const UiTheme& t) {
    return t.Sizes.IconFontSize * 2.0f + t.Sizes.HeadingFontSize * 1.2f +
           t.Sizes.BodyFontSize * 2.6f + t.Sizes.ButtonHeight * 0.85f + 3.5f * t.Sizes.Padding;
}

Sorbel::UiElement& BuildEvents(const UiTemplates& templates, GameObject& root) {
    const UiTheme& t = templates.Theme();
    auto& panel = TabScreen<Navigation::EventsPanel>(templates, root, "EVENTS_TITLE");
    engine::Image& card = InfoCard(templates, root, "events", templates.Text("DAILY_LEVELS_TITLE"),
                                   templates.Text("EVENTS_DAILY_LEVELS_HINT"), CardHeight(t));
    // The handler holds a plain reference to the panel, which is a component of the root this
    // button hangs under. The panel must therefore live at least as long as the button can be
    // pressed.
    CardButton(templates, card, "DailyLevelsButton", templates.Text("BUTTON_OPEN"), 0.0f,
               t.Palette.Primary, t.Palette.TextOnPrimary)
        .onClick.Subscribe([&panel] { panel.OpenDailyLevelsCommand(); });
    return panel;
}

Sorbel::UiElement& BuildDailyLevels(const UiTemplates& templates, GameObject& root) {
    const UiTheme& t = templates.Theme();
    auto& panel = TabScreen<Navigation::DailyLevelsPanel>(templates, root, "DAILY_LEVELS_TITLE");
    engine::Image& card = InfoCard(templates, root, "star", templates.Text("COMING_SOON"),
                                   templates.Text("DAILY_LEVELS_HINT"), CardHeight(t));
    // Half the distance between the two buttons' centres. Each button is 0.4 of the popup width,
    // so 0.22 leaves 0.04 between them. At a width of 900 the buttons are 360 wide with centres at
    // -198 and 198, which gives a gap of 36 in the middle and 72 to each side of the card.
    const float gap = t.Sizes.PopupWidth * 0.22f;
    CardButton(templates, card, "CloseButton", templates.Text("BUTTON_CLOSE"), -gap, t.Palette.Track,
               t.Palette.Text)
        .onClick.Subscribe([&panel] { panel.CloseCommand(); });
    CardButton(templates, card, "PlayButton", templates.Text("DAILY_LEVELS_PLAY"), gap,
               t.Palette.Primary, t.Palette.TextOnPrimary)
        .onClick.Subscribe([&panel] { panel.PlayCommand(); });
    return panel;
}

Sorbel::UiElement& BuildBookQuests(const UiTemplates& templates, GameObject& root) {
    const UiTheme& t = templates.Theme();
    auto& panel = TabScreen<Navigation::BookQuestsPanel>(templates, root, "BOOK_QUESTS_TITLE");
    // This card has no button, so its height gives up the button and the one padding above it.
    // What remains is 2.5 paddings: 1.5 above the title and one below the body.
    InfoCard(templates, root, "book", templates.Text("COMING_SOON"),
             templates.Text("BOOK_QUESTS_HINT"),
             CardHeight(t) - t.Sizes.ButtonHeight * 0.85f - t.Sizes.Padding);
    return panel;
}

// A row of three dots on a rounded pill: the wait the blocker asks for.
GameObject& LoadingIndicator(const UiTemplates& templates, engine::Transform& parent) {
    const UiTheme& t = templates.Theme();
    const Vector2 size(t.Sizes.PopupWidth * 0.5f, t.Sizes.ButtonHeight);
    engine::Image& pill = Shape(parent, "LoadingIndicator", size, t.Palette.Surface, 0.5f, true);
    Place(pill, Vector2(0.5f, 0.5f), size);
    const float dot = t.Sizes.ButtonHeight * 0.28f;
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Dot" + std::to_string(i);
        engine::Image& mark = Shape(pill.transform(), name.c_str(), Vector2(dot, dot),
                                    i == 1 ? t.Palette.Primary : t.Palette.Track);
        // Centres lie two dot widths apart, which leaves a gap of one dot between neighbours. With
        // a button height of 100 a dot is 28 wide and the three centres are at -56, 0 and 56. The
        // i - 1 is what centres the row, so another number of dots needs another offset.
        Place(mark, Vector2(0.5f, 0.5f), Vector2(dot, dot),
              Vector2(static_cast<float>(i - 1) * dot * 2.0f, 0.0f));
    }
    return pill.gameObject();
}

Sorbel::UiElement& BuildInputBlocker(const UiTemplates& templates, GameObject& root) {
    const UiTheme& t = templates.Theme();
    root.AddComponent<engine::CanvasGroup>();
    // The clear full-screen image takes the presses whatever the flags show.
    Background(root, Color(0.0f, 0.0f, 0.0f, 0.0f));
    auto& panel = root.AddComponent<Views::Blockers::InputBlockerPanel>();
    // The dimming is a child of its own, apart from the clear image on the root, so it can be
    // switched off without letting presses through. It is created with no size and then stretched
    // over the root.
    engine::Image& dim = Shape(root.transform(), "Background", Vector2::zero(), t.Palette.Overlay, 0.0f);
    UiFactory::RectOf(dim.gameObject()).Stretch();
    panel.backgroundImage = &dim.gameObject();
    panel.loadingIndicator = &LoadingIndicator(templates, root.transform());
    // Both parts start hidden, so a new blocker is clear and shows no indicator. The panel keeps
    // pointers to the two objects, which stay valid only while these children of the root exist.
    panel.backgroundImage->SetActive(false);
    panel.loadingIndicator->SetActive(false);
    return panel;
}

Sorbel::UiElement& BuildLevelLoading(const UiTemplates& templates, GameObject& root) {
    const UiTheme& t = templates.Theme();
    root.AddComponent<engine::CanvasGroup>();
    Background(root, t.Palette.Background);
    auto& screen = root.AddComponent<Views::Blockers::LevelLoadingScreen>();
    const float badge = t.Sizes.IconFontSize * 2.4f;
    engine::Image& circle = Shape(root.transform(), "Badge", Vector2(badge, badge), t.Palette.Primary,
                                  0.5f, true);
    // The circle's centre sits 0.6 of a badge above the middle of the screen, so its lower edge is
    // 0.1 above it, and the label is centred 0.3 below. With an icon size of 60 the badge is 144
    // and ends 14.4 above the middle. The label's box stays clear of it as long as the heading
    // size is under 1.6 icon sizes.
    Place(circle, Vector2(0.5f, 0.5f), Vector2(badge, badge), Vector2(0.0f, badge * 0.6f));
    Words(circle.transform(), "Icon", t.Icon("book"), t.Sizes.IconFontSize * 1.4f,
          t.Palette.TextOnPrimary, false, engine::FontFace::Icons);
    engine::Text& label = Label(root.transform(), "Loading", templates.Text("LAUNCH_LOADING"),
                                t.Sizes.HeadingFontSize * 0.8f, t.Palette.Text,
                                engine::FontFace::Display, true);
    Place(label, Vector2(0.5f, 0.5f), Vector2(t.Sizes.PopupWidth, t.Sizes.HeadingFontSize * 1.2f),
          Vector2(0.0f, -badge * 0.3f));
    return screen;
}

}  // namespace

// The list is made on the first call and shared afterwards, so the returned reference stays valid.
// It has to hold the same names as the table in Element(): a name added to just one of the two is
// either listed without a builder or built without being listed.
const std::vector<std::string>& Names() {
    static const std::vector<std::string> names{"EventsPanel", "DailyLevelsPanel",
                                                "BookQuestsPanel", "InputBlocker",
                                                "LevelLoadingScreen"};
    return names;
}

// Looks the name up and returns a closure; no object is created until that closure is called with
// a root. The comparison is exact, including upper and lower case.
Sorbel::UiElementBuilder Element(std::shared_ptr<const UiTemplates> templates,
                                 const std::string& name) {
    using Build = Sorbel::UiElement& (*)(const UiTemplates&, GameObject&);
    const struct {
        const char* name;
        Build build;
    } builders[] = {{"EventsPanel", &BuildEvents},
                    {"DailyLevelsPanel", &BuildDailyLevels},
                    {"BookQuestsPanel", &BuildBookQuests},
                    {"InputBlocker", &BuildInputBlocker},
                    {"LevelLoadingScreen", &BuildLevelLoading}};
    for (const auto& entry : builders) {
        if (name == entry.name) {
            // The closure owns a share of the templates, which keeps them alive for as long as the
            // builder is kept. The function pointer is copied out of the entry because the table
            // is local and is gone once Element() returns.
            return [templates, build = entry.build](GameObject& root) -> Sorbel::UiElement& {
                return build(*templates, root);
            };
        }
    }
    return {};
}

}  // namespace korvel::Plovets::UI::Templates::MinorPanelTemplates
