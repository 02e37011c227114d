// Classification of stream values for the writer and for error messages.
#include "engine/serialization/NrbfValue.h"

#include <type_traits>

#include "engine/serialization/NrbfArray.h"
#include "engine/serialization/NrbfObject.h"

namespace engine {

namespace {

// Sorts stream values by the variant alternative they hold. A compile-time mapping from C++ type
// to primitive type is applied to the held alternative through std::visit, and the message text
// builds on that result before it tests the alternatives that are not primitives. Nothing is
// converted: the exact type decides, so an int32 holding 5 is Int32 and not Byte.
template <class T>
constexpr std::optional<NrbfPrimitiveType> PrimitiveOf() {
    if constexpr (std::is_same_v<T, bool>)
        return NrbfPrimitiveType::Boolean;
    if constexpr (std::is_same_v<T, std::uint8_t>)
        return NrbfPrimitiveType::Byte;
    if constexpr (std::is_same_v<T, std::int8_t>)
        return NrbfPrimitiveType::SByte;
    if constexpr (std::is_same_v<T, std::int16_t>)
        return NrbfPrimitiveType::Int16;
    if constexpr (std::is_same_v<T, std::uint16_t>)
        return NrbfPrimitiveType::UInt16;
    if constexpr (std::is_same_v<T, std::int32_t>)
        return NrbfPrimitiveType::Int32;
    if constexpr (std::is_same_v<T, std::uint32_t>)
        return NrbfPrimitiveType::UInt32;
    if constexpr (std::is_same_v<T, std::int64_t>)
        return NrbfPrimitiveType::Int64;
    if constexpr (std::is_same_v<T, std::uint64_t>)
        return NrbfPrimitiveType::UInt64;
    if constexpr (std::is_same_v<T, float>)
        return NrbfPrimitiveType::Single;
    if constexpr (std::is_same_v<T, double>)
        return NrbfPrimitiveType::Double;
    if constexpr (std::is_same_v<T, NrbfChar>)
        return NrbfPrimitiveType::Char;
    if constexpr (std::is_same_v<T, NrbfDecimal>)
        return NrbfPrimitiveType::Decimal;
    if constexpr (std::is_same_v<T, NrbfTimeSpan>)
        return NrbfPrimitiveType::TimeSpan;
    if constexpr (std::is_same_v<T, NrbfDateTime>)
        return NrbfPrimitiveType::DateTime;
    // Reached for null, null runs, strings, objects and arrays; callers read the empty result as
    // "not a primitive".
    return std::nullopt;
}

}  // namespace

std::optional<NrbfPrimitiveType> NrbfPrimitiveTypeOf(const NrbfValue& value) {
    // decay_t strips the const and reference from v, without which no is_same_v test would match.
    return std::visit([](const auto& v) { return PrimitiveOf<std::decay_t<decltype(v)>>(); },
                      value);
}

std::string NrbfDescribe(const NrbfValue& value) {
    if (auto primitive = NrbfPrimitiveTypeOf(value)) {
        // The prefix is seven characters long, so "System.Int32" becomes "Int32".
        return std::string(NrbfPrimitiveTypeName(*primitive).substr(7));  // drop "System."
    }
    if (std::holds_alternative<std::monostate>(value))
        return "null";
    // A run reads as a single null; its count is not reported.
    if (std::holds_alternative<NrbfNullRun>(value))
        return "null";
    if (std::holds_alternative<std::string>(value))
        return "String";
    if (auto* object = std::get_if<std::shared_ptr<NrbfObject>>(&value)) {
        // An object without a class description is reported as "class ?".
        return "class " + ((*object)->Class ? (*object)->Class->Name : std::string("?"));
    }
    // The array pointer is the only alternative left here, so a new one added to NrbfValue needs
    // its own test above.
    return "array";
}

}  // namespace engine
