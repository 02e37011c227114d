// Settings record of the bookstore. So far only the level from which the
// game starts in the bookstore scene instead of a level.
#pragma once

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Plovets::Metagame {

class BookstoreParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName = "korvel.Plovets.Metagame.BookstoreParameters";

    int BookstoreStartupLevelIndex = 0;

    template <class V>
    void Fields(V& v) {
        v("BookstoreStartupLevelIndex", BookstoreStartupLevelIndex);
    }
};

}  // namespace korvel::Plovets::Metagame
