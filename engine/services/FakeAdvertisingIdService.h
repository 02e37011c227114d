// An advertising id that tests set by hand; nothing means the device cannot tell it.
#pragma once

#include "engine/services/IAdvertisingIdService.h"

namespace engine {

class FakeAdvertisingIdService final : public IAdvertisingIdService {
public:
    explicit FakeAdvertisingIdService(std::optional<std::string> id = {}) : id(std::move(id)) {}
    [[nodiscard]] std::optional<std::string> AdvertisingId() const override {
        ++reads;
        return id;
    }

    std::optional<std::string> id;
    mutable int reads = 0;
};

}  // namespace engine
