// Reads one stream of the .NET binary remoting format (MS-NRBF) into values.
//
// The bytes are treated as hostile: every length, count and id is checked
// against what is left of the stream, records written in place may nest only
// so deep, chains of objects holding objects only so long, and a cycle, a
// duplicate id, a reference to an id the stream never defines or an unknown
// record type is an NrbfError. Reading stops at the end record; whatever
// follows it is ignored. Method call and return records are not read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/serialization/NrbfValue.h"

namespace engine {

class NrbfReader {
public:
    // Records written in place inside one another (inline value types).
    static constexpr int MaxNesting = 64;
    // Objects holding objects holding objects, through references or in place.
    static constexpr int MaxGraphDepth = 256;

    // The root object of the stream; throws NrbfError when the bytes are not a
    // well-formed stream.
    static NrbfValue Read(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
