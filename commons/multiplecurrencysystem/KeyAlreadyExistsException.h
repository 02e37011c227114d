// A currency id given twice in the wallet's settings.
#pragma once

#include <stdexcept>

namespace korvel::Commons::MultipleCurrencySystem {

class KeyAlreadyExistsException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace korvel::Commons::MultipleCurrencySystem
