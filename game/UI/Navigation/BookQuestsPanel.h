// The book-quests tab's panel; it shows no game data yet, so its property carries nothing.
#pragma once

#include "commons/sorbel/Elements/IPanelProperty.h"
#include "commons/sorbel/Elements/UiPanel.h"

namespace korvel::Plovets::UI::Navigation {

class BookQuestsPanelProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    bool UsesOverlay() const override { return false; }
};

class BookQuestsPanel final : public korvel::Commons::Sorbel::UiPanel<BookQuestsPanelProperty> {};

}  // namespace korvel::Plovets::UI::Navigation
