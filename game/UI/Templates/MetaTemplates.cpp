// The object selection panel's builder. Sizes are in the canvas's reference units (1080 x 1920):
// a card along the bottom leaves the bookstore and the item being placed in view above it.
#include "game/UI/Elements/Ftue/FtueTargetMark.h"
#include "game/UI/Templates/MetaTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/UI/Elements/ObjectSelection/ObjectContainerUI.h"
#include "game/UI/Elements/ObjectSelection/ObjectSelectionPanel.h"
#include "game/UI/Templates/TemplateParts.h"
#include "game/UI/Templates/UiTemplates.h"

namespace korvel::Plovets::UI::Templates::MetaTemplates {

namespace Sorbel = korvel::Commons::Sorbel;
using Elements::ObjectSelection::ObjectContainerUI;
using Elements::ObjectSelection::ObjectSelectionPanel;
using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::Vector2;
using TemplateParts::Shape;
using TemplateParts::Words;

namespace {

constexpr const char* kObjectSelectionPanel = "ObjectSelectionPanel";
// The tile size also sets the height of the content strip and the step between tiles, so changing
// it moves the whole panel's layout.
const Vector2 kTileSize(250.0f, 300.0f);
// The space between two cards. The ring reaches 10 beyond its card on each side, so a ring still
// has 26 to the next card.
constexpr float kTileGap = 36.0f;

engine::RectTransform& At(GameObject& part, Vector2 anchor, Vector2 size,
                          Vector2 offset = Vector2::zero()) {
    // Returns the placed rectangle so that callers can go on to set its pivot in the same
    // statement.
    return UiTemplates::PlaceAt(part, anchor, size, offset);
}

// One option tile: the ring of the selected one behind a light card, the picture above the name
// and the video badge on the corner.
ObjectContainerUI& BuildTile(const UiTemplates& templates, engine::RectTransform& parent) {
    // Creation order is drawing order: the ring comes first and lies under the card, so only its
    // rim shows. The panel calls this through tileTemplate, so the name stays empty and the
    // picture's place unfilled until the tile is given an object.
    const UiTheme& t = templates.Theme();
    engine::RectTransform& root = UiFactory::CreateRect("OptionTile", parent);
    At(root.gameObject(), Vector2(0.5f, 0.5f), kTileSize).SetPivot(Vector2(0.5f, 0.5f));
    auto& tile = root.gameObject().AddComponent<ObjectContainerUI>();

    // 270 x 320 against the card's 250 x 300, both centred, which leaves a rim of 10 all round.
    const Vector2 ringSize(kTileSize.x + 20.0f, kTileSize.y + 20.0f);
    engine::Image& ring = Shape(root, "SelectedIndicator", ringSize, t.Palette.Accent, 0.16f);
    At(ring.gameObject(), Vector2(0.5f, 0.5f), ringSize).SetPivot(Vector2(0.5f, 0.5f));
    tile.selectedIndicator = ring.gameObject();

    engine::Image& card = UiFactory::CreateRoundedImage("SelectButton", root, kTileSize,
                                                        t.Palette.Background, 0.14f, true);
    At(card.gameObject(), Vector2(0.5f, 0.5f), kTileSize).SetPivot(Vector2(0.5f, 0.5f));
    auto& button = card.gameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&card);
    // The whole card is the button, and it sits below the tile's own object, which is why the tile
    // can be captured by reference.
    button.onClick.Subscribe([&tile] { tile.SelectObject(); });
    tile.selectButton = &button;
    // Each tile is marked with the same target id, so the id stands for an option in general and
    // not for one particular tile.
    Elements::Ftue::MarkFtueTarget(card.gameObject(), Elements::Ftue::FtueTargetIds::SelectionOption, Elements::Ftue::FtueTargetIds::SelectionGroup, &button,
                                  true);

    const Vector2 pictureSize(190.0f, 170.0f);
    // Only an empty rectangle is made, with no graphic on it; the tile keeps it as the place for
    // the object's picture. It ends 28 + 170 = 198 below the card's top, and the name starts at
    // 300 - 22 - 70 = 208, so 10 is left between them.
    engine::RectTransform& picture = UiFactory::CreateRect("ObjectImage", card.transform());
    At(picture.gameObject(), Vector2(0.5f, 1.0f), pictureSize, Vector2(0.0f, -28.0f));
    tile.objectImage = &picture;

    engine::Text& name = Words(card.transform(), "Name", "", t.Sizes.SmallFontSize, t.Palette.Text,
                               true);
    At(name.gameObject(), Vector2(0.5f, 0.0f), Vector2(kTileSize.x - 20.0f, 70.0f),
       Vector2(0.0f, 22.0f));
    tile.nameText = &name;

    const float badge = 72.0f;
    engine::Image& video = Shape(card.transform(), "WatchRVBadge", Vector2(badge, badge),
                                 t.Palette.Accent, 0.5f, true);
    // The positive offsets push the badge outwards, 16 past the card's top and right edges. With a
    // tile gap of 36 it still ends 20 short of the next card.
    At(video.gameObject(), Vector2(1.0f, 1.0f), Vector2(badge, badge), Vector2(16.0f, 16.0f));
    Words(video.transform(), "Icon", t.Icon("video"), t.Sizes.IconFontSize * 0.6f,
          t.Palette.TextOnPrimary, false, engine::FontFace::Icons);
    video.gameObject().SetActive(false);
    tile.watchRVButton = video.gameObject();
    // The ring and the video badge both start hidden, so a new tile looks unselected and free
    // until the handles are used to show them.
    ring.gameObject().SetActive(false);
    return tile;
}

// All action buttons get the same size and the same place at the bottom of the card, so no more
// than one of them should be active at a time.
engine::Button& ActionButton(engine::Transform& card, const char* name, std::string text,
                             Color fill, Color ink, const UiTheme& t) {
    return TemplateParts::PillButton(card, name, std::move(text), Vector2(0.5f, 0.0f),
                                     Vector2(t.Sizes.ButtonWidth + 80.0f, t.Sizes.ButtonHeight),
                                     Vector2(0.0f, t.Sizes.Padding), fill, ink, t);
}

Sorbel::UiElement& BuildObjectSelectionPanel(std::shared_ptr<const UiTemplates> templates,
                                             GameObject& root) {
    const UiTemplates& c = *templates;
    const UiTheme& t = c.Theme();
    root.AddComponent<engine::CanvasGroup>();
    UiFactory::RectOf(root).Stretch();
    auto& panel = root.AddComponent<ObjectSelectionPanel>();

    // The card is the 1080-wide canvas less 0.6 of a padding on each side; a padding of 40 gives
    // 1032. The same 0.6 is used below as the distance from the bottom of the screen.
    const Vector2 cardSize(1080.0f - 2.0f * t.Sizes.Padding * 0.6f, 700.0f);
    engine::Image& card = UiFactory::CreateRoundedImage("Card", root.transform(), cardSize,
                                                        t.Palette.Surface, 0.08f, true);
    At(card.gameObject(), Vector2(0.5f, 0.0f), cardSize, Vector2(0.0f, t.Sizes.Padding * 0.6f));

    engine::Text& title = Words(card.transform(), "Title", c.Text("OBJECT_SELECTION_TITLE"),
                                t.Sizes.HeadingFontSize * 0.8f, t.Palette.Text, true);
    At(title.gameObject(), Vector2(0.5f, 1.0f), Vector2(cardSize.x - 300.0f, 100.0f),
       Vector2(0.0f, -36.0f));

    engine::Button& close = TemplateParts::CloseButton(card, t);
    close.onClick.Subscribe([&panel] { panel.CloseCommand(); });
    panel.closeButton = close.gameObject();

    engine::RectTransform& content = UiFactory::CreateRect("Content", card.transform());
    // The strip's centre is 30 above the card's middle, at 380 from the bottom, so the tiles reach
    // from 230 to 530. The title's box starts at 564, and the space below 230 is left for the
    // action button.
    At(content.gameObject(), Vector2(0.5f, 0.5f), Vector2(cardSize.x, kTileSize.y),
       Vector2(0.0f, 30.0f))
        .SetPivot(Vector2(0.5f, 0.5f));
    panel.contentParent = &content;
    // Measured from one tile's centre to the next: 250 + 36 = 286. Three tiles span 822, while
    // four would span 1108 and be wider than the card.
    panel.tileSpacing = kTileSize.x + kTileGap;
    // The tiles are made after this function has returned, so the lambda holds its own share of
    // the templates and not the local references to them.
    panel.tileTemplate = [templates](engine::RectTransform& parent) -> ObjectContainerUI& {
        return BuildTile(*templates, parent);
    };

    engine::Button& place = ActionButton(card.transform(), "PlaceButton", c.Text("BUTTON_PLACE"),
                                         t.Palette.Primary, t.Palette.TextOnPrimary, t);
    place.onClick.Subscribe([&panel] { panel.PlaceObjectCommand(); });
    panel.placeButton = place.gameObject();
    Elements::Ftue::MarkFtueTarget(place.gameObject(), Elements::Ftue::FtueTargetIds::SelectionPlace, Elements::Ftue::FtueTargetIds::SelectionGroup, &place);
    engine::Button& commit = ActionButton(card.transform(), "CommitEditButton",
                                          c.Text("BUTTON_SAVE"), t.Palette.Primary,
                                          t.Palette.TextOnPrimary, t);
    commit.onClick.Subscribe([&panel] { panel.CommitEditCommand(); });
    panel.commitEditButton = commit.gameObject();
    engine::Button& video = ActionButton(card.transform(), "WatchRvButton",
                                         c.Text("BUTTON_WATCH_VIDEO"), t.Palette.Accent,
                                         t.Palette.Text, t);
    // The video button and the skip-token button below run the same command with no argument, so
    // the panel has to work out for itself which way of paying applies.
    video.onClick.Subscribe([&panel] { panel.PurchaseCommand(); });
    panel.watchRv = video.gameObject();
    engine::Button& skip = ActionButton(card.transform(), "SkipItButton",
                                        c.Text("BUTTON_USE_SKIP_TOKEN"), t.Palette.Accent,
                                        t.Palette.Text, t);
    skip.onClick.Subscribe([&panel] { panel.PurchaseCommand(); });
    panel.skipIt = skip.gameObject();
    // The place button stays as the one visible action. The other three lie exactly on top of it
    // and would cover it if they started active.
    for (auto* hidden : {&commit, &video, &skip})
        hidden->gameObject().SetActive(false);
    return panel;
}

}  // namespace

// Must stay in step with Element below; both use the one constant, so the name cannot differ
// between them.
const std::vector<std::string>& Names() {
    static const std::vector<std::string> names{kObjectSelectionPanel};
    return names;
}

// The name is compared by content, since one side is a std::string. The returned function shares
// ownership of the templates and builds the panel only when it is called with a root object.
Sorbel::UiElementBuilder Element(std::shared_ptr<const UiTemplates> templates,
                                 const std::string& name) {
    if (name == kObjectSelectionPanel) {
        return [templates](GameObject& root) -> Sorbel::UiElement& {
            return BuildObjectSelectionPanel(templates, root);
        };
    }
    return {};
}

}  // namespace korvel::Plovets::UI::Templates::MetaTemplates
