// The writing side of a save stream, shared by the writer of value trees and
// the record codec, which writes records straight from their fields without
// building a tree first. Both go through the same id, class and library
// bookkeeping, so a record comes out as the same bytes either way: the .NET
// formatter's layout (see NrbfWriter.h).
//
// Objects are written as nodes: a pointer and the function that writes what it
// points to. A node written by reference is queued and written after the
// current one, in the order it was first referenced; a node written in place
// is written at once with a negative id.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/serialization/NrbfArray.h"
#include "engine/serialization/NrbfClassInfo.h"
#include "engine/serialization/NrbfEnums.h"
#include "engine/serialization/NrbfValue.h"

namespace engine {

class NrbfStreamWriter {
public:
    using NodeWriter = void (*)(NrbfStreamWriter& writer, const void* node, std::int32_t id,
                                int depth);
    static constexpr int MaxNesting = 512;

    NrbfStreamWriter();

    // The header and the root node, then every queued node, then the end
    // record; the finished stream.
    std::vector<std::uint8_t> Finish(const void* rootIdentity, const void* root,
                                     NodeWriter writeRoot);
    // A stream whose root is a value tree's object or array; throws NrbfError
    // for any other root.
    std::vector<std::uint8_t> FinishTree(const NrbfValue& root);
    // A stream whose root is a string.
    std::vector<std::uint8_t> FinishWithString(const std::string& text);

    // A value tree node (object or array) where a record belongs.
    void WriteValue(const NrbfValue& value, int depth);
    // The library a value tree's value lives in, as asked for before the object
    // holding it is written; null for none.
    static const std::string* ValueLibrary(const NrbfValue& value);

    // A node that is always new (a record of the codec): written by reference,
    // or in place.
    void WriteNewReference(const void* node, NodeWriter write) {
        const std::int32_t id = nextId++;
        previous = this;
        PutU8(NrbfRecordType::MemberReference);
        PutLittle<std::int32_t>(id);
        queue.push_back({node, write, id});
    }
    void WriteNewInPlace(const void* node, NodeWriter write, int depth) {
        const std::int32_t id = -(nextId++);
        Nest(depth + 1);
        write(*this, node, id, depth + 1);
    }

    // The class record for an object of `info`, or a reference to the earlier
    // record of the same class. `slot` is a number the caller owns for `info`
    // (see NewClassSlot) so that the lookup of a repeated class is an index;
    // -1 for descriptions without one.
    void WriteClassHeader(const NrbfClassInfo& info, int slot, std::int32_t id);
    static int NewClassSlot();

    // A library record, the first time a library is needed.
    void EnsureLibrary(std::string_view name) {
        if (name.empty())
            return;
        for (Library& library : libraries) {
            if (library.lastAsked == name.data() && library.name.size() == name.size())
                return;  // the same text as last time (a record's constant)
            if (library.name == name) {
                library.lastAsked = name.data();
                return;
            }
        }
        AddLibrary(name);
    }

    void WriteArrayHeader(NrbfArray::Record kind, std::int32_t id, std::int32_t length,
                          NrbfBinaryType elementType, NrbfPrimitiveType elementPrimitive,
                          std::string_view elementClass, std::string_view elementLibrary);

    void PutTypeInfo(NrbfBinaryType type, NrbfPrimitiveType primitive, std::string_view className,
                     std::string_view libraryName);
    void PutStringRecord(std::string_view text) {
        PutU8(NrbfRecordType::BinaryObjectString);
        PutLittle<std::int32_t>(FreshId());
        PutString(text);
    }
    void PutNull() { PutU8(NrbfRecordType::ObjectNull); }
    void PutNulls(std::int64_t count);

    void PutU8(std::uint8_t byte) {
        Reserve(1);
        out[used++] = byte;
    }
    void PutU8(NrbfRecordType type) { PutU8(static_cast<std::uint8_t>(type)); }
    template <class T>
    void PutLittle(T value) {
        static_assert(std::endian::native == std::endian::little || sizeof(T) == 1,
                      "the stream is little-endian");
        Reserve(sizeof(T));
        std::memcpy(out.data() + used, &value, sizeof(T));
        used += sizeof(T);
    }
    void PutBool(bool value) { PutU8(value ? 1 : 0); }
    void PutChar(char32_t c);
    // A length-prefixed string; text that is not UTF-8 is mended first.
    void PutString(std::string_view text);
    void PutRawPrimitive(const NrbfValue& value);

    std::int32_t FreshId() {
        previous = this;  // never an object, so the next object request takes a number
        return nextId++;
    }
    void Nest(int depth) const;

private:
    struct Node {
        const void* node;
        NodeWriter write;
        std::int32_t id;
    };
    struct Library {
        std::string name;
        std::int32_t id;
        const char* lastAsked;
    };
    struct WrittenClass {
        std::int32_t objectId;
        const NrbfClassInfo* info;
    };

    void Reserve(std::size_t count) {
        if (used + count > out.size()) [[unlikely]]
            Grow(count);
    }
    void Grow(std::size_t count);
    void PutValidString(std::string_view text);
    void AddLibrary(std::string_view name);
    std::int32_t LibraryId(std::string_view name) const;
    std::int32_t IdFor(const void* identity, bool& isNew);
    void PutPrimitiveAs(NrbfPrimitiveType declared, const NrbfValue& value,
                        const std::string* member, const std::string* className);
    void WriteHeader(std::int32_t rootId);
    void Drain();

    static void WriteTreeObject(NrbfStreamWriter& writer, const void* node, std::int32_t id,
                                int depth);
    static void WriteTreeArray(NrbfStreamWriter& writer, const void* node, std::int32_t id,
                               int depth);

    std::vector<std::uint8_t> out;
    std::size_t used = 0;
    std::int32_t nextId = 1;
    const void* previous = nullptr;
    std::int32_t previousId = 0;
    std::unordered_map<const void*, std::int32_t> ids;  // value-tree objects only
    std::vector<Library> libraries;
    std::unordered_map<std::string_view, WrittenClass> classes;
    std::vector<std::int32_t> classBySlot;  // 0: not written yet
    std::vector<Node> queue;
    std::size_t queueHead = 0;
};

}  // namespace engine
