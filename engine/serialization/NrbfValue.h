// One value of a stream as the reader hands it out and the writer takes it: a
// null, a primitive of one of the format's primitive types, a string, or a
// class or array object. Objects are shared, so an object referenced twice in a
// stream is one object here and is written once again.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/serialization/NrbfEnums.h"

namespace engine {

struct NrbfObject;
struct NrbfArray;

// A .NET char: one UTF-16 code unit, carried as its code point.
struct NrbfChar {
    char32_t Value = 0;
    bool operator==(const NrbfChar&) const = default;
};

// A .NET decimal, kept as the text the stream carries.
struct NrbfDecimal {
    std::string Text;
    bool operator==(const NrbfDecimal&) const = default;
};

// A .NET TimeSpan in 100-nanosecond ticks.
struct NrbfTimeSpan {
    std::int64_t Ticks = 0;
    bool operator==(const NrbfTimeSpan&) const = default;
};

// A .NET DateTime in its 64-bit binary form: ticks since 0001-01-01 in bits 0 to
// 61, the kind (0 unspecified, 1 UTC, 2 local) in bits 62 and 63.
struct NrbfDateTime {
    std::int64_t Binary = 0;

    static constexpr std::int64_t TicksMask = 0x3FFFFFFFFFFFFFFFLL;
    static NrbfDateTime FromTicks(std::int64_t ticks, int kind) {
        return {static_cast<std::int64_t>((static_cast<std::uint64_t>(ticks) & TicksMask) |
                                          (static_cast<std::uint64_t>(kind & 3) << 62))};
    }
    std::int64_t Ticks() const { return Binary & TicksMask; }
    int Kind() const { return static_cast<int>(static_cast<std::uint64_t>(Binary) >> 62); }
    bool operator==(const NrbfDateTime&) const = default;
};

// Consecutive null items of an array, kept as one count so that a short stream
// cannot make a huge array of nulls. Only found among array items.
struct NrbfNullRun {
    std::int32_t Count = 0;
    bool operator==(const NrbfNullRun&) const = default;
};

using NrbfValue =
    std::variant<std::monostate, bool, std::uint8_t, std::int8_t, std::int16_t, std::uint16_t,
                 std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float, double, NrbfChar,
                 NrbfDecimal, NrbfTimeSpan, NrbfDateTime, std::string, std::shared_ptr<NrbfObject>,
                 std::shared_ptr<NrbfArray>, NrbfNullRun>;

// The primitive type a value is written as, or nothing for nulls, strings and
// objects.
std::optional<NrbfPrimitiveType> NrbfPrimitiveTypeOf(const NrbfValue& value);

// What a value is, for messages: "Int32", "String", "null", "class X", "array".
std::string NrbfDescribe(const NrbfValue& value);

}  // namespace engine
