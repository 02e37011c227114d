// The book-quests tab's presenter: it opens and closes "BookQuestsPanel", which shows no game
// data yet.
#pragma once

#include <memory>

#include "commons/sorbel/Core/Sorbel.h"
#include "game/UI/Navigation/BookQuestsPanel.h"

namespace korvel::Plovets::UI::Navigation {

class BookQuestsView final {
public:
    explicit BookQuestsView(korvel::Commons::Sorbel::Sorbel& root)
        : root_(root), property_(std::make_shared<BookQuestsPanelProperty>()) {}

    void OpenPanel();
    void ClosePanel();

private:
    korvel::Commons::Sorbel::Sorbel& root_;
    std::shared_ptr<BookQuestsPanelProperty> property_;
};

}  // namespace korvel::Plovets::UI::Navigation
