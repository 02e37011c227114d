// The narrative dialogs' tables and lines: first character definitions win,
// dialog keys are scene-qualified and unique, lines carry their flags and
// their text from the language table, and a line that cannot be shown, or a
// dialog nobody shows, leaves no caller waiting.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "commons/narrative/NarrativeSystem.h"

namespace {

using namespace korvel::Commons::Narrative;

// Copies each line it is asked to show and reports it finished at once, so no test has to wait for
// a dialog.
class RecordingView final : public INarrativeView {
public:
    std::vector<NarrativeDisplayData> shown;
    int hides = 0;
    void DisplayDialog(const NarrativeDisplayData& dialog, OnDone onDone) override {
        shown.push_back(dialog);
        // The callback may be empty, and calling an empty std::function would throw.
        if (onDone) onDone("CharacterDialogPanel");
    }
    void HideDialog(OnDone onDone) override {
        ++hides;
        if (onDone) onDone("CharacterDialogPanel");
    }
};

NarrativeSceneRecord Scene(std::string name, std::vector<NarrativeCharacterData> characters,
                           std::vector<NarrativeDialogData> dialogs) {
    return {std::move(name), std::move(characters), std::move(dialogs)};
}

// With no text id the default text is shown; with one, the text is looked up in the language
// table. The size of 40 is there so a test can see it arrive at the view.
NarrativeDialogData Line(std::string id, std::string text, std::string character,
                         std::string textId = {}) {
    NarrativeDialogData line;
    line.id = std::move(id);
    line.defaultText = std::move(text);
    line.charId = std::move(character);
    line.textId = std::move(textId);
    line.fontSize = 40;
    return line;
}

// Returns the system before Initialize has run, so each test makes that call itself and can watch
// it fail.
std::shared_ptr<NarrativeSystem> Make(std::vector<NarrativeSceneRecord> scenes) {
    auto parameters = std::make_shared<NarrativeSystemParameters>();
    parameters->narativeScenes = std::move(scenes);
    return NarrativeSystem::Create(parameters);
}

TEST(NarrativeSystemTest, TheFirstSceneDefiningACharacterGivesItsNameAndPortraitEverywhere) {
    // Both scenes define mira differently. Shop's own line must still show the name and portrait
    // from Intro, because that scene comes first.
    auto system = Make({Scene("Intro", {{"mira", "Mira", "face"}}, {Line("hello", "Hi!", "mira")}),
                        Scene("Shop", {{"mira", "Someone else", "star"}},
                              {Line("hello", "Buy!", "mira")})});
    system->Initialize();
    auto view = std::make_shared<RecordingView>();
    system->SetView(view);
    std::vector<std::string> done;
    // A key is the scene's name, a dot and the line's id. The two flags that follow are whether
    // another line comes next and whether the overlay is shown; the two calls pass them the
    // opposite way round to catch a swap.
    system->DisplayDialog("Shop.hello", false, true, [&](const std::string& id) { done.push_back(id); });
    system->DisplayDialog("Intro.hello", true, false, [&](const std::string& id) { done.push_back(id); });
    // Both lines must have arrived before they are read by index.
    ASSERT_EQ(view->shown.size(), 2U);
    // The same dialog id in two scenes: two keys, two lines.
    EXPECT_EQ(view->shown[0].Content(), "Buy!");
    EXPECT_EQ(view->shown[1].Content(), "Hi!");
    for (const auto& line : view->shown) {
        EXPECT_EQ(line.Title(), "Mira");
        EXPECT_EQ(line.Image(), "face");
        EXPECT_EQ(line.FontSize(), 40);
    }
    EXPECT_FALSE(view->shown[0].WillDisplayNext());
    EXPECT_TRUE(view->shown[0].WillDisplayTheOverlay());
    EXPECT_TRUE(view->shown[1].WillDisplayNext());
    EXPECT_FALSE(view->shown[1].WillDisplayTheOverlay());
    // Each of the two calls reports its end once.
    EXPECT_EQ(done.size(), 2U);
}

TEST(NarrativeSystemTest, ALineNamingATextTakesItFromTheLanguageTable) {
    auto system = Make({Scene("Intro", {{"mira", "Mira", "face"}},
                              {Line("hello", "unused", "mira", "HELLO"),
                               Line("lost", "", "mira", "MISSING")})});
    system->Initialize();
    // The source is set after Initialize and still supplies the text. An id it does not know gives
    // nullopt, not an empty text.
    system->SetTextSource([](const std::string& id) -> std::optional<std::string> {
        if (id == "HELLO") return "Hello there!";
        return std::nullopt;
    });
    auto view = std::make_shared<RecordingView>();
    system->SetView(view);
    system->DisplayDialog("Intro.hello", true, true, {});
    ASSERT_EQ(view->shown.size(), 1U);
    // The default text, "unused", is ignored once a line names a text id.
    EXPECT_EQ(view->shown[0].Content(), "Hello there!");
    try {
        // A text missing from the table is an error that names the id; the line is not shown with
        // its empty default.
        system->DisplayDialog("Intro.lost", true, true, {});
        ADD_FAILURE() << "a line without its text was shown";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("MISSING"), std::string::npos);
    }
}

TEST(NarrativeSystemTest, BadKeysAndCharactersAreErrorsNamingThem) {
    // A second hello in the same scene gives the key Intro.hello twice. This is found in
    // Initialize, before any line is displayed.
    auto duplicated = Make({Scene("Intro", {{"mira", "Mira", "face"}},
                                  {Line("hello", "a", "mira"), Line("hello", "b", "mira")})});
    try {
        duplicated->Initialize();
        ADD_FAILURE() << "a dialog key defined twice was accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("Intro.hello"), std::string::npos);
    }
    // The scene defines no characters, yet Initialize accepts it: an unknown character is noticed
    // only when its line is displayed.
    auto system = Make({Scene("Intro", {}, {Line("hello", "a", "nobody")})});
    system->Initialize();
    // The first key does not exist; the second does, but its character is unknown. No view is set
    // here, so both errors come even when there is nothing to show the line on.
    EXPECT_THROW(system->DisplayDialog("Intro.bye", true, true, {}), std::out_of_range);
    EXPECT_THROW(system->DisplayDialog("Intro.hello", true, true, {}), std::out_of_range);
}

TEST(NarrativeSystemTest, WithoutAViewLinesAndHidesFinishAtOnce) {
    auto system = Make({Scene("Intro", {{"mira", "Mira", "face"}}, {Line("hello", "Hi!", "mira")})});
    system->Initialize();
    // Counts the ends of both calls. A caller that waits for its callback would hang if a missing
    // view swallowed it.
    int finished = 0;
    system->DisplayDialog("Intro.hello", true, true, [&](const std::string&) { ++finished; });
    system->HideDialog([&](const std::string&) { ++finished; });
    EXPECT_EQ(finished, 2);
}

}  // namespace
