// Digest and XOR helpers: Base64 SHA-256 of text, a timestamped
// authenticity token, and byte-wise XOR. No key is kept here; callers bring
// theirs from a setting.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/IDeviceClock.h"

namespace korvel::Commons::Security::Crypto {

class KVCipher {
public:
    static constexpr const char* EncSep = "%";

    static KVCipher& Instance();
    KVCipher(const KVCipher&) = delete;
    KVCipher& operator=(const KVCipher&) = delete;

    // Base64 of the SHA-256 digest of the UTF-8 bytes of data (then key).
    std::string DigestSha256(std::string_view data) const;
    std::string DigestSha256(std::string_view data, std::string_view key) const;
    // t%version%digest, with t the whole milliseconds since 1970 UTC and
    // digest the DigestSha256 of t's decimal text followed by key.
    std::string GenerateAuthenticityCheck(std::string_view version, std::string_view key,
                                          const engine::IDeviceClock& clock) const;
    // Both lengths must be equal.
    static std::vector<std::uint8_t> Xor(const std::vector<std::uint8_t>& data,
                                         const std::vector<std::uint8_t>& key);

private:
    KVCipher() = default;
};

}  // namespace korvel::Commons::Security::Crypto
