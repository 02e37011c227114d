// The root of a save stream: a .NET Dictionary<int, object> with the members the
// .NET dictionary serializes (Version, Comparer, HashSize and, when it holds
// anything, KeyValuePairs as an array of key-value pairs).
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/serialization/NrbfDocument.h"
#include "engine/serialization/NrbfValue.h"

namespace engine {

class NrbfRecordHolder;

class NrbfDictionary {
public:
    using Entry = std::pair<std::int32_t, NrbfValue>;

    // The dictionary object holding the entries in this order, with the
    // version and bucket count a .NET dictionary filled by adding them has.
    static NrbfValue Build(const std::vector<Entry>& entries);

    // A value as the stream writer below takes it: a record written straight
    // from its fields, or else a plain value or value tree.
    struct Stored {
        std::int32_t key = 0;
        const NrbfValue* value = nullptr;
        const NrbfRecordHolder* record = nullptr;
    };
    // The stream of a dictionary of these entries, in this order: the same
    // bytes as NrbfWriter::Write(Build(...)) of the same content, without the
    // tree in between.
    static std::vector<std::uint8_t> Write(std::span<const Stored> entries);

    // The entries of a dictionary read from a stream, in stream order; throws
    // NrbfError when the root is anything but a Dictionary<int, object> or a
    // key appears twice.
    static std::vector<Entry> Parse(const NrbfValue& root);
    // The same for a document: each key with its value in the document.
    static std::vector<std::pair<std::int32_t, const NrbfDocument::Slot*>> Parse(
        const NrbfDocument& document);

    // The number of buckets a .NET dictionary has after `count` additions.
    static std::int32_t BucketCount(std::int32_t count);
};

}  // namespace engine
