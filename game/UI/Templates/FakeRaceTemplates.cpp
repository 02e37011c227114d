// The race panel and the race button. Sizes are in the canvas's reference units (1080 x 1920).
#include "game/UI/Templates/FakeRaceTemplates.h"

#include "commons/fakeracesystem/Ui/FakeRacePanel.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprites.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawState.h"
#include "engine/ui/UiFactory.h"
#include "game/UI/FakeRace/FakeRaceButton.h"
#include "game/UI/FakeRace/FakeRacePanelSettings.h"
#include "game/UI/Templates/TemplateParts.h"
#include "game/UI/Templates/UiTemplates.h"

namespace korvel::Plovets::UI::Templates::FakeRaceTemplates {

namespace Sorbel = korvel::Commons::Sorbel;
namespace RaceUi = korvel::Commons::FakeRaceSystem::Ui;
using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::Vector2;
using namespace TemplateParts;

namespace {

// Two thirds of the 1920-unit reference height. The card does not grow with its content, so
// offsets counted down from the title and the buttons anchored to the bottom edge share this fixed
// space.
constexpr float kCardHeight = 1280.0f;
// The step from one placement row to the next, not the drawn height: a row's background is 14
// units shorter, so 118 units of row are followed by a 14-unit gap.
constexpr float kRowHeight = 132.0f;
constexpr float kChipHeight = 58.0f;

// A row that lines its shown children up from the middle.
engine::RectTransform& ChipRow(engine::Transform& parent, const char* name, Vector2 size,
                               Vector2 anchor, Vector2 offset, float spacing) {
    engine::RectTransform& row = UiFactory::CreateRect(name, parent);
    Place(row, anchor, size, offset);
    auto& layout = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetSpacing(spacing);
    // The anchor also decides the alignment. The placement rows pass an x of 1.0 and get chips
    // packed against the right edge, while the reward pools pass 0.5 and get them centred.
    layout.SetChildAlignment(anchor.x > 0.9f ? engine::TextAnchor::MiddleRight
                                             : engine::TextAnchor::MiddleCenter);
    // The layout only positions the chips and leaves their size alone. With control or forced
    // expansion on, it would override the width and height that BuildChip gives them.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    return row;
}

// A reward chip: the reward's coloured disc with its icon and the amount beside it.
RaceUi::RewardContainer& BuildChip(engine::Transform& parent, const UiTheme& t, float height,
                                   float width, float fontSize) {
    engine::Image& chip = Shape(parent, "RewardChip", Vector2(width, height), t.Palette.Background,
                                0.5f);
    // The rows built by ChipRow do not size their children, so the chip's own rect has to carry
    // its full size.
    UiFactory::RectOf(chip.gameObject()).SetSizeDelta(Vector2(width, height));
    auto& container = chip.gameObject().AddComponent<RaceUi::RewardContainer>();
    // The disc takes 0.86 of the height and its left inset 0.07, which leaves the same 0.07 above
    // and below it. A 96-unit chip gets a disc of about 82.6 with a margin of about 6.7.
    const float disc = height * 0.86f;
    engine::Image& icon = UiFactory::CreateImage("Icon", chip.transform(), Vector2(disc, disc),
                                                 Color(1, 1, 1, 1));
    icon.SetRaycastTarget(false);
    Place(icon, Vector2(0.0f, 0.5f), Vector2(disc, disc), Vector2(height * 0.07f, 0.0f));
    engine::Text& glyph = Words(icon.transform(), "Glyph", "", disc * 0.62f, t.Palette.TextOnPrimary,
                                false, engine::FontFace::Icons);
    UiFactory::RectOf(glyph.gameObject()).Stretch();
    engine::Text& amount = Words(chip.transform(), "Amount", "", fontSize, t.Palette.Text, true);
    // The amount gets what the disc leaves, less a fifth of the height for margins. For the 230 by
    // 96 chip that is about 128 units, ending 9.6 short of the right edge and starting just past
    // the disc.
    Place(amount, Vector2(1.0f, 0.5f), Vector2(width - disc - height * 0.2f, height),
          Vector2(-height * 0.1f, 0.0f));
    container.image = &icon;
    container.iconText = &glyph;
    container.amountText = &amount;
    // A new chip starts hidden and so takes no place in its row. Whoever fills in its icon and
    // amount must also switch it on.
    chip.gameObject().SetActive(false);
    return container;
}

// A face of the panel: a stretched, hidden part of the card.
engine::GameObject& Face(engine::Image& card, const char* name) {
    // The faces cover the same area of the card, so two shown at once would draw over each other.
    // The returned object goes into the panel's matching root field, through which a face can be
    // switched.
    engine::RectTransform& face = UiFactory::CreateRect(name, card.transform());
    face.Stretch();
    face.gameObject().SetActive(false);
    return face.gameObject();
}

// Adds a text block centred under the card's top edge. The top argument is a positive distance
// downwards, negated here because y grows upwards, and lines sets the height as a multiple of the
// font size. The text starts empty, so the caller either hands it to the panel or sets it at once.
engine::Text& Message(engine::Transform& parent, const char* name, float top, const UiTheme& t,
                      float size, Color color, float lines = 2.4f) {
    const float inner = t.Sizes.PopupWidth - 2 * t.Sizes.Padding;
    engine::Text& text = Label(parent, name, "", size, color, engine::FontFace::Display, true);
    Place(text, Vector2(0.5f, 1.0f), Vector2(inner, size * lines), Vector2(0.0f, -top));
    return text;
}

// Places a face's single button at the bottom centre, at 0.62 of the inner width, so it stays in
// the same spot whichever face is showing. The button is returned for the caller to attach the
// click handler.
engine::Button& FaceButton(engine::Transform& face, const char* name, const std::string& label,
                           Color fill, const UiTheme& t) {
    const float inner = t.Sizes.PopupWidth - 2 * t.Sizes.Padding;
    return PillButton(face, name, label, Vector2(0.5f, 0.0f), Vector2(inner * 0.62f, t.Sizes.ButtonHeight),
                      Vector2(0.0f, t.Sizes.Padding * 1.2f), fill, t.Palette.TextOnPrimary, t);
}

// Turns the reward settings into the list from which the panel looks up how a reward is drawn, one
// entry per setting and in the same order.
std::vector<RaceUi::RewardRepresentationData> Representations(
    const FakeRace::FakeRacePanelSettings& settings, const UiTheme& t) {
    std::vector<RaceUi::RewardRepresentationData> list;
    for (const auto& reward : settings.rewardRepresentations) {
        // The circle is copied before the glyph is written into it, so the sprite that
        // Sprites::Circle returned stays unchanged for its other users.
        auto sprite = std::make_shared<engine::Sprite>(
            *engine::Sprites::Circle("RaceReward_" + reward.rewardName, engine::ToDrawColor(reward.color)));
        // The chip's icon text draws the glyph in the icon face; the disc keeps it for it.
        sprite->glyph = t.Icon(reward.icon);
        // Zero alpha keeps the image from showing the glyph itself, which would otherwise appear a
        // second time behind the chip's icon text.
        sprite->glyphColor = engine::DrawColor{0, 0, 0, 0};
        // The values are matched to the fields by position. isTime and isIconOnly are neighbours
        // of the same kind, so swapping them would still compile and silently change how amounts
        // are shown.
        list.push_back({reward.rewardName, reward.rewardFormat, reward.isTime, reward.isIconOnly,
                        std::move(sprite)});
    }
    return list;
}

void BuildNotStarted(RaceUi::FakeRacePanel& panel, engine::Image& card, float top,
                     const UiTemplates& templates) {
    const UiTheme& t = templates.Theme();
    auto& face = Face(card, "NotStarted");
    auto& sub = panel.raceNotStartedPanel;
    sub.root = &face;
    sub.notStartedMessageText = &Message(face.transform(), "Message", top, t,
                                         t.Sizes.BodyFontSize * 1.1f, t.Palette.Text);
    // The message is 1.1 body sizes tall per line and 2.4 lines high, about 2.64 body sizes in
    // total. Starting the clock at 3 keeps it clear: at a body size of 40 the message ends 105.6
    // units down and the clock starts at 120.
    const float below = top + t.Sizes.BodyFontSize * 3.0f;
    engine::Text& clock = Label(face.transform(), "Clock", t.Icon("clock"), t.Sizes.IconFontSize,
                                t.Palette.Primary, engine::FontFace::Icons);
    Place(clock, Vector2(0.5f, 1.0f), Vector2(90.0f, 90.0f), Vector2(-120.0f, -below));
    engine::Text& duration = Label(face.transform(), "Duration", "", t.Sizes.HeadingFontSize,
                                   t.Palette.Text, engine::FontFace::Display, true);
    Place(duration, Vector2(0.5f, 1.0f), Vector2(260.0f, 90.0f), Vector2(40.0f, -below));
    sub.raceDurationText = &duration;
    engine::Text& heading = Message(face.transform(), "RewardsHeading", below + 150.0f, t,
                                    t.Sizes.SmallFontSize, t.Palette.TextMuted, 1.4f);
    // This heading never changes while the panel lives, so it is filled in here and no pointer to
    // it is handed to the panel.
    heading.SetText(templates.Text("RACE_REWARDS"));
    // The row is 110 units high to hold the 96-unit chips made by the pool factory. It is only a
    // parent here; the chips are added later.
    sub.notStartedRewardPoolParent =
        &ChipRow(face.transform(), "RewardPool", Vector2(t.Sizes.PopupWidth - 80.0f, 110.0f),
                 Vector2(0.5f, 1.0f), Vector2(0.0f, -below - 210.0f), 24.0f)
             .transform();
    // The handler keeps a reference to the panel. That holds because the panel is a component of
    // the root object above this button, so the two belong to the same tree.
    FaceButton(face.transform(), "JoinButton", templates.Text("RACE_JOIN"), t.Palette.Success, t)
        .onClick.Subscribe([&panel] { panel.StartRaceButton(); });
}

void BuildOnGoing(RaceUi::FakeRacePanel& panel, engine::Image& card, float top,
                  const UiTemplates& templates, const FakeRace::FakeRacePanelSettings* settings) {
    const UiTheme& t = templates.Theme();
    auto& face = Face(card, "OnGoing");
    auto& sub = panel.raceOnGoingPanel;
    sub.root = &face;
    sub.onGoingMessageText = &Message(face.transform(), "Message", top, t, t.Sizes.BodyFontSize,
                                      t.Palette.Text);
    const float timeTop = top + t.Sizes.BodyFontSize * 2.5f;
    engine::Text& clock = Label(face.transform(), "Clock", t.Icon("clock"), t.Sizes.IconFontSize * 0.8f,
                                t.Palette.Primary, engine::FontFace::Icons);
    Place(clock, Vector2(0.5f, 1.0f), Vector2(80.0f, 80.0f), Vector2(-100.0f, -timeTop));
    engine::Text& remaining = Label(face.transform(), "RemainingTime", "", t.Sizes.HeadingFontSize * 0.85f,
                                    t.Palette.Text, engine::FontFace::Display, true);
    Place(remaining, Vector2(0.5f, 1.0f), Vector2(220.0f, 80.0f), Vector2(40.0f, -timeTop));
    sub.remainingRaceTimeText = &remaining;
    // Without settings the face still has its message and timer, but no avatars or placement rows
    // are added. Code that walks those lists must cope with them being empty.
    if (settings == nullptr)
        return;
    // Avatars keep the order of the configured colours, so an index into icons is also an index
    // into participantColors.
    for (const Color& color : settings->participantColors)
        sub.icons.push_back(engine::Sprites::Circle("RaceAvatar", engine::ToDrawColor(color)));
    const float width = t.Sizes.PopupWidth - 2 * t.Sizes.Padding * 0.6f;
    const float rowsTop = timeTop + 110.0f;
    // Row i hangs i times 132 units below the first, so the third row starts 264 lower. Five rows
    // take 646 units; check a larger count against the fixed card height. A count of zero gives no
    // rows.
    for (int i = 0; i < settings->placementRowCount; ++i) {
        RaceUi::PlacementIndicator row;
        const std::string name = "Row" + std::to_string(i);
        engine::Image& back = Shape(face.transform(), name.c_str(), Vector2(width, kRowHeight - 14.0f),
                                    t.Palette.Background, 0.3f);
        Place(back, Vector2(0.5f, 1.0f), Vector2(width, kRowHeight - 14.0f),
              Vector2(0.0f, -rowsTop - static_cast<float>(i) * kRowHeight));
        row.root = &back.gameObject();
        // The player's row: an accent frame under the row's face.
        engine::Image& marker = Shape(back.transform(), "PlayerIndicator", Vector2(width, kRowHeight - 14.0f),
                                      t.Palette.Accent, 0.3f);
        UiFactory::RectOf(marker.gameObject()).Stretch();
        // The inner shape is 10 units smaller both ways and centred, which leaves a 5-unit accent
        // border. As a child of the marker it is hidden along with it, so one switch turns the
        // whole highlight on or off.
        engine::Image& inner = Shape(marker.transform(), "Inner", Vector2(width - 10.0f, kRowHeight - 24.0f),
                                     t.Palette.Surface, 0.3f);
        Place(inner, Vector2(0.5f, 0.5f), Vector2(width - 10.0f, kRowHeight - 24.0f));
        row.playerIndicator = &marker.gameObject();
        // The number is fixed at build time, which makes a row stand for a place and not for a
        // participant. The name, avatar and progress are the parts that get filled in as the
        // standings change.
        engine::Text& place = Words(back.transform(), "Place", std::to_string(i + 1),
                                    t.Sizes.BodyFontSize, t.Palette.TextMuted, true);
        Place(place, Vector2(0.0f, 0.5f), Vector2(56.0f, 70.0f), Vector2(14.0f, 0.0f));
        const float avatar = 78.0f;
        engine::Image& image = UiFactory::CreateImage("Avatar", back.transform(), Vector2(avatar, avatar),
                                                      Color(1, 1, 1, 1));
        image.SetRaycastTarget(false);
        Place(image, Vector2(0.0f, 0.5f), Vector2(avatar, avatar), Vector2(76.0f, 0.0f));
        row.image = &image;
        engine::Text& who = Label(back.transform(), "Name", "", t.Sizes.SmallFontSize, t.Palette.Text,
                                  engine::FontFace::Display, true);
        who.SetAlignment(engine::TextAlignment::Left);
        Place(who, Vector2(0.0f, 1.0f), Vector2(250.0f, 50.0f), Vector2(172.0f, -14.0f));
        row.nameText = &who;
        const float dot = 26.0f;
        // Marks are 34 units apart, so the third starts at 172 + 68 = 240. Five marks end at 334,
        // just before the progress text at 352; a sixth would end at 368 and run into that column.
        for (int m = 0; m < settings->progressMarkCount; ++m) {
            engine::Image& track = Shape(back.transform(), "Mark", Vector2(dot, dot), t.Palette.Track);
            Place(track, Vector2(0.0f, 0.0f), Vector2(dot, dot),
                  Vector2(172.0f + static_cast<float>(m) * (dot + 8.0f), 20.0f));
            // The finished mark lies exactly over its track and starts hidden, so showing it
            // recolours the dot. They are stored from left to right, so entry m of progressImages
            // is the mark for step m + 1.
            engine::Image& done = Shape(track.transform(), "Done", Vector2(dot, dot), t.Palette.Success);
            UiFactory::RectOf(done.gameObject()).Stretch();
            done.gameObject().SetActive(false);
            row.progressImages.emplace_back(&done.gameObject());
        }
        engine::Text& progress = Words(back.transform(), "Progress", "", t.Sizes.SmallFontSize,
                                       t.Palette.TextMuted, true);
        Place(progress, Vector2(0.0f, 0.5f), Vector2(80.0f, 50.0f), Vector2(352.0f, 0.0f));
        row.progressText = &progress;
        // The width fits exactly three placement chips: 3 x 118 plus two gaps of 8 is 370.
        // Changing the chip width or the spacing means changing this figure too.
        row.rewardParent = &ChipRow(back.transform(), "Rewards", Vector2(370.0f, kChipHeight),
                                    Vector2(1.0f, 0.5f), Vector2(-14.0f, 0.0f), 8.0f)
                                .transform();
        // The row holds pointers to objects in the scene, not the objects themselves, so moving it
        // into the list leaves them valid. Its index is the place minus one.
        sub.placementIndicators.push_back(std::move(row));
    }
}

void BuildWon(RaceUi::FakeRacePanel& panel, engine::Image& card, float top, const UiTemplates& templates) {
    const UiTheme& t = templates.Theme();
    auto& face = Face(card, "Won");
    auto& sub = panel.raceWonPanel;
    sub.root = &face;
    engine::Text& star = Label(face.transform(), "Star", t.Icon("star"), t.Sizes.IconFontSize * 3.0f,
                               t.Palette.Coin, engine::FontFace::Icons);
    // The star's box starts 40 units below top and is 260 high, so it ends at 300 and leaves 30
    // units before the message at 330.
    Place(star, Vector2(0.5f, 1.0f), Vector2(300.0f, 260.0f), Vector2(0.0f, -top - 40.0f));
    sub.successMessageText = &Message(face.transform(), "Message", top + 330.0f, t,
                                      t.Sizes.HeadingFontSize, t.Palette.Text, 1.6f);
    // Uses the same row size and spacing as the reward pool on the first face, so the larger pool
    // chips fit here as well.
    sub.successRewardParent =
        &ChipRow(face.transform(), "Rewards", Vector2(t.Sizes.PopupWidth - 80.0f, 110.0f),
                 Vector2(0.5f, 1.0f), Vector2(0.0f, -top - 500.0f), 24.0f)
             .transform();
    FaceButton(face.transform(), "CollectButton", templates.Text("RACE_COLLECT"), t.Palette.Success, t)
        .onClick.Subscribe([&panel] { panel.FinalizeRaceButton(); });
}

void BuildLost(RaceUi::FakeRacePanel& panel, engine::Image& card, float top, const UiTemplates& templates) {
    const UiTheme& t = templates.Theme();
    auto& face = Face(card, "Lost");
    // Only the root is handed over: the icon and the message on this face are fixed, so the panel
    // has nothing to update beyond showing or hiding it.
    panel.raceLostPanel.root = &face;
    engine::Text& flag = Label(face.transform(), "Icon", t.Icon("events"), t.Sizes.IconFontSize * 2.6f,
                               t.Palette.TextMuted, engine::FontFace::Icons);
    Place(flag, Vector2(0.5f, 1.0f), Vector2(300.0f, 240.0f), Vector2(0.0f, -top - 40.0f));
    engine::Text& message = Message(face.transform(), "Message", top + 320.0f, t,
                                    t.Sizes.BodyFontSize * 1.2f, t.Palette.Text, 3.4f);
    message.SetText(templates.Text("RACE_LOST"));
    // The race is over either way: leaving the face clears it for the next race.
    FaceButton(face.transform(), "OkButton", templates.Text("RACE_LOST_OK"), t.Palette.Primary, t)
        .onClick.Subscribe([&panel] { panel.FinalizeRaceButton(); });
}

Sorbel::UiElement& BuildFakeRacePanel(const UiTemplates& templates, GameObject& root) {
    const UiTheme& t = templates.Theme();
    const auto* settings = templates.FakeRacePanelSettings();
    root.AddComponent<engine::CanvasGroup>();
    // The panel component belongs to the root object, and the reference returned at the end points
    // to it. The faces below fill in its fields, so it has to exist before they are built.
    auto& panel = root.AddComponent<RaceUi::FakeRacePanel>();
    const Vector2 size(t.Sizes.PopupWidth, kCardHeight);
    engine::Image& card = UiFactory::CreateRoundedImage("Card", root.transform(), size,
                                                        t.Palette.Surface, 0.06f, true);
    engine::Text& title = Label(card.transform(), "Title", templates.Text("RACE_TITLE"),
                                t.Sizes.HeadingFontSize, t.Palette.Text, engine::FontFace::Display, true);
    Place(title, Vector2(0.5f, 1.0f), Vector2(size.x - 2 * t.Sizes.Padding, t.Sizes.HeadingFontSize * 1.6f),
          Vector2(0.0f, -t.Sizes.Padding));
    // The title box starts one padding down and is 1.6 heading sizes high. Starting the faces at
    // 1.8 leaves a gap of 0.2 heading sizes under it.
    const float top = t.Sizes.Padding + t.Sizes.HeadingFontSize * 1.8f;

    // A parking place for reward chips that are not in use. It sits outside the card and is
    // inactive, so a chip moved under it is not drawn even if its own active flag is still set.
    engine::RectTransform& idle = UiFactory::CreateRect("IdleRewards", root.transform());
    idle.gameObject().SetActive(false);
    panel.utilitySettings.rewardContainerParent = &idle.transform();
    // Both chip factories keep the theme by reference and run whenever the panel needs another
    // chip, long after this function has returned. The templates that own the theme must therefore
    // outlive the panel.
    panel.utilitySettings.poolRewardContainer = [&t](engine::Transform& parent) -> RaceUi::RewardContainer& {
        return BuildChip(parent, t, 96.0f, 230.0f, t.Sizes.BodyFontSize);
    };
    panel.utilitySettings.placementRewardContainer = [&t](engine::Transform& parent) -> RaceUi::RewardContainer& {
        return BuildChip(parent, t, kChipHeight, 118.0f, t.Sizes.SmallFontSize * 0.78f);
    };
    // With no settings the reward list and the message formats keep their defaults, and the panel
    // is still built with its four faces and its buttons.
    if (settings != nullptr) {
        panel.utilitySettings.rewardRepresentationList = Representations(*settings, t);
        panel.raceNotStartedPanel.notStartedMessageFormat = settings->notStartedMessageFormat;
        panel.raceOnGoingPanel.onGoingMessageFormat = settings->onGoingMessageFormat;
        panel.raceWonPanel.successMessageFormat = settings->successMessageFormat;
    }
    BuildNotStarted(panel, card, top, templates);
    BuildOnGoing(panel, card, top, templates, settings);
    BuildWon(panel, card, top, templates);
    BuildLost(panel, card, top, templates);
    // Added after the faces on purpose: they stretch over the whole card, and a later sibling is
    // drawn on top, so the close button stays visible whichever face is showing.
    CloseButton(card, t).onClick.Subscribe([&panel] { panel.CloseButton(); });
    return panel;
}

}  // namespace

// The list is built on the first call and shared afterwards. It uses the same id constant that
// Element compares against; a new template has to be added in both places, or it will be listed
// but not built.
const std::vector<std::string>& Names() {
    static const std::vector<std::string> names{RaceUi::FakeRacePanel::ElementId};
    return names;
}

Sorbel::UiElementBuilder Element(std::shared_ptr<const UiTemplates> templates, const std::string& name) {
    if (name == RaceUi::FakeRacePanel::ElementId) {
        // The shared pointer is captured by value, so the templates live at least as long as this
        // builder or a copy of it. Nothing is built until the builder is called with a root
        // object.
        return [templates](GameObject& root) -> Sorbel::UiElement& {
            return BuildFakeRacePanel(*templates, root);
        };
    }
    // An unknown name gives an empty builder, so the caller must test the result before calling
    // it.
    return {};
}

// Turns an already built card into the race button. The fill and caption are kept as plain
// pointers, so they must live as long as the card, which is simplest when they are its children.
Metagame::WidgetHandle AttachFakeRaceButton(engine::Image& card, engine::Image& fill,
                                            engine::Text& caption) {
    auto& button = card.gameObject().AddComponent<FakeRace::FakeRaceButton>();
    button.timeText = &caption;
    button.percentFillImage = &fill;
    auto& press = card.gameObject().AddComponent<engine::Button>();
    press.SetTargetGraphic(&card);
    // The click goes to the race component on the same object as the button, so the captured
    // reference and the handler share one owner.
    press.onClick.Subscribe([&button] { button.OnButtonCommand(); });
    return Metagame::WidgetHandle(&button);
}

}  // namespace korvel::Plovets::UI::Templates::FakeRaceTemplates
