// Stand-in for the bookstore: so far it only knows the level from which the
// game starts in the bookstore scene instead of a level.
#pragma once

#include <memory>

#include "commons/SystemParameters/ISystemParameters.h"
#include "game/Metagame/Bookstore/BookstoreParameters.h"

namespace korvel::Plovets::Metagame {

class BookstoreSystem final {
public:
    // A record of another type throws std::invalid_argument: without it the
    // game could not decide where to start.
    static std::shared_ptr<BookstoreSystem> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& record);
    explicit BookstoreSystem(std::shared_ptr<BookstoreParameters> parameters)
        : parameters_(std::move(parameters)) {}
    BookstoreSystem(const BookstoreSystem&) = delete;
    BookstoreSystem& operator=(const BookstoreSystem&) = delete;

    // The zero-based level index from which the game starts in the bookstore.
    int BookstoreStartupLevel() const { return parameters_->BookstoreStartupLevelIndex; }
    void SceneOpened() {}

private:
    std::shared_ptr<BookstoreParameters> parameters_;
};

}  // namespace korvel::Plovets::Metagame
