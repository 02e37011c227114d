// SHA-256 and Base64 through OpenSSL.
#include "commons/utilities/Security/KVCipher.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <stdexcept>

namespace korvel::Commons::Security::Crypto {

// Hashes text with SHA-256 and returns the digest as Base64 text. The keyed form appends the key
// to the data and uses the plain form, and the authenticity token applies it to a timestamp. Xor
// stands apart from the hashing.
KVCipher& KVCipher::Instance() {
    static KVCipher instance;  // created once, thread-safe by the language
    return instance;
}

std::string KVCipher::DigestSha256(std::string_view data) const {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest);
    // Base64 writes 4 characters for every started group of 3 bytes, and EVP_EncodeBlock adds a
    // NUL: 32 bytes need 4 * 11 + 1 = 45.
    unsigned char encoded[4 * ((SHA256_DIGEST_LENGTH + 2) / 3) + 1];
    const int length = EVP_EncodeBlock(encoded, digest, SHA256_DIGEST_LENGTH);
    // The returned length, 44 here, leaves out the NUL.
    return std::string(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(length));
}

std::string KVCipher::DigestSha256(std::string_view data, std::string_view key) const {
    std::string joined(data);
    joined.append(key);
    return DigestSha256(joined);
}

std::string KVCipher::GenerateAuthenticityCheck(std::string_view version, std::string_view key,
                                                const engine::IDeviceClock& clock) const {
    // The clock is read once, so the readable time and the hashed time are the same text.
    const std::string t = std::to_string(clock.UtcNow().UnixMilliseconds());
    return t + EncSep + std::string(version) + EncSep + DigestSha256(t, key);
}

std::vector<std::uint8_t> KVCipher::Xor(const std::vector<std::uint8_t>& data,
                                        const std::vector<std::uint8_t>& key) {
    // The loop below indexes key by data's size, so a shorter key would be read past its end.
    if (data.size() != key.size()) {
        throw std::invalid_argument("Data and key length are not equal.");
    }
    std::vector<std::uint8_t> result(data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
        result[i] = static_cast<std::uint8_t>(data[i] ^ key[i]);
    }
    return result;
}

}  // namespace korvel::Commons::Security::Crypto
