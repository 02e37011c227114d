// The numbered enumerations of the binary remoting stream: record kinds, member
// binary types, primitive types and array shapes, with the numbers used on the wire.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

enum class NrbfRecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

// How a member's value is laid out, given once per member in a class record.
enum class NrbfBinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class NrbfPrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class NrbfBinaryArrayType : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// The .NET name of a primitive type ("System.Int32"), used in messages and in
// generic type names.
constexpr std::string_view NrbfPrimitiveTypeName(NrbfPrimitiveType type) {
    switch (type) {
        case NrbfPrimitiveType::Boolean:
            return "System.Boolean";
        case NrbfPrimitiveType::Byte:
            return "System.Byte";
        case NrbfPrimitiveType::Char:
            return "System.Char";
        case NrbfPrimitiveType::Decimal:
            return "System.Decimal";
        case NrbfPrimitiveType::Double:
            return "System.Double";
        case NrbfPrimitiveType::Int16:
            return "System.Int16";
        case NrbfPrimitiveType::Int32:
            return "System.Int32";
        case NrbfPrimitiveType::Int64:
            return "System.Int64";
        case NrbfPrimitiveType::SByte:
            return "System.SByte";
        case NrbfPrimitiveType::Single:
            return "System.Single";
        case NrbfPrimitiveType::TimeSpan:
            return "System.TimeSpan";
        case NrbfPrimitiveType::DateTime:
            return "System.DateTime";
        case NrbfPrimitiveType::UInt16:
            return "System.UInt16";
        case NrbfPrimitiveType::UInt32:
            return "System.UInt32";
        case NrbfPrimitiveType::UInt64:
            return "System.UInt64";
        case NrbfPrimitiveType::Null:
            return "null";
        case NrbfPrimitiveType::String:
            return "System.String";
    }
    return "unknown primitive";
}

}  // namespace engine
