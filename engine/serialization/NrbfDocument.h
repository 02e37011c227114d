// One save stream read into flat tables, for reading records without building
// a value tree: one node per object or array, all their values in one vector,
// text as views into the stream's bytes, ids looked up through vectors. The
// record codec decodes typed records straight from it; ToValue builds a value
// tree of any part (for classes nobody knows, kept and written back as read).
//
// The reader treats the bytes as hostile (see NrbfReader.h for the limits).
// The document refers into the bytes it was read from: they must outlive it.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/serialization/NrbfArray.h"
#include "engine/serialization/NrbfClassInfo.h"
#include "engine/serialization/NrbfEnums.h"
#include "engine/serialization/NrbfValue.h"

namespace engine {

class NrbfDocument {
public:
    // One value: a null or run of nulls, a primitive, a string, or an object or
    // array node.
    struct Slot {
        enum class Kind : std::uint8_t { Null, NullRun, Primitive, String, Node };
        Kind kind = Kind::Null;
        NrbfPrimitiveType type = NrbfPrimitiveType::Null;  // primitives; Decimal text is a string
        std::uint32_t a = 0;  // NullRun: count; String and Decimal: offset; Node: index
        // Primitives: the value's bits (a char: its code point); String and
        // Decimal: the length.
        std::uint64_t bits = 0;

        template <class T>
        T As() const {
            T value;
            static_assert(sizeof(T) <= sizeof(bits));
            std::memcpy(&value, &bits, sizeof(T));
            return value;
        }
    };
    struct Member {
        std::string_view name;
        NrbfBinaryType type = NrbfBinaryType::Object;
        NrbfPrimitiveType primitive = NrbfPrimitiveType::Int32;
        std::string_view className;
        std::string_view libraryName;
    };
    struct Class {
        std::string_view name;
        std::string_view library;
        bool hasMemberTypes = true;
        std::uint32_t firstMember = 0;
        std::uint32_t memberCount = 0;
    };
    struct Node {
        bool isArray = false;
        bool inPlace = false;
        std::uint32_t type = 0;  // objects: class index; arrays: array description index
        std::uint32_t firstSlot = 0;
        std::uint32_t slotCount = 0;
    };
    struct ArrayInfo {
        NrbfArray::Record kind = NrbfArray::Record::SingleObject;
        NrbfBinaryArrayType shape = NrbfBinaryArrayType::Single;
        NrbfBinaryType elementType = NrbfBinaryType::Object;
        NrbfPrimitiveType elementPrimitive = NrbfPrimitiveType::Int32;
        std::string_view elementClass;
        std::string_view elementLibrary;
        std::uint32_t firstBound = 0;  // in bounds: rank lengths, then rank lower bounds
        std::uint32_t rank = 1;
        bool hasLowerBounds = false;
        std::int64_t length = 0;  // elements in all dimensions
    };

    NrbfDocument() = default;
    // Leaves its tables to the next document read on this thread.
    ~NrbfDocument();
    NrbfDocument(const NrbfDocument&) = delete;
    NrbfDocument& operator=(const NrbfDocument&) = delete;

    // Throws NrbfError when the bytes are not a well-formed stream.
    static std::unique_ptr<NrbfDocument> Read(std::span<const std::uint8_t> bytes);

    const Slot& Root() const { return root; }
    std::string_view Text(const Slot& slot) const {
        return {reinterpret_cast<const char*>(bytes.data()) + slot.a,
                static_cast<std::size_t>(slot.bits)};
    }
    const Node& NodeOf(const Slot& slot) const { return nodes[slot.a]; }
    const Class& ClassOf(const Node& node) const { return classes[node.type]; }
    const ArrayInfo& ArrayOf(const Node& node) const { return arrays[node.type]; }
    std::span<const Slot> Values(const Node& node) const {
        return {slots.data() + node.firstSlot, node.slotCount};
    }
    // Every class record of the stream, in the order read.
    std::span<const Class> Classes() const { return classes; }
    std::span<const Member> Members(const Class& info) const {
        return {members.data() + info.firstMember, info.memberCount};
    }
    // The index of the first member of that name, or -1.
    int Find(const Class& info, std::string_view name) const;
    // The same, trying member `likely` first.
    int Find(const Class& info, std::string_view name, std::size_t likely) const {
        if (likely < info.memberCount && members[info.firstMember + likely].name == name)
            return static_cast<int>(likely);
        return Find(info, name);
    }
    // The node's class, when the slot is an object node; else null.
    const Class* ObjectClass(const Slot& slot) const {
        if (slot.kind != Slot::Kind::Node || nodes[slot.a].isArray)
            return nullptr;
        return &classes[nodes[slot.a].type];
    }

    // What a value is, for messages, as NrbfDescribe says it of its tree.
    std::string Describe(const Slot& slot) const;
    // The value as a value tree; objects referenced twice are one object.
    NrbfValue ToValue(const Slot& slot) const;

    // Which member each field of a record type reads from, per class of this
    // document: null until set for that type (and then the class's name has
    // been checked against the type's).
    // As an offset for FieldMember, or -1.
    std::int64_t FieldMap(std::uint32_t classIndex, const void* recordType) const {
        const FieldMapCache& cache = fieldMaps[classIndex];
        return cache.recordType == recordType ? static_cast<std::int64_t>(cache.start) : -1;
    }
    std::int64_t SetFieldMap(std::uint32_t classIndex, const void* recordType,
                             const std::vector<int>& members) const;
    int FieldMember(std::int64_t map, std::size_t field) const {
        return fieldMembers[static_cast<std::size_t>(map) + field];
    }

private:
    friend class NrbfDocumentParser;

    std::span<const std::uint8_t> bytes;
    Slot root;
    std::vector<Node> nodes;
    std::vector<Slot> slots;
    std::vector<Class> classes;
    std::vector<Member> members;
    std::vector<ArrayInfo> arrays;
    std::vector<std::int32_t> bounds;

    struct FieldMapCache {
        const void* recordType = nullptr;
        std::uint32_t start = 0;  // in fieldMembers
    };
    struct SpareTables;
    // Swaps the tables (the thread's spare ones are empty but keep their memory).
    void SwapTables(NrbfDocument& other);

    mutable std::vector<FieldMapCache> fieldMaps;  // per class
    mutable std::vector<int> fieldMembers;
    mutable std::vector<NrbfValue> converted;      // per node, for ToValue
    mutable std::vector<std::shared_ptr<const NrbfClassInfo>> convertedClasses;
};

}  // namespace engine
