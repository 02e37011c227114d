// The definition of one currency in the wallet's settings: its id, the balance a new
// player starts with and its icon. While the wallet runs, a definition is bound to its
// balance record in the saved wallet and reads and writes the balance only there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "commons/multiplecurrencysystem/ExtendedCurrencySystemPersistence.h"

namespace korvel::Commons::MultipleCurrencySystem {

class Currency {
public:
    // Matched ignoring case everywhere.
    std::string currencyId;
    std::int32_t startingCurrencyAmount = 0;
    // Name of the icon the UI draws.
    std::string sprite;

    template <class V>
    void Fields(V& v) {
        v("currencyId", currencyId);
        v("startingCurrencyAmount", startingCurrencyAmount);
        v("sprite", sprite);
    }

    const std::string& CurrencyId() const { return currencyId; }
    std::int32_t StartingCurrencyAmount() const { return startingCurrencyAmount; }
    const std::string& Sprite() const { return sprite; }

    // The bound balance record, null while unbound.
    [[nodiscard]] CurrencyPersistence* BoundPersistence() const;
    // The bound balance; throws std::logic_error while unbound.
    [[nodiscard]] std::int32_t CurrencyAmount() const;
    void SetCurrencyAmount(std::int32_t amount);

    // Binds the record at `index` of the saved wallet; throws std::runtime_error when its id
    // is not this currency's (ignoring case).
    void SetPersistence(std::shared_ptr<ExtendedCurrencySystemPersistence> wallet,
                        std::size_t index);
    // Appends a record with the lower-cased id and the starting amount, and binds it.
    void CreateAndSetNewPersistence(std::shared_ptr<ExtendedCurrencySystemPersistence> wallet);
    void Unbind();

private:
    // The record is kept by its place in the list: the list only ever grows at its end.
    std::shared_ptr<ExtendedCurrencySystemPersistence> wallet_;
    std::optional<std::size_t> index_;
};

// How other settings records name a currency: by its id alone, checked against the
// wallet's definitions when the game starts.
struct CurrencyReference {
    std::string currencyId;

    template <class V>
    void Fields(V& v) {
        v("currencyId", currencyId);
    }
};

// The id in lower case (ASCII), as the wallet's lookup keeps it.
[[nodiscard]] std::string LowerCurrencyId(const std::string& id);

}  // namespace korvel::Commons::MultipleCurrencySystem
