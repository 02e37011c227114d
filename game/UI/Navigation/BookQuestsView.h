// The book-quests tab's presenter: it opens and closes "BookQuestsPanel", which shows no game
// data yet.
#pragma once

#include "commons/sorbel/Core/Sorbel.h"

namespace korvel::Plovets::UI::Navigation {

class BookQuestsView final {
public:
    explicit BookQuestsView(korvel::Commons::Sorbel::Sorbel& root) : root_(root) {}

    void OpenPanel();
    void ClosePanel();

private:
    korvel::Commons::Sorbel::Sorbel& root_;
};

}  // namespace korvel::Plovets::UI::Navigation
