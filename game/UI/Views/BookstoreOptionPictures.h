// The tile pictures of the bookstore's item options, drawn from the
// bookstore's layout: the item's parts seen from the front in the option's
// colours and sizes, scaled to fit a unit square and centred in it.
#pragma once

#include <string>

#include "game/Metagame/Blueprint/BookstoreLayout.h"
#include "game/UI/Elements/ObjectSelection/ObjectOptionPicture.h"

namespace korvel::Plovets::UI::Views {

class BookstoreOptionPictures {
public:
    BookstoreOptionPictures() = delete;

    // Empty when the layout has no such item or option.
    [[nodiscard]] static Elements::ObjectSelection::ObjectOptionPicture Of(
        const Metagame::Blueprint::BookstoreLayout& layout, const std::string& itemId,
        const std::string& optionName);
};

}  // namespace korvel::Plovets::UI::Views
