// The widget scene's construction.
#include "engine/ui/WidgetScene.h"

#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"

namespace engine::testing {

namespace {

// Assembles the widget scene from UiFactory's controls and stores a handle to each one the tests
// reach for. Build goes from the canvas to the backdrop, the panel and the controls in the panel's
// column, then fills the scroll list. A vertical layout group stacks the controls, and the height
// helper attaches the layout element that tells it how tall each should be. Creation order matters
// twice: it sets the order down the column and what is painted over what.
void Height(Component& component, float height, float flexible = -1.0f) {
    LayoutElement& element = component.gameObject().AddComponent<LayoutElement>();
    element.SetPreferredHeight(height);
    element.SetFlexibleHeight(flexible);
}

}  // namespace

void WidgetScene::Build() {
    // The screenshot test compares pixels with a default palette's panel colour, so the panel has
    // to take its colour from one too.
    const UiPalette palette;
    GameObject& root = UiFactory::CreateCanvas("WidgetCanvas", Vector2(1080, 1920), 0.5f);
    canvas = &root;

    Image& backdrop = UiFactory::CreateImage("Backdrop", root.transform(), Vector2::zero(),
                                             Color::FromBytes(38, 50, 72));
    UiFactory::RectOf(backdrop.gameObject()).Stretch();

    Image& panelBox = UiFactory::CreateRoundedImage("Panel", root.transform(), Vector2::zero(),
                                                    palette.panel, 0.05f, true);
    RectTransform& panelRect = UiFactory::RectOf(panelBox.gameObject());
    panelRect.SetAnchors(Vector2(kPanelLeft, kPanelBottom), Vector2(kPanelRight, kPanelTop));
    // With no size delta the panel is exactly the area between its anchors, so it follows the
    // window's size.
    panelRect.SetSizeDelta(Vector2::zero());
    panel = &panelRect;
    panelImage = &panelBox;

    VerticalLayoutGroup& column = panelBox.gameObject().AddComponent<VerticalLayoutGroup>();
    column.SetPadding(LayoutPadding{56, 56, 56, 56});
    column.SetSpacing(30);
    column.SetChildForceExpandHeight(false);

    Text& title = UiFactory::CreateText("Title", panelRect, "<b>Widgets</b>", 64, palette.text);
    Height(title, 80);

    Text& info = UiFactory::CreateText(
        "Info", panelRect, "Score <color=#E8A33DFF><b>1250</b></color> <size=70%>points</size>", 44,
        palette.text);
    Height(info, 60);
    label = &info;

    Button& play =
        UiFactory::CreateButton("PlayButton", panelRect, Vector2(0, 120), "Play", palette);
    Height(play, 120);
    button = &play;
    // The handler keeps a pointer to this scene, which must therefore stay in place while the
    // button can be clicked. The label is reached through its handle: if it is gone, the click
    // still counts and only the text is skipped.
    play.onClick.Subscribe([this] {
        ++clicks;
        if (Text* text = label.Get()) {
            text->SetText("Clicked <b>" + std::to_string(clicks) + "</b>");
        }
    });

    Slider& volume = UiFactory::CreateSlider("VolumeSlider", panelRect, Vector2(0, 64), palette);
    volume.SetValue(0.6f);
    Height(volume, 64);
    slider = &volume;

    Toggle& sound =
        UiFactory::CreateToggle("SoundToggle", panelRect, Vector2(0, 72), "Sound", palette);
    sound.SetIsOn(true);
    Height(sound, 72);
    toggle = &sound;

    ScrollRect& list = UiFactory::CreateScrollView("RowList", panelRect, Vector2::zero(), palette);
    // The list alone gets a flexible height of 1, so it takes the spare room. On a 9:16 screen the
    // panel is 1344 units high; preferred heights of 696, five gaps of 30 and padding of 112 leave
    // 386 over.
    Height(list, 300, 1);
    scroll = &list;
    RectTransform* content = list.content();
    for (int i = 1; i <= kRows; ++i) {
        Image& row = UiFactory::CreateRoundedImage("Row" + std::to_string(i), *content,
                                                   Vector2::zero(), palette.panel, 0.2f);
        // Twelve rows of 96 need at least 1152 units, more than the list can show, so there is
        // something to scroll.
        Height(row, 96);
        Image& badge =
            UiFactory::CreateImage("Badge", row.transform(), Vector2(64, 64),
                                   i % 3 == 0 ? palette.accent : Color::FromBytes(232, 163, 61));
        // Row 1 gets the letter A and row 12 the letter L. The sum stays within the capitals up to
        // row 26.
        badge.SetSprite(Sprites::Tile("Badge", std::string(1, static_cast<char>('A' + i - 1)),
                                      DrawColor{255, 255, 255, 255}, DrawColor{255, 255, 255, 255},
                                      DrawColor{0, 0, 0, 50}));
        RectTransform& badgeRect = UiFactory::RectOf(badge.gameObject());
        badgeRect.SetAnchors(Vector2(0, 0.5f), Vector2(0, 0.5f));
        badgeRect.SetAnchoredPosition(Vector2(56, 0));
        Text& rowText = UiFactory::CreateText("Text", row.transform(), "Row " + std::to_string(i),
                                              36, palette.text, TextAlignment::Left);
        // The badge, 64 wide and centred on 56, ends at 88, so text starting at 112 clears it by
        // 24.
        UiFactory::RectOf(rowText.gameObject()).SetOffsetMin(Vector2(112, 0));
    }
}

}  // namespace engine::testing
