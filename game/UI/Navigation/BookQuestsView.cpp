// The book-quests tab's panel.
#include "game/UI/Navigation/BookQuestsView.h"

#include "game/UI/Navigation/TabPanels.h"
#include "game/UI/UIElementNames.h"

namespace korvel::Plovets::UI::Navigation {

// Opens and closes the book-quests panel through the shared tab helpers, handing over the same
// property at every opening.
void BookQuestsView::OpenPanel() {
    TabPanels::Open(root_, UIElementNames::BookQuestsPanel, "Book Quests Panel", property_);
}

void BookQuestsView::ClosePanel() {
    TabPanels::Close(root_, UIElementNames::BookQuestsPanel, "Book Quests Panel");
}

}  // namespace korvel::Plovets::UI::Navigation
