// An array as a stream holds it: which array record it is, its shape, the type of
// its elements and its items (runs of nulls kept as counts).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/serialization/NrbfEnums.h"
#include "engine/serialization/NrbfValue.h"

namespace engine {

struct NrbfArray {
    enum class Record : std::uint8_t { SinglePrimitive, SingleObject, SingleString, Binary };
    Record Kind = Record::SingleObject;

    // The full shape, also for the single-dimension records (one length, no bounds).
    NrbfBinaryArrayType Shape = NrbfBinaryArrayType::Single;
    std::vector<std::int32_t> Lengths;
    std::vector<std::int32_t> LowerBounds;  // only for the offset shapes

    // The element type; for SinglePrimitive it is Primitive, for SingleObject
    // Object, for SingleString String.
    NrbfBinaryType ElementType = NrbfBinaryType::Object;
    NrbfPrimitiveType ElementPrimitive = NrbfPrimitiveType::Int32;
    std::string ElementClassName;
    std::string ElementLibraryName;

    // Items in row-major order; an NrbfNullRun stands for that many nulls.
    std::vector<NrbfValue> Items;
    bool Inline = false;

    // The number of elements the shape holds.
    std::int64_t Length() const {
        std::int64_t n = 1;
        for (std::int32_t length : Lengths)
            n *= length;
        return n;
    }
};

}  // namespace engine
