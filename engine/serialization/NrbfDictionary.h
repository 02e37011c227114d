// The root of a save stream: a .NET Dictionary<int, object> with the members the
// .NET dictionary serializes (Version, Comparer, HashSize and, when it holds
// anything, KeyValuePairs as an array of key-value pairs).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/serialization/NrbfValue.h"

namespace engine {

class NrbfDictionary {
public:
    using Entry = std::pair<std::int32_t, NrbfValue>;

    // The dictionary object holding the entries in this order, with the
    // version and bucket count a .NET dictionary filled by adding them has.
    static NrbfValue Build(const std::vector<Entry>& entries);

    // The entries of a dictionary read from a stream, in stream order; throws
    // NrbfError when the root is anything but a Dictionary<int, object> or a
    // key appears twice.
    static std::vector<Entry> Parse(const NrbfValue& root);

    // The number of buckets a .NET dictionary has after `count` additions.
    static std::int32_t BucketCount(std::int32_t count);
};

}  // namespace engine
