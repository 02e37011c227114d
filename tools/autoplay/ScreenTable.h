// The automatic player's knowledge of the game's screens, one row per screen: how it is
// recognised (the UI element that is open on top), what a person presses there in the order
// they would look for it, what they press when they take the other way, and whether it
// covers the board. Extending the player to a new screen is one more row here.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace korvel::Plovets::Tools::Autoplay {

struct ScreenRow {
    // The UI element's id; it is the screen when it is the first row whose element is open.
    std::string element;
    // Words looked for in the visible controls' names and labels, in order; the first found is
    // pressed.
    std::vector<std::string> presses;
    // Pressed instead, when found, on the rounds the player takes the other way.
    std::vector<std::string> otherWay;
    // While it is open the board is covered (the level clock must hold).
    bool coversBoard = false;
};

// The screens the player knows, topmost first.
class ScreenTable {
public:
    ScreenTable();

    // The screen on top now: a row's element, "Level" for a level being played with nothing
    // over it, "Bookstore" for the bookstore with no panel, else "(unknown: ELEMENT)" or
    // "(nothing)". Beneath the tutorial's panel: the screen a tutorial dialog lies over.
    [[nodiscard]] std::string Recognise(bool beneathTutorial = false) const;
    [[nodiscard]] const ScreenRow* Row(const std::string& screen) const;
    // Something covers the level's board now.
    [[nodiscard]] bool BoardCovered() const;
    // The screens a tutorial flow's dim may lie over; empty when the flow is not known.
    [[nodiscard]] std::set<std::string> ScreensOfFlow(const std::string& flow) const;

    static constexpr const char* Level = "Level";
    static constexpr const char* Bookstore = "Bookstore";
    static constexpr const char* TutorialDialog = "CharacterDialogPanel";

private:
    std::vector<ScreenRow> rows_;
    std::map<std::string, std::set<std::string>> flows_;
};

}  // namespace korvel::Plovets::Tools::Autoplay
