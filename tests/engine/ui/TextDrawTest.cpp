// A label is drawn every frame from what it holds now: whatever changed since the last
// frame (its text, size, weight, face, colour or the fading of its group) shows in the
// next one, exactly as a label that held it from the start would draw it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiFixture.h"

namespace engine::testing {
namespace {

class TextDrawTest : public UiFixture {
protected:
    // The runs drawn for the item named `name` in the last frame.
    std::vector<TextRun> RunsOf(const std::string& name) const {
        const auto items = platform_.lastFrame().FindByName(name);
        if (items.size() != 1) {
            ADD_FAILURE() << name << " drawn " << items.size() << " times";
            return {};
        }
        return items.front()->runs;
    }
};

struct Change {
    const char* what;
    std::function<void(Text&, CanvasGroup&)> apply;
};

TEST_F(TextDrawTest, AChangeSinceTheLastFrameShowsInTheNextAsAFreshLabelDrawsIt) {
    const std::vector<Change> changes = {
        {"text", [](Text& t, CanvasGroup&) { t.SetText("<b>Gone</b> <color=#00FF00FF>now</color>"); }},
        {"size", [](Text& t, CanvasGroup&) { t.SetFontSize(20.0f); }},
        {"bold", [](Text& t, CanvasGroup&) { t.SetBold(true); }},
        {"face", [](Text& t, CanvasGroup&) { t.SetFace(FontFace::Display); }},
        {"colour", [](Text& t, CanvasGroup&) { t.SetColor(Color::red()); }},
        {"fade", [](Text&, CanvasGroup& g) { g.SetAlpha(0.5f); }},
    };
    const std::string start = "Hello <color=#FF0000FF>red</color> <size=50%>small</size>";
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        GameObject& canvas = UiFactory::CreateCanvas("Canvas", Vector2(360, 640));
        CanvasGroup& group = canvas.AddComponent<CanvasGroup>();
        Text& label = UiFactory::CreateText("Label", canvas.transform(), start, 30.0f, Color::white());
        Text& fresh = UiFactory::CreateText("Fresh", canvas.transform(), start, 30.0f, Color::white());
        Step();
        ASSERT_EQ(RunsOf("Label"), RunsOf("Fresh"));
        const std::vector<TextRun> before = RunsOf("Label");

        change.apply(label, group);
        change.apply(fresh, group);
        Step();
        EXPECT_NE(RunsOf("Label"), before);
        EXPECT_EQ(RunsOf("Label"), RunsOf("Fresh"));
        // And unchanged it draws the same again.
        Step();
        EXPECT_EQ(RunsOf("Label"), RunsOf("Fresh"));
        Object::Destroy(canvas);
        Step();
    }
}

}  // namespace
}  // namespace engine::testing
