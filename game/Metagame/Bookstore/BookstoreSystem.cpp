// Creation of the bookstore stand-in.
#include "game/Metagame/Bookstore/BookstoreSystem.h"

#include <stdexcept>

namespace korvel::Plovets::Metagame {

std::shared_ptr<BookstoreSystem> BookstoreSystem::Create(
    const std::shared_ptr<korvel::Commons::ISystemParameters>& record) {
    auto parameters = std::dynamic_pointer_cast<BookstoreParameters>(record);
    if (!parameters) {
        throw std::invalid_argument(
            "[BookstoreSystem] The settings record is not a BookstoreParameters");
    }
    return std::make_shared<BookstoreSystem>(std::move(parameters));
}

}  // namespace korvel::Plovets::Metagame
