// Random ids.
#include "engine/core/Guid.h"

#include <cstdio>
#include <random>

namespace engine {

// Fills 128 bits from a per-thread generator, so threads need no lock, then fixes the version and
// variant bits; ToString prints the two halves as five hex groups.
Guid Guid::NewGuid() {
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    Guid id;
    do {
        id.high = generator();
        id.low = generator();
        // Version 4 in the third group, variant 10xx in the fourth.
        id.high = (id.high & ~0xF000ull) | 0x4000ull;
        // Clears the top two bits, then sets them to 10: a leading hex digit F becomes B.
        id.low = (id.low & ~(0xC000ull << 48)) | (0x8000ull << 48);
    } while (id.IsEmpty());
    return id;
}

std::string Guid::ToString() const {
    // 36 characters plus the terminating null.
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx",
                  static_cast<unsigned>(high >> 32), static_cast<unsigned>((high >> 16) & 0xFFFF),
                  static_cast<unsigned>(high & 0xFFFF), static_cast<unsigned>(low >> 48),
                  static_cast<unsigned long long>(low & 0xFFFF'FFFF'FFFFull));
    return text;
}

}  // namespace engine
