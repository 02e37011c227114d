// The navigation bar, tasks panel and section-complete panel builders. Sizes are in the
// canvas's reference units (1080 x 1920).
#include "game/UI/Elements/Ftue/FtueTargetMark.h"
#include "game/UI/Templates/MainMenuTemplates.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/UI/Elements/SectionComplete/SectionCompletePanel.h"
#include "game/UI/Elements/Tasks/TasksPanel.h"
#include "game/UI/Navigation/NavigationBar.h"
#include "game/UI/Templates/FtueTemplates.h"
#include "game/UI/Templates/TemplateParts.h"
#include "game/UI/Templates/UiTemplates.h"

namespace korvel::Plovets::UI::Templates::MainMenuTemplates {

namespace Sorbel = korvel::Commons::Sorbel;
using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::Vector2;
using namespace TemplateParts;
using Navigation::NavigationPanelType;

namespace {

// The theme's icon name of a currency id (or the lives system's infinite-lives icon).
std::string IconNameOf(const std::string& id) {
    // The exact ids are tested before the looser substring test below, so a plain currency id gets
    // its own icon and the order of these lines matters only for ids that contain the word
    // "infinite".
    if (id == "coin")
        return "coin";
    if (id == "hammer")
        return "hammer";
    if (id == "goldenhammer")
        return "golden_hammer";
    if (id == "gem")
        return "gem";
    if (id == "rvskip")
        return "skip";
    // A substring test, because only part of the id is fixed: "InfiniteLives" and "livesinfinite"
    // both become the heart. Only these two spellings match, so "INFINITE" would fall through to
    // the star.
    if (id.find("Infinite") != std::string::npos || id.find("infinite") != std::string::npos)
        return "heart";
    // Unknown ids and an empty id end here, so the name handed to the theme is never empty.
    return "star";
}

// The colour is chosen from the icon name and not from the id, so it follows the picture:
// "goldenhammer" becomes "golden_hammer" and takes the coin colour, an infinite-lives id becomes
// "heart" and takes the heart colour, while "hammer", "gem", "rvskip" and unknown ids share the
// primary colour. A new icon name in IconNameOf gets the primary colour until it is listed here.
Color IconColourOf(const std::string& id, const UiTheme& t) {
    const std::string name = IconNameOf(id);
    if (name == "coin" || name == "golden_hammer")
        return t.Palette.Coin;
    if (name == "heart")
        return t.Palette.Heart;
    return t.Palette.Primary;
}

// The button goes on the image's own object with that image as its target graphic, so the shape
// that is seen and the shape that reacts are one. The task row later finds the button again
// through the same object.
engine::Button& ButtonOn(engine::Image& image) {
    auto& button = image.gameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&image);
    return button;
}

// A popup's element: its panel component and a surface card of the popup width.
template <class Panel>
std::pair<Panel*, engine::Image*> PopupCard(GameObject& root, const UiTheme& t, float height) {
    // The canvas group is added first, so it is already on the object when the panel component
    // arrives. The navigation bar's builder keeps the same order.
    root.AddComponent<engine::CanvasGroup>();
    auto& panel = root.AddComponent<Panel>();
    const Vector2 size(t.Sizes.PopupWidth, height);
    // The card is only created here, not positioned. The tasks panel moves it below the tutorial
    // dialog afterwards; the section-complete panel leaves it where the factory puts it.
    engine::Image& card = UiFactory::CreateRoundedImage("Card", root.transform(), size,
                                                        t.Palette.Surface, 0.08f, true);
    // Both pointers are taken from references, so callers can dereference them without a null
    // check.
    return {&panel, &card};
}

// ---- Navigation bar ----------------------------------------------------------------------

Sorbel::UiElement& BuildNavigationBar(const UiTemplates& templates, GameObject& root) {
    const UiTheme& t = templates.Theme();
    root.AddComponent<engine::CanvasGroup>();
    UiFactory::RectOf(root).Stretch();
    auto& bar = root.AddComponent<Navigation::NavigationBar>();

    const float height = t.Sizes.BarHeight;
    engine::Image& band = BottomBand(root.transform(), "Bar", height, t);

    engine::RectTransform& row = UiFactory::CreateRect("Buttons", band.transform());
    // The inset is horizontal only: a quarter of the theme's padding at the sides and nothing
    // above or below, so the tabs keep the full height of the band.
    row.Stretch(Vector2(t.Sizes.Padding * 0.25f, 0.0f), Vector2(t.Sizes.Padding * 0.25f, 0.0f));
    auto& layout = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // The row sets the width and height of its children, so a size given to a tab when it is
    // created is only a starting value.
    layout.SetChildControlWidth(true);
    layout.SetChildControlHeight(true);
    layout.SetChildForceExpandWidth(true);
    layout.SetChildForceExpandHeight(true);

    // One line per tab, in the order they stand in the row. The icon is a name in the theme, the
    // text a key of the language table, and the slot points at the bar's handle that the loop
    // fills with the finished button. A new tab needs a line here and a handle on the bar; without
    // the slot the bar would have no way to reach it.
    const struct {
        NavigationPanelType panel;
        const char* name;
        const char* icon;
        const char* text;
        engine::Handle<Navigation::NavigationButton>* slot;
    } tabs[] = {
        {NavigationPanelType::Shop, "ShopButton", "shop", "NAV_SHOP", &bar.shopButton},
        {NavigationPanelType::Events, "EventsButton", "events", "NAV_EVENTS", &bar.eventsButton},
        {NavigationPanelType::Home, "HomeButton", "home", "NAV_HOME", &bar.homeButton},
        {NavigationPanelType::BookQuests, "BookQuestsButton", "book", "NAV_BOOK_QUESTS",
         &bar.bookQuestsButton},
        {NavigationPanelType::Settings, "SettingsButton", "settings", "NAV_SETTINGS",
         &bar.settingsButton},
    };
    for (const auto& tab : tabs) {
        // A clear hit area the size of the tab, with its two looks inside.
        engine::Image& hit = UiFactory::CreateImage(tab.name, row, Vector2(1.0f, height),
                                                    Color(0.0f, 0.0f, 0.0f, 0.0f));
        auto& button = ButtonOn(hit);
        auto& element = hit.gameObject().AddComponent<engine::LayoutElement>();
        // The layout element starts disabled, so its minimum sizes do not count and the tabs begin
        // with equal shares of the row. The tab keeps a handle to it, together with the sizes
        // below.
        element.SetEnabled(false);
        auto& nav = hit.gameObject().AddComponent<Navigation::NavigationButton>();
        nav.panel = tab.panel;
        nav.image = &hit;
        nav.button = &button;
        nav.layoutElement = &element;
        // An equal share of a 1080-wide row with five tabs is at most 1080 / 5 = 216, narrower
        // than the 270-wide pill below. A width of 300 holds the pill with 15 to spare on either
        // side, so the two numbers should change together.
        nav.minWidth = 300.0f;
        nav.minHeight = height;

        // The passive look is a bare icon and is left switched on, while the active look is built
        // switched off. A fresh bar therefore shows its tabs unselected until the looks are
        // swapped through the two handles on the tab.
        engine::RectTransform& passive = UiFactory::CreateRect("Passive", hit.transform());
        passive.Stretch();
        engine::Text& icon = Words(passive, "Icon", t.Icon(tab.icon), t.Sizes.IconFontSize,
                                   t.Palette.TextMuted, false, engine::FontFace::Icons);
        Place(icon, Vector2(0.5f, 0.5f), Vector2(160.0f, 90.0f), Vector2::zero());
        nav.passiveSprite = passive.gameObject();

        engine::RectTransform& active = UiFactory::CreateRect("Active", hit.transform());
        active.Stretch();
        // The pill is 50 lower than the bar and centred in the tab, which leaves 25 above and 25
        // below it.
        const Vector2 pill(270.0f, height - 50.0f);
        engine::Image& back = Shape(active, "Pill", pill, t.Palette.Primary, 0.3f, true);
        Place(back, Vector2(0.5f, 0.5f), pill, Vector2::zero());
        engine::Text& activeIcon = Words(back.transform(), "Icon", t.Icon(tab.icon),
                                         t.Sizes.IconFontSize, t.Palette.TextOnPrimary, false,
                                         engine::FontFace::Icons);
        // The icon hangs 12 below the pill's top edge and the label stands 14 above its bottom
        // edge. Together they take 12 + 80 + 48 + 14 = 154, so they stay apart as long as the bar
        // is at least 204 high.
        Place(activeIcon, Vector2(0.5f, 1.0f), Vector2(pill.x, 80.0f), Vector2(0.0f, -12.0f));
        engine::Text& label = Words(back.transform(), "Label", templates.Text(tab.text),
                                    t.Sizes.SmallFontSize * 0.9f, t.Palette.TextOnPrimary, true);
        Place(label, Vector2(0.5f, 0.0f), Vector2(pill.x, 48.0f), Vector2(0.0f, 14.0f));
        active.gameObject().SetActive(false);
        nav.activeSprite = active.gameObject();
        *tab.slot = &nav;
    }
    return bar;
}

// ---- Tasks panel -------------------------------------------------------------------------

Elements::Tasks::TaskIndicator& BuildTaskRow(const UiTemplates& templates, engine::Transform& parent,
                                              int index, float width) {
    // Builds one row of the task list. The tasks panel calls this through its rowTemplate after
    // the panel itself has been built, so the name and the costs are left empty here and only the
    // handles on the row are filled in.
    const UiTheme& t = templates.Theme();
    const float height = 150.0f;
    const float gap = t.Sizes.Padding * 0.35f;
    engine::Image& card = UiFactory::CreateRoundedImage("TaskRow" + std::to_string(index), parent,
                                                        Vector2(width, height), t.Palette.Background,
                                                        0.25f);
    // The card does not take pointer input itself; in this row that is left to the price buttons.
    card.SetRaycastTarget(false);
    // Rows are stacked by hand, without a layout group: row 0 touches the top of the parent and
    // later rows go down by the height plus the gap. With a padding of 40 the gap is 14, so row 1
    // sits at -164 and row 2 at -328. Indexes must start at 0 and have no holes, or a blank space
    // appears.
    Place(card, Vector2(0.5f, 1.0f), Vector2(width, height),
          Vector2(0.0f, -static_cast<float>(index) * (height + gap)));
    auto& row = card.gameObject().AddComponent<Elements::Tasks::TaskIndicator>();

    engine::Text& name = Label(card.transform(), "TaskName", "", t.Sizes.BodyFontSize * 0.9f,
                               t.Palette.Text, engine::FontFace::Display, true);
    name.SetAlignment(engine::TextAlignment::Left);
    name.SetEnableWordWrapping(true);
    const float buttonWidth = 240.0f;
    // The name gives up the button's 240 and 1.5 paddings (2.5 x 0.6). It starts 0.6 of a padding
    // from the left and the button ends 0.4 from the right, which leaves half a padding between
    // them. Changing one of these factors shifts that space.
    Place(name, Vector2(0.0f, 0.5f), Vector2(width - buttonWidth - 2.5f * t.Sizes.Padding * 0.6f,
                                             height - 20.0f),
          Vector2(t.Sizes.Padding * 0.6f, 0.0f));
    row.taskNameText = &name;

    // Two price buttons in one place: the payable one and the one that says why not.
    const Vector2 buttonSize(buttonWidth, height - 40.0f);
    // Builds one of the two buttons and registers its parts on the row. It captures locals by
    // reference, so it may be called only inside this function, as happens twice below; it must
    // not be stored on the row.
    auto priceButton = [&](const char* buttonName, Color fill, Color ink) -> engine::Image& {
        engine::Image& image =
            UiFactory::CreateRoundedImage(buttonName, card.transform(), buttonSize, fill, 0.5f);
        Place(image, Vector2(1.0f, 0.5f), buttonSize, Vector2(-t.Sizes.Padding * 0.4f, 0.0f));
        engine::Text& icon = Words(image.transform(), "Icon", t.Icon("hammer"),
                                   t.Sizes.IconFontSize * 0.8f, ink, false, engine::FontFace::Icons);
        Place(icon, Vector2(0.0f, 0.5f), Vector2(90.0f, buttonSize.y), Vector2(28.0f, 0.0f));
        engine::Text& cost = Words(image.transform(), "Cost", "", t.Sizes.ButtonFontSize, ink, true);
        Place(cost, Vector2(1.0f, 0.5f), Vector2(120.0f, buttonSize.y), Vector2(-28.0f, 0.0f));
        // Both cost labels are collected, first the payable button's and then the other's, so the
        // same price can be written on whichever button is showing.
        row.costTexts.emplace_back(&cost);
        // Both buttons run the same command, so the row, not the button, has to tell whether the
        // task can be paid for. The button is a child of the row's own object, which is why
        // capturing the row by reference holds.
        ButtonOn(image).onClick.Subscribe([&row] { row.CompleteTaskCommand(); });
        // Only the first call sets this handle, so it points at the icon of the complete button,
        // which is built first. Swapping the two calls below would make it point at the other one.
        if (row.currencyImage.Get() == nullptr)
            row.currencyImage = &icon;
        return image;
    };
    engine::Image& complete = priceButton("CompleteButton", t.Palette.Primary, t.Palette.TextOnPrimary);
    row.completeButton = complete.gameObject();
    // The lambda returned the image, so the button is fetched back from its object; ButtonOn has
    // just added it there. Only the payable button is marked as the tutorial's target.
    Elements::Ftue::MarkFtueTarget(complete.gameObject(), Elements::Ftue::FtueTargetIds::TaskComplete, Elements::Ftue::FtueTargetIds::TasksGroup,
                                  complete.gameObject().GetComponent<engine::Button>(), true);
    row.missingCurrencyCompleteButton =
        priceButton("MissingCurrencyButton", t.Palette.Track, t.Palette.TextMuted).gameObject();
    // The lambda holds a plain pointer to the theme, not a share of the templates. The share is
    // held by the panel's rowTemplate, which must therefore outlast any use of this function.
    const UiTheme* theme = &t;
    row.currencyIcon = [theme](const std::string& id) { return theme->Icon(IconNameOf(id)); };
    return row;
}

// Takes the shared pointer and not a plain reference, because the row template stored on the panel
// still needs the templates after this function has returned.
Sorbel::UiElement& BuildTasksPanel(std::shared_ptr<const UiTemplates> templates, GameObject& root) {
    const UiTheme& t = templates->Theme();
    auto [tasksPanel, tasksCard] = PopupCard<Elements::Tasks::TasksPanel>(root, t, 830.0f);
    // The pair is unpacked into ordinary references because the lambdas below capture the panel,
    // and before C++20 a structured binding cannot be captured.
    auto& panel = *tasksPanel;
    engine::Image& card = *tasksCard;
    // The first visit's tutorial speaks over the panel from the top of the screen: the card
    // starts below the dialog.
    Place(card, Vector2(0.5f, 1.0f), Vector2(t.Sizes.PopupWidth, 830.0f),
          Vector2(0.0f, -(FtueTemplates::CharacterDialogBottom(t) + t.Sizes.Padding * 0.5f)));
    // The width left between the side paddings. The progress bar, the rows, the coming-soon text
    // and the notification line all use it, so their edges line up.
    const float inner = t.Sizes.PopupWidth - 2.0f * t.Sizes.Padding;
    engine::Button& close = CloseButton(card, t);
    close.onClick.Subscribe([&panel] { panel.CloseTaskPanelCommand(); });
    Elements::Ftue::MarkFtueTarget(close.gameObject(), Elements::Ftue::FtueTargetIds::TasksClose, Elements::Ftue::FtueTargetIds::TasksGroup, &close);

    engine::Text& book = Words(card.transform(), "Icon", t.Icon("book"), t.Sizes.IconFontSize * 1.3f,
                               t.Palette.Primary, false, engine::FontFace::Icons);
    Place(book, Vector2(0.5f, 1.0f), Vector2(140.0f, 100.0f), Vector2(0.0f, -t.Sizes.Padding));
    engine::Text& title = Label(card.transform(), "SectionName", "", t.Sizes.HeadingFontSize,
                                t.Palette.Text, engine::FontFace::Display, true);
    Place(title, Vector2(0.5f, 1.0f), Vector2(inner - 120.0f, t.Sizes.HeadingFontSize * 1.4f),
          Vector2(0.0f, -t.Sizes.Padding - 100.0f));
    panel.sectionNameText = &title;

    // The section's progress: a bar with the count beside it.
    const float progressTop = t.Sizes.Padding + 100.0f + t.Sizes.HeadingFontSize * 1.6f;
    // The title's box is 1.4 heading sizes high but the bar starts 1.6 below the title's top,
    // which leaves 0.2 between them. With a padding of 40 and a heading of 60 the title ends at
    // 224 and the bar starts at 236.
    engine::RectTransform& progress = UiFactory::CreateRect("ProgressBar", card.transform());
    Place(progress, Vector2(0.5f, 1.0f), Vector2(inner, 60.0f), Vector2(0.0f, -progressTop));
    // The track and the count are both children of this object, so switching it off hides the
    // whole progress display at once.
    panel.progressBarGo = progress.gameObject();
    // The track is 170 shorter than the row: 150 for the count at the right end and 20 of space
    // between them.
    const Vector2 trackSize(inner - 170.0f, t.Sizes.ProgressBarHeight * 0.8f);
    engine::Image& track = Shape(progress, "Track", trackSize, t.Palette.Track);
    Place(track, Vector2(0.0f, 0.5f), trackSize);
    engine::RectTransform& fillArea = UiFactory::CreateRect("Fill Area", track.transform());
    engine::Image& fill = Shape(fillArea, "Fill", Vector2::zero(), t.Palette.Success);
    // With a zero size delta the fill has no extent beyond its anchors, so the width shown is the
    // one the slider gives it.
    UiFactory::RectOf(fill.gameObject()).SetSizeDelta(Vector2::zero());
    auto& slider = track.gameObject().AddComponent<engine::Slider>();
    slider.SetFillRect(&UiFactory::RectOf(fill.gameObject()));
    // The slider only displays a value here; the player must not be able to drag the progress.
    slider.SetInteractable(false);
    panel.progressFillSlider = &slider;
    engine::Text& count = Label(progress, "ProgressText", "", t.Sizes.BodyFontSize, t.Palette.Text,
                                engine::FontFace::Display, true);
    Place(count, Vector2(1.0f, 0.5f), Vector2(150.0f, 60.0f));
    panel.progressText = &count;

    // The rows.
    const float contentTop = progressTop + 60.0f + t.Sizes.Padding * 0.8f;
    engine::RectTransform& content = UiFactory::CreateRect("Content", card.transform());
    // The fixed 340 holds two rows of 150 with up to 40 between them. With a padding of 40 and a
    // heading of 60 it runs from 328 to 668 on the 830-high card, above the notification line,
    // which starts at 720. A larger row height in BuildTaskRow has to be checked against these
    // numbers.
    Place(content, Vector2(0.5f, 1.0f), Vector2(inner, 340.0f), Vector2(0.0f, -contentTop));
    panel.content = content.gameObject();
    panel.contentParent = &content;
    // The templates are captured by value, so the panel keeps them alive for as long as it can
    // still build rows. The row width is copied too, since the local is gone by then.
    panel.rowTemplate = [templates, inner](engine::Transform& parent,
                                           int index) -> Elements::Tasks::TaskIndicator& {
        return BuildTaskRow(*templates, parent, index, inner);
    };

    // A coming-soon section.
    engine::Text& soon = Label(card.transform(), "NoTasks", templates->Text("TASKS_COMING_SOON"),
                               t.Sizes.BodyFontSize, t.Palette.TextMuted, engine::FontFace::Display);
    soon.SetEnableWordWrapping(true);
    // This starts at the same height as the progress bar and covers part of the same space as the
    // rows, so it is an alternative to them and should not be shown together with them.
    Place(soon, Vector2(0.5f, 1.0f), Vector2(inner, 200.0f), Vector2(0.0f, -progressTop));
    soon.gameObject().SetActive(false);
    panel.noTasksObject = soon.gameObject();

    // Why a task cannot be bought, pulsing in when it is asked.
    auto line = NotificationMessageLine(card.transform(), Elements::Tasks::TasksPanel::DisplayTrigger,
                                        t.Sizes.BodyFontSize * 0.9f, t);
    // The animator was built with the trigger name defined by TasksPanel itself, so the name is
    // kept in one place. The line is anchored to the card's bottom edge and does not depend on the
    // heights added up from the top.
    Place(line.text, Vector2(0.5f, 0.0f), Vector2(inner, 70.0f), Vector2(0.0f, t.Sizes.Padding));
    // The result is a local variable, so its text and animator have to be references to the real
    // components for these two handles to stay valid after the return.
    panel.notificationMsgTxt = &line.text;
    panel.notificationMsgAnimator = &line.animator;
    return panel;
}

// ---- Section-complete panel --------------------------------------------------------------

Elements::SectionComplete::SectionRewardContainer& BuildRewardSlot(const UiTheme& t,
                                                                   engine::Transform& parent,
                                                                   int index, int count) {
    // The slots are spread evenly around the parent's middle. With a padding of 40 the gap is 20
    // and the step 240: two slots stand at -120 and 120, three at -240, 0 and 240, and a single
    // one at 0. All slots of one row must be built with the same count, or they will not be
    // centred.
    const Vector2 size(220.0f, 220.0f);
    const float gap = t.Sizes.Padding * 0.5f;
    const float x = (static_cast<float>(index) - (static_cast<float>(count) - 1.0f) * 0.5f) *
                    (size.x + gap);
    engine::Image& tile = UiFactory::CreateRoundedImage("Reward" + std::to_string(index), parent,
                                                        size, t.Palette.Background, 0.2f);
    tile.SetRaycastTarget(false);
    engine::RectTransform& rect = Place(tile, Vector2(0.5f, 0.5f), size, Vector2(x, 0.0f));
    // The position worked out above is that of the tile's middle, so the pivot has to be the
    // centre.
    rect.SetPivot(Vector2(0.5f, 0.5f));
    auto& slot = tile.gameObject().AddComponent<Elements::SectionComplete::SectionRewardContainer>();
    engine::Text& icon = Words(tile.transform(), "Icon", "", t.Sizes.IconFontSize * 1.3f,
                               t.Palette.Primary, false, engine::FontFace::Icons);
    Place(icon, Vector2(0.5f, 1.0f), Vector2(size.x, 120.0f), Vector2(0.0f, -20.0f));
    engine::Text& amount = Words(tile.transform(), "Amount", "", t.Sizes.HeadingFontSize * 0.8f,
                                 t.Palette.Text, true);
    Place(amount, Vector2(0.5f, 0.0f), Vector2(size.x, 70.0f), Vector2(0.0f, 18.0f));
    // The picture is a glyph of the icon font, so the handle called image takes a text component.
    // Icon and amount are empty until a reward is set.
    slot.image = &icon;
    slot.amountText = &amount;
    return slot;
}

// The parts are stacked from the card's top edge with a running offset, while the collect button
// is tied to the bottom edge. The reward slots are not built here: the panel gets a template and
// two lookups to make and dress them later.
Sorbel::UiElement& BuildSectionCompletePanel(std::shared_ptr<const UiTemplates> templates,
                                             GameObject& root) {
    const UiTheme& t = templates->Theme();
    auto [sectionPanel, sectionCard] =
        PopupCard<Elements::SectionComplete::SectionCompletePanel>(root, t, 1040.0f);
    auto& panel = *sectionPanel;
    engine::Image& card = *sectionCard;
    const float inner = t.Sizes.PopupWidth - 2.0f * t.Sizes.Padding;

    const float badge = 170.0f;
    engine::Image& halo = Shape(card.transform(), "Picture", Vector2(badge, badge), t.Palette.Accent,
                                0.5f, true);
    Place(halo, Vector2(0.5f, 1.0f), Vector2(badge, badge), Vector2(0.0f, -t.Sizes.Padding));
    engine::Text& picture = Words(halo.transform(), "Icon", t.Icon("star"),
                                  t.Sizes.IconFontSize * 1.6f, t.Palette.TextOnPrimary, false,
                                  engine::FontFace::Icons);
    panel.image = &picture;

    // From here on, top is the distance from the card's upper edge to the next part. With a
    // padding of 40, a heading of 60 and body text of 40 the title lands at 230, the message at
    // 326 and the rewards at 462, ending at 682 of 1040.
    float top = t.Sizes.Padding + badge + t.Sizes.Padding * 0.5f;
    engine::Text& title = Label(card.transform(), "Title", "", t.Sizes.HeadingFontSize,
                                t.Palette.Text, engine::FontFace::Display, true);
    Place(title, Vector2(0.5f, 1.0f), Vector2(inner, t.Sizes.HeadingFontSize * 1.4f),
          Vector2(0.0f, -top));
    panel.titleText = &title;
    // The offset is advanced only after the title has been placed, by the height of its box plus a
    // space. A part inserted between two others needs its own step here, or the parts after it
    // will overlap it.
    top += t.Sizes.HeadingFontSize * 1.4f + t.Sizes.Padding * 0.3f;
    engine::Text& message = Label(card.transform(), "Message", "", t.Sizes.BodyFontSize,
                                  t.Palette.TextMuted, engine::FontFace::Display);
    message.SetEnableWordWrapping(true);
    Place(message, Vector2(0.5f, 1.0f), Vector2(inner, t.Sizes.BodyFontSize * 2.8f),
          Vector2(0.0f, -top));
    panel.messageText = &message;
    top += t.Sizes.BodyFontSize * 2.8f + t.Sizes.Padding * 0.6f;

    engine::RectTransform& rewards = UiFactory::CreateRect("Rewards", card.transform());
    // The height of 220 equals the slot size in BuildRewardSlot; the two have to change together.
    Place(rewards, Vector2(0.5f, 1.0f), Vector2(inner, 220.0f), Vector2(0.0f, -top));
    panel.rewardContainersParent = &rewards;
    const UiTheme* theme = &t;
    // The lambda below never uses this copy in its body. It is captured only to keep the
    // templates, and with them the theme behind the plain pointer, alive while the panel can still
    // build slots. The two lookups after it hold just the pointer and lean on this share.
    std::shared_ptr<const UiTemplates> keep = templates;
    panel.slotTemplate = [keep, theme](engine::Transform& parent, int index, int count)
        -> Elements::SectionComplete::SectionRewardContainer& {
        return BuildRewardSlot(*theme, parent, index, count);
    };
    panel.currencyIcon = [theme](const std::string& id) {
        return theme->Icon(IconNameOf(id));
    };
    // The slots are tinted by currency, unlike the task rows, which are given an icon lookup only.
    panel.currencyColour = [theme](const std::string& id) { return IconColourOf(id, *theme); };

    engine::Button& collect = PillButton(card.transform(), "CollectButton",
                                         templates->Text("BUTTON_COLLECT"), Vector2(0.5f, 0.0f),
                                         Vector2(t.Sizes.ButtonWidth, t.Sizes.ButtonHeight),
                                         Vector2(0.0f, t.Sizes.Padding), t.Palette.Primary,
                                         t.Palette.TextOnPrimary, t);
    // The button has no claim command of its own: pressing it closes the panel, so whatever
    // collecting involves has to hang on CloseCommand.
    collect.onClick.Subscribe([&panel] { panel.CloseCommand(); });
    Elements::Ftue::MarkFtueTarget(collect.gameObject(), Elements::Ftue::FtueTargetIds::SectionClaim, Elements::Ftue::FtueTargetIds::SectionGroup, &collect);
    return panel;
}

}  // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// can be kept. Each name needs a matching branch in Element, because nothing else ties the two
// together.
const std::vector<std::string>& Names() {
    static const std::vector<std::string> names{"NavigationBarPanel", "TasksPanel",
                                                 "SectionCompletePanel"};
    return names;
}

// Nothing is built here. The result is a function that fills a given root object when it is
// called, and it holds a share of the templates so that it can be kept and run later.
Sorbel::UiElementBuilder Element(std::shared_ptr<const UiTemplates> templates,
                                 const std::string& name) {
    if (name == "NavigationBarPanel") {
        return [templates](GameObject& root) -> Sorbel::UiElement& {
            // The bar gets a plain reference because its builder stores nothing that needs the
            // templates afterwards. The two panels below receive the shared pointer, since they go
            // on making rows and slots.
            return BuildNavigationBar(*templates, root);
        };
    }
    if (name == "TasksPanel") {
        return [templates](GameObject& root) -> Sorbel::UiElement& {
            return BuildTasksPanel(templates, root);
        };
    }
    if (name == "SectionCompletePanel") {
        return [templates](GameObject& root) -> Sorbel::UiElement& {
            return BuildSectionCompletePanel(templates, root);
        };
    }
    return {};
}

}  // namespace korvel::Plovets::UI::Templates::MainMenuTemplates
