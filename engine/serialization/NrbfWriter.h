// Writes values as one stream of the .NET binary remoting format (MS-NRBF),
// laid out the way the .NET binary formatter lays out the same object graph:
// the root first, then every object written by reference in the order it was
// first referenced; objects marked Inline in place with negative ids; one id
// counter shared by objects, strings and libraries; a library record just
// before the first record that needs it; the class of a repeated type given
// once and then reused by id; consecutive null array items as one run.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/serialization/NrbfValue.h"

namespace engine {

class NrbfWriter {
public:
    // The stream for a root object, array or string; throws NrbfError when the
    // values do not fit their class or array descriptions.
    static std::vector<std::uint8_t> Write(const NrbfValue& root);
};

}  // namespace engine
