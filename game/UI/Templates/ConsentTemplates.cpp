// The consent dialog's layout. Its section rows are sized for the fixed
// section titles of the consent flow, so a long title gets the lines it
// needs rather than running over the next row.
#include "game/UI/Templates/ConsentTemplates.h"

#include <algorithm>
#include <cmath>

#include "commons/gdpr/SimpleGDPRConsentAdapter.h"
#include "engine/ui/CanvasGroup.h"
#include "game/UI/Elements/Consent/ConsentDialogPanel.h"
#include "engine/ui/UiFactory.h"
#include "game/UI/Templates/TemplateParts.h"
#include "game/UI/Templates/UiTemplates.h"

namespace korvel::Plovets::UI::Templates {

namespace Sorbel = korvel::Commons::Sorbel;
using Adapter = korvel::Commons::Gdpr::SimpleGDPRConsentAdapter;
using engine::GameObject;
using engine::UiFactory;
using engine::Vector2;
using namespace TemplateParts;

namespace {

// The lines of room kept for the links, not a count taken from their text. The card's height is
// fixed from it before the links are known, so a longer list needs a higher number here.
constexpr int PolicyLinkCount = 7;

// The lines a text takes in a box of that width, for the display face
// (about half an em a character), at least one.
float LinesFor(const std::string& text, float fontSize, float width) {
    // At font size 30 and width 600 a character takes 15, which gives 40 to a line. The floor of
    // one keeps the division below valid when the width is smaller than a single character.
    const float perLine = std::max(1.0f, std::floor(width / (fontSize * 0.5f)));
    // With 40 characters to a line, a title of 41 takes 2 lines. size() counts bytes, so a letter
    // stored in several bytes counts more than once and can only make the row taller.
    return std::max(1.0f, std::ceil(static_cast<float>(text.size()) / perLine));
}

}  // namespace

Sorbel::UiElementBuilder ConsentTemplates::Element(
    const std::shared_ptr<const UiTemplates>& templates, const std::string& name) {
    if (name != ConsentDialog) {
        return {};
    }
    // The parameter is a reference to the caller's pointer, so the builder keeps its own copy; it
    // may run long after Element has returned.
    return [self = templates](GameObject& root) -> Sorbel::UiElement& {
        using Elements::Consent::ConsentDialogPanel;
        const UiTheme& t = self->Theme();
        root.AddComponent<engine::CanvasGroup>();
        // The panel is added before the layout because the rows, the links and the button are
        // handed to it as they are made.
        auto& panel = root.AddComponent<ConsentDialogPanel>();

        const float width = t.Sizes.PopupWidth;
        const float inner = width - 2 * t.Sizes.Padding;
        const float gap = t.Sizes.Padding * 0.5f;
        const float titleHeight = t.Sizes.HeadingFontSize * 1.5f;
        const float introSize = t.Sizes.SmallFontSize;
        const float introHeight = introSize * 1.35f * 2;
        const float sectionSize = t.Sizes.SmallFontSize * 1.05f;
        const float lineHeight = sectionSize * 1.3f;
        const Vector2 track(t.Sizes.ButtonHeight * 0.85f, t.Sizes.ButtonHeight * 0.52f);
        // What a section title has left beside its switch. LinesFor wraps the titles to this
        // width, so a wider track can add lines and make the card taller.
        const float sectionWidth = inner - track.x - gap;
        const float linkSize = t.Sizes.SmallFontSize * 0.78f;
        const float linksHeight = linkSize * 1.4f * PolicyLinkCount;
        const float linksTitleHeight = t.Sizes.SmallFontSize * 1.4f;
        const Vector2 buttonSize(inner, t.Sizes.ButtonHeight);

        const char* titles[] = {Adapter::ADS_TITLE, Adapter::ANALYTICS_TITLE, Adapter::AGE_TITLE};
        float rowHeights[3];
        float sections = 0.0f;
        for (int i = 0; i < 3; ++i) {
            // A row is as tall as its title or its switch, whichever is more, plus a gap. With a
            // line height of 41, a track height of 52 and a gap of 20, a one-line title gives 52 +
            // 20 = 72 and a two-line title 82 + 20 = 102.
            rowHeights[i] =
                std::max(LinesFor(titles[i], sectionSize, sectionWidth) * lineHeight, track.y) + gap;
            sections += rowHeights[i] + gap;
        }
        // The card's size is needed before its parts exist, so this sum repeats the steps that the
        // cursor takes below. A part added or resized there must be changed here too, or the links
        // would run into the button.
        const float height = t.Sizes.Padding + titleHeight + introHeight + gap + sections +
                             linksTitleHeight + linksHeight + gap + buttonSize.y +
                             t.Sizes.Padding;
        engine::Image& card = UiFactory::CreateRoundedImage("Card", root.transform(),
                                                            Vector2(width, height),
                                                            t.Palette.Surface, 0.06f, true);
        // The distance already used from the card's top edge. It grows downwards, while offsets
        // count upwards, hence the minus sign at each use.
        float top = t.Sizes.Padding;
        engine::Text& title = Label(card.transform(), "Title", self->Text("CONSENT_TITLE"),
                                    t.Sizes.HeadingFontSize, t.Palette.Text,
                                    engine::FontFace::Display, true);
        Place(title, Vector2(0.5f, 1.0f), Vector2(inner, titleHeight), Vector2(0.0f, -top));
        top += titleHeight;
        engine::Text& intro = Label(card.transform(), "Intro", self->Text("CONSENT_INTRO"),
                                    introSize, t.Palette.TextMuted, engine::FontFace::Display);
        Place(intro, Vector2(0.5f, 1.0f), Vector2(inner, introHeight), Vector2(0.0f, -top));
        top += introHeight + gap;

        for (int i = 0; i < 3; ++i) {
            engine::RectTransform& line = UiFactory::CreateRect("Section", card.transform());
            Place(line, Vector2(0.5f, 1.0f), Vector2(inner, rowHeights[i]), Vector2(0.0f, -top));
            engine::Image& band = UiFactory::CreateRoundedImage(
                "Band", line, Vector2(inner, rowHeights[i]), t.Palette.Background, 0.18f);
            // The band is decoration, so it must not take pointer hits meant for the switch.
            band.SetRaycastTarget(false);
            Place(band, Vector2(0.5f, 0.5f), Vector2(inner, rowHeights[i]));
            engine::Text& text = Label(line, "Title", titles[i], sectionSize, t.Palette.Text,
                                       engine::FontFace::Display);
            text.SetAlignment(engine::TextAlignment::Left);
            Place(text, Vector2(0.0f, 0.5f), Vector2(sectionWidth - gap, rowHeights[i] - gap),
                  Vector2(gap, 0.0f));
            // The holder is wider than the track by one gap, which leaves room to set the switch
            // in from the row's right edge.
            engine::RectTransform& switchLine = UiFactory::CreateRect("SwitchLine", line);
            Place(switchLine, Vector2(1.0f, 0.5f), Vector2(track.x + gap, rowHeights[i]));
            engine::Toggle& toggle = Switch(switchLine, track, t);
            // Sets the offset outright, replacing the position that Switch gave it.
            UiFactory::RectOf(toggle.gameObject()).SetAnchoredPosition(Vector2(-gap, 0.0f));
            // Rows are added in the order of titles: ads, analytics, age. The panel gets plain
            // pointers to parts that belong to the object tree under the card.
            panel.rows.push_back({&text, &toggle});
            top += rowHeights[i] + gap;
        }

        engine::Text& linksTitle = Label(card.transform(), "PoliciesTitle",
                                         self->Text("CONSENT_POLICIES"), t.Sizes.SmallFontSize,
                                         t.Palette.Text, engine::FontFace::Display, true);
        linksTitle.SetAlignment(engine::TextAlignment::Left);
        Place(linksTitle, Vector2(0.5f, 1.0f), Vector2(inner, linksTitleHeight),
              Vector2(0.0f, -top));
        top += linksTitleHeight;
        // Left empty here; the text goes in through panel.links.
        engine::Text& links = Label(card.transform(), "Policies", "", linkSize, t.Palette.Primary,
                                    engine::FontFace::Display);
        links.SetAlignment(engine::TextAlignment::TopLeft);
        Place(links, Vector2(0.5f, 1.0f), Vector2(inner, linksHeight), Vector2(0.0f, -top));
        panel.links = &links;

        engine::Image& buttonImage = UiFactory::CreateRoundedImage(
            "ContinueButton", card.transform(), buttonSize, t.Palette.Primary, 0.5f);
        // The button hangs from the card's bottom edge rather than from the cursor. It ends up one
        // gap below the links because the height above counts that gap.
        Place(buttonImage, Vector2(0.5f, 0.0f), buttonSize, Vector2(0.0f, t.Sizes.Padding));
        Label(buttonImage.transform(), "Label", self->Text("CONSENT_CONTINUE"),
              t.Sizes.ButtonFontSize, t.Palette.TextOnPrimary, engine::FontFace::Display, true);
        auto& button = buttonImage.gameObject().AddComponent<engine::Button>();
        button.SetTargetGraphic(&buttonImage);
        button.onClick.Subscribe([&panel] { panel.CloseCommand(); });
        // The panel gets the button, its image and both colours, so it can switch the button
        // between its two looks without knowing the theme.
        panel.closeButton = &button;
        panel.closeImage = &buttonImage;
        panel.closeOn = t.Palette.Primary;
        panel.closeOff = t.Palette.Track;
        return panel;
    };
}

}  // namespace korvel::Plovets::UI::Templates
