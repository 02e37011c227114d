// The stream reader: a single pass over the records that fills the document's
// tables and notes every reference, then the references resolved and a check
// of the object graph (cycles, depth).
#include "engine/serialization/NrbfDocument.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/serialization/NrbfError.h"
#include "engine/serialization/NrbfObject.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfUtf8.h"

namespace engine {

namespace {

// Turns the bytes of a .NET binary formatter stream into flat tables of nodes, slots, classes,
// members and array bounds that refer to each other by index, and can turn any slot back into a
// tree of values. Read lends working tables to a parser, whose Run walks the records; ReadClass
// and ReadArray recurse through ReadValue, and each object is numbered as soon as its header is
// known, so a holder's number is below that of anything written inside it. Text stays in the input
// and is kept as an offset and length or a view. Table memory passes from a dying document to the
// next one read on the same thread.
constexpr std::int32_t MaxRank = 32;  // the most dimensions a .NET array can have
using Slot = NrbfDocument::Slot;
using Kind = NrbfDocument::Slot::Kind;

// A cursor over bytes it doesn't own. The reads that return data check the remaining length first
// and throw NrbfError when it falls short, with the caller's description of what was being read.
// Here and Skip check nothing, so a caller has to establish with Need or Remaining that the bytes
// are there.
class ByteStream {
public:
    explicit ByteStream(std::span<const std::uint8_t> bytes) : data(bytes) {}

    std::size_t Position() const { return position; }
    std::size_t Remaining() const { return data.size() - position; }
    const std::uint8_t* Here() const { return data.data() + position; }
    void Skip(std::size_t count) { position += count; }

    void Need(std::size_t count, const char* what) const {
        // Comparing with what remains, rather than adding count to position, means that a huge
        // count can't wrap around and pass. The check relies on position never exceeding the size.
        if (count > Remaining()) [[unlikely]]
            Ended(what);
    }
    // Out of line, so that the checks stay small enough to inline.
    [[noreturn, gnu::noinline, gnu::cold]] void Ended(const char* what) const {
        throw NrbfError(fmt::format("the stream ends inside {} at byte {}", what, position));
    }
    std::uint8_t U8(const char* what) {
        Need(1, what);
        return data[position++];
    }
    // Copies the bytes as they lie, so the value comes out right on a little-endian host. The copy
    // goes through memcpy because a value can start at any offset and needn't be aligned for its
    // type.
    template <class T>
    T Little(const char* what) {
        Need(sizeof(T), what);
        T value;
        std::memcpy(&value, data.data() + position, sizeof(T));
        position += sizeof(T);
        return value;
    }
    std::int32_t I32(const char* what) { return Little<std::int32_t>(what); }

    // A length-prefixed UTF-8 string: 7 bits of length per byte, at most 5
    // bytes. Gives where the text is in the stream.
    std::pair<std::uint32_t, std::uint32_t> String(const char* what) {
        std::uint32_t length = 0;
        // Names and ids are shorter than 128 bytes: one length byte.
        if (position < data.size() && data[position] < 0x80) {
            length = data[position++];
        } else {
            // Also reached when no byte is left at all: the first U8 in there then throws the
            // usual error about the stream ending.
            ReadLongLength(length, what);
        }
        // The length comes from the stream, so it has to be checked before a view of that many
        // bytes is formed and scanned for valid UTF-8.
        Need(length, what);
        const std::string_view text(reinterpret_cast<const char*>(data.data() + position), length);
        if (!NrbfUtf8::IsValid(text)) {
            throw NrbfError(fmt::format("{} at byte {} is not valid UTF-8", what, position));
        }
        const auto at = static_cast<std::uint32_t>(position);
        position += length;
        return {at, length};
    }
    // A length of more than one byte: 7 bits per byte, at most 5 bytes.
    void ReadLongLength(std::uint32_t& length, const char* what) {
        // The low seven bits come first, and a set high bit says that another byte follows. For
        // example 0x96 0x01 gives 0x16, that is 22, then 1 shifted by 7, that is 128, so the
        // length is 150.
        for (int shift = 0;; shift += 7) {
            if (shift > 28) {
                throw NrbfError(
                    fmt::format("the length of {} at byte {} is malformed", what, position));
            }
            const std::uint8_t byte = U8(what);
            length |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0)
                break;
        }
        // Lengths are signed 32-bit numbers in .NET, so one with the top bit set would be negative
        // there and is refused.
        if (length > 0x7FFFFFFFu) {
            throw NrbfError(
                fmt::format("the length of {} at byte {} is too large", what, position));
        }
    }

    std::string_view View(std::pair<std::uint32_t, std::uint32_t> text) const {
        return {reinterpret_cast<const char*>(data.data()) + text.first, text.second};
    }

private:
    std::span<const std::uint8_t> data;
    std::size_t position = 0;
};

// Ids to small numbers: a vector for the ids a formatter hands out (counting
// up from 1, or down from -1 for objects written in place), a map for the rest.
class IdTable {
public:
    // Empties the table for a stream, keeping its memory.
    void Reset(std::size_t denseLimit, std::size_t expected) {
        // Ids whose magnitude reaches this limit go to the map. This ties the size of the vectors
        // to the size of the stream: with 4000 bytes the limit used for objects is 1064, so a lone
        // id of 2000000000 costs one map entry rather than a vector of that length.
        limit = static_cast<std::int64_t>(denseLimit);
        // Only the expected number of entries is zeroed here. Dense makes the vector longer when a
        // higher id turns up.
        positive.assign(std::min(denseLimit, expected), 0);
        negative.clear();
        sparse.clear();
    }
    // Gives back memory a very large stream made it take.
    void Trim(std::size_t keep) {
        // Swapping with an empty temporary releases the memory, which clear would keep.
        if (positive.capacity() > keep)
            std::vector<std::uint32_t>().swap(positive);
        if (negative.capacity() > keep)
            std::vector<std::uint32_t>().swap(negative);
        if (sparse.bucket_count() > keep)
            std::unordered_map<std::int32_t, std::uint32_t>().swap(sparse);
    }

    // False when the id is already there.
    bool Add(std::int32_t id, std::uint32_t value) {
        if (std::uint32_t* dense = Dense(id, true)) {
            // Zero marks a free entry, which is why the value is stored plus one: value 0 is kept
            // as 1 and Find takes the one off again. When the id is taken, the first value stays
            // and the caller decides what a duplicate means.
            if (*dense != 0)
                return false;
            *dense = value + 1;
            return true;
        }
        return sparse.emplace(id, value).second;
    }
    // The value of the id, or -1.
    std::int64_t Find(std::int32_t id) const {
        // Widened to 64 bits so that the negation below can't overflow for the smallest 32-bit id.
        // The range tests here have to agree with those in Dense, or an id would be stored in one
        // place and looked up in another. Id 0 and ids at or beyond the limit go to the map in
        // both.
        const std::int64_t key = id;
        if (key > 0 && key < limit) {
            const auto index = static_cast<std::size_t>(key);
            return index < positive.size() ? static_cast<std::int64_t>(positive[index]) - 1 : -1;
        }
        if (key < 0 && -key < limit) {
            const auto index = static_cast<std::size_t>(-key);
            return index < negative.size() ? static_cast<std::int64_t>(negative[index]) - 1 : -1;
        }
        auto found = sparse.find(id);
        return found == sparse.end() ? std::int64_t{-1} : std::int64_t{found->second};
    }

private:
    std::uint32_t* Dense(std::int32_t id, bool grow) {
        const std::int64_t key = id;
        std::vector<std::uint32_t>* table = key > 0 ? &positive : &negative;
        const std::int64_t magnitude = key > 0 ? key : -key;
        if (magnitude == 0 || magnitude >= limit)
            return nullptr;
        const auto index = static_cast<std::size_t>(magnitude);
        if (index >= table->size()) {
            if (!grow)
                return nullptr;
            // Doubling keeps a run of rising ids from causing a copy per id. With 141 entries, id
            // 141 grows the vector to 282, while id 500 grows it to 501, just enough to hold it.
            // New entries are zero and so count as absent.
            table->resize(std::max(index + 1, table->size() * 2), 0);
        }
        return &(*table)[index];
    }

    std::int64_t limit = 0;
    std::vector<std::uint32_t> positive;  // value + 1; 0: absent
    std::vector<std::uint32_t> negative;
    std::unordered_map<std::int32_t, std::uint32_t> sparse;
};

// The fewest bytes one value of the type takes in the stream. Fixed-size types give their exact
// size. The default covers the one-byte types and also chars and decimals, whose length varies but
// is at least one byte. ReadArray uses it to test a length before reserving memory for it.
std::size_t MinimumSize(NrbfPrimitiveType type) {
    switch (type) {
        case NrbfPrimitiveType::Int16:
        case NrbfPrimitiveType::UInt16:
            return 2;
        case NrbfPrimitiveType::Int32:
        case NrbfPrimitiveType::UInt32:
        case NrbfPrimitiveType::Single:
            return 4;
        case NrbfPrimitiveType::Double:
        case NrbfPrimitiveType::Int64:
        case NrbfPrimitiveType::UInt64:
        case NrbfPrimitiveType::TimeSpan:
        case NrbfPrimitiveType::DateTime:
            return 8;
        default:
            return 1;
    }
}

bool IsClassRecord(NrbfRecordType type) {
    return type == NrbfRecordType::ClassWithId || type == NrbfRecordType::SystemClassWithMembers ||
           type == NrbfRecordType::ClassWithMembers ||
           type == NrbfRecordType::SystemClassWithMembersAndTypes ||
           type == NrbfRecordType::ClassWithMembersAndTypes;
}

bool IsArrayRecord(NrbfRecordType type) {
    return type == NrbfRecordType::BinaryArray || type == NrbfRecordType::ArraySinglePrimitive ||
           type == NrbfRecordType::ArraySingleObject || type == NrbfRecordType::ArraySingleString;
}

// A reference whose slot is to be filled once the whole stream is read. It names the slot by node
// and index within the node because the final place isn't known yet: an array's slots get their
// position only in Store, and the slot table moves when it grows.
struct Fixup {
    std::uint32_t node;
    std::uint32_t index;
    std::int32_t id;
};

// The parser's working tables, kept per thread between reads so that a read
// reuses their memory rather than asking for it again.
struct ParserTables {
    IdTable ids;  // object and string ids to targets
    IdTable libraryIds;
    // What each id stands for, a string or a node, as a slot ready to be copied. The ids table
    // holds positions in this vector, so the two have to grow together.
    std::vector<Slot> targets;
    std::vector<std::string_view> libraries;
    std::vector<Fixup> fixups;
    // One per nesting level, made up front: a level's values stay put while
    // the levels below it are read.
    std::vector<std::vector<Slot>> scratch =
        std::vector<std::vector<Slot>>(static_cast<std::size_t>(NrbfReader::MaxNesting) + 2);
    // Set while a parser is using these tables, so that a read started in the meantime on the same
    // thread takes tables of its own.
    bool inUse = false;

    void Reset(std::size_t streamSize) {
        // The first number is the limit for dense ids, the second the size to start with. A stream
        // of 4000 bytes gives 1064 and 141; the added constants keep tiny streams from starting
        // with nothing.
        ids.Reset(streamSize / 4 + 64, streamSize / 32 + 16);
        libraryIds.Reset(streamSize / 4 + 64, 8);
        targets.clear();
        libraries.clear();
        fixups.clear();
        targets.reserve(streamSize / 32 + 4);
        fixups.reserve(streamSize / 64 + 4);
    }
    // What a save-sized stream needs stays; what a huge one took goes.
    void Trim() {
        // Counted in entries, not bytes: 16384 of them per table, or buckets in the case of a map.
        constexpr std::size_t keep = 1 << 14;
        ids.Trim(keep);
        libraryIds.Trim(keep);
        if (targets.capacity() > keep)
            std::vector<Slot>().swap(targets);
        if (fixups.capacity() > keep)
            std::vector<Fixup>().swap(fixups);
        for (auto& level : scratch) {
            if (level.capacity() > keep)
                std::vector<Slot>().swap(level);
        }
    }
};

}  // namespace

// Fills one document from one stream. It borrows the working tables and holds only references to
// them, so they have to outlive it, and Run is meant to be called once. After an exception the
// document is half filled, and Read lets it go without handing it out.
class NrbfDocumentParser {
public:
    NrbfDocumentParser(NrbfDocument& document, std::span<const std::uint8_t> bytes,
                       ParserTables& tables)
        : doc(document),
          stream(bytes),
          ids(tables.ids),
          libraryIds(tables.libraryIds),
          targets(tables.targets),
          libraries(tables.libraries),
          fixups(tables.fixups),
          scratch(tables.scratch) {
        // The references above already point at these tables, so emptying them here is enough to
        // start clean. Without it, ids left from the previous read would be reported as duplicates
        // or resolve to the wrong objects.
        tables.Reset(bytes.size());
        // Only the span is kept, and the names and texts in the tables point into it. The caller's
        // buffer therefore has to stay alive and unchanged as long as the document is used.
        doc.bytes = bytes;
        // Room for what a stream of this size usually holds, so that the
        // tables rarely grow.
        doc.nodes.reserve(bytes.size() / 48 + 4);
        doc.slots.reserve(bytes.size() / 12 + 4);
        doc.members.reserve(bytes.size() / 64 + 4);
        doc.classes.reserve(bytes.size() / 256 + 4);
        doc.arrays.reserve(bytes.size() / 256 + 4);
        doc.bounds.reserve(bytes.size() / 256 + 4);
    }

    // Reads top-level records up to the MessageEnd record; bytes after it are not looked at. A
    // stream that stops without one fails when the next record type is read. Top-level records
    // start at nesting depth 1.
    void Run() {
        const std::int32_t rootId = ReadHeader();
        while (true) {
            const std::size_t at = stream.Position();
            const auto type = static_cast<NrbfRecordType>(stream.U8("a record"));
            if (type == NrbfRecordType::MessageEnd)
                break;
            if (type == NrbfRecordType::BinaryLibrary) {
                ReadLibrary();
            } else if (IsClassRecord(type)) {
                ReadClass(type, 1, false);
            } else if (IsArrayRecord(type)) {
                ReadArray(type, 1, false);
            } else if (type == NrbfRecordType::BinaryObjectString) {
                ReadString();
            } else {
                throw UnexpectedRecord(type, at, "at the top level of the stream");
            }
        }
        // This has to come before the graph check: until then slots that hold references look like
        // nulls, and edgeLeadsBack, which picks the way the check is done, isn't known yet.
        ResolveReferences();
        CheckGraph();
        // The header names the root before any object is defined, so it can be looked up only now.
        // Its slot is copied into the document because targets belongs to the working tables and
        // is reused by the next read.
        const std::int64_t found = ids.Find(rootId);
        if (found < 0) {
            throw NrbfError(fmt::format("the root id {} names no object of the stream", rootId));
        }
        doc.root = targets[static_cast<std::size_t>(found)];
    }

private:
    std::int32_t ReadHeader() {
        const auto type = static_cast<NrbfRecordType>(stream.U8("the stream header"));
        if (type != NrbfRecordType::SerializedStreamHeader) {
            throw NrbfError("the stream does not start with a stream header record");
        }
        const std::int32_t rootId = stream.I32("the stream header");
        // Read for its four bytes alone, so that the version numbers after it are found at the
        // right offset.
        stream.I32("the stream header");  // header id: unused without remoting headers
        const std::int32_t major = stream.I32("the stream header");
        const std::int32_t minor = stream.I32("the stream header");
        if (major != 1 || minor != 0) {
            throw NrbfError(fmt::format("unsupported format version {}.{}", major, minor));
        }
        return rootId;
    }

    // Gives the error back instead of throwing it, so that a throw stands at the place of the call
    // and the control flow is plain there. The more specific causes are tested first, and the
    // caller's wording of the place is used only for a known record type in the wrong position.
    NrbfError UnexpectedRecord(NrbfRecordType type, std::size_t at, const char* where) const {
        const auto number = static_cast<int>(type);
        if (type == NrbfRecordType::MethodCall || type == NrbfRecordType::MethodReturn) {
            return NrbfError(
                fmt::format("method call and return records are not read (byte {})", at));
        }
        if (number > static_cast<int>(NrbfRecordType::ArraySingleString)) {
            return NrbfError(fmt::format("unknown record type {} at byte {}", number, at));
        }
        return NrbfError(
            fmt::format("record type {} cannot stand {} (byte {})", number, where, at));
    }

    void ReadLibrary() {
        const std::int32_t id = stream.I32("a library record");
        const auto name = stream.String("a library name");
        // The number stored for the id is the index the name is about to get in libraries. A
        // duplicate throws before the name is added, so numbers and names stay in step.
        if (!libraryIds.Add(id, static_cast<std::uint32_t>(libraries.size()))) {
            throw NrbfError(fmt::format("library id {} is defined twice", id));
        }
        libraries.push_back(stream.View(name));
    }

    // Unlike object references, library ids are resolved at once, so a library has to be defined
    // earlier in the stream than the class or member that names it.
    std::string_view Library(std::int32_t id) const {
        const std::int64_t found = libraryIds.Find(id);
        if (found < 0) {
            throw NrbfError(fmt::format("library id {} is used before it is defined", id));
        }
        return libraries[static_cast<std::size_t>(found)];
    }

    // Strings, objects and arrays share one set of ids, and negative ids are accepted. Id 0 has to
    // be refused because ReadClass uses 0 to mark an empty entry of its metadata cache.
    void RegisterId(std::int32_t id, Slot target) {
        if (id == 0)
            throw NrbfError("an object has id 0");
        if (!ids.Add(id, static_cast<std::uint32_t>(targets.size()))) {
            throw NrbfError(fmt::format("object id {} is defined twice", id));
        }
        targets.push_back(target);
    }

    // The slot holds the text's offset in a and its length in bits, without copying the text. The
    // same slot is registered under the id, so later references to the string lead to the same
    // bytes.
    Slot ReadString() {
        const std::int32_t id = stream.I32("a string record");
        const auto text = stream.String("a string");
        Slot slot;
        slot.kind = Kind::String;
        slot.a = text.first;
        slot.bits = text.second;
        RegisterId(id, slot);
        return slot;
    }

    NrbfPrimitiveType ReadPrimitiveType(const char* what) {
        const std::uint8_t code = stream.U8(what);
        // Code 4 lies inside the range but has no type in the format. Codes above 16 stand for
        // null and string, which have no raw value to read.
        const bool valid = code >= 1 && code <= 16 && code != 4;
        if (!valid) {
            throw NrbfError(fmt::format("invalid primitive type {} in {} at byte {}", code, what,
                                        stream.Position() - 1));
        }
        return static_cast<NrbfPrimitiveType>(code);
    }

    std::uint64_t ReadChar() {
        const std::size_t at = stream.Position();
        stream.Need(1, "a char");
        const std::uint8_t* lead = stream.Here();
        // The length is 0 for a malformed or cut-off sequence, so the bytes used below are known
        // to be there, and Skip needs no check of its own.
        const std::size_t length = NrbfUtf8::SequenceLength(lead, stream.Remaining());
        if (length == 0)
            throw NrbfError(fmt::format("malformed char at byte {}", at));
        // The mask keeps the payload bits of the first byte, and each further byte adds six. For
        // 0xC3 0xA9 the length is 2 and the mask 0x7F >> 2 is 0x1F, giving 3; then 3 << 6 with
        // 0x29 added gives 0xE9, the letter é.
        char32_t value = length == 1 ? lead[0] : lead[0] & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i)
            value = (value << 6) | (lead[i] & 0x3F);
        stream.Skip(length);
        return value;
    }

    // Keeps the value as raw bits, read as unsigned so that the upper bits of the slot are zero
    // whatever the sign: an Int16 of -1 is held as 0xFFFF. The type stored beside it tells ToValue
    // how to read the bits. A decimal is text in the stream and is held like a string, as offset
    // and length.
    Slot ReadPrimitive(NrbfPrimitiveType type) {
        Slot slot;
        slot.kind = Kind::Primitive;
        slot.type = type;
        switch (type) {
            case NrbfPrimitiveType::Boolean:
                // Any nonzero byte becomes 1, so true has a single form in the table.
                slot.bits = stream.U8("a boolean") != 0 ? 1 : 0;
                return slot;
            case NrbfPrimitiveType::Byte:
            case NrbfPrimitiveType::SByte:
                slot.bits = stream.U8("a byte");
                return slot;
            case NrbfPrimitiveType::Char:
                slot.bits = ReadChar();
                return slot;
            case NrbfPrimitiveType::Decimal: {
                const auto text = stream.String("a decimal");
                slot.a = text.first;
                slot.bits = text.second;
                return slot;
            }
            case NrbfPrimitiveType::Int16:
                slot.bits = stream.Little<std::uint16_t>("an Int16");
                return slot;
            case NrbfPrimitiveType::UInt16:
                slot.bits = stream.Little<std::uint16_t>("a UInt16");
                return slot;
            case NrbfPrimitiveType::Int32:
                slot.bits = stream.Little<std::uint32_t>("an Int32");
                return slot;
            case NrbfPrimitiveType::UInt32:
                slot.bits = stream.Little<std::uint32_t>("a UInt32");
                return slot;
            case NrbfPrimitiveType::Single:
                slot.bits = stream.Little<std::uint32_t>("a float");
                return slot;
            case NrbfPrimitiveType::Double:
                slot.bits = stream.Little<std::uint64_t>("a double");
                return slot;
            case NrbfPrimitiveType::Int64:
                slot.bits = stream.Little<std::uint64_t>("an Int64");
                return slot;
            case NrbfPrimitiveType::UInt64:
                slot.bits = stream.Little<std::uint64_t>("a UInt64");
                return slot;
            case NrbfPrimitiveType::TimeSpan:
                slot.bits = stream.Little<std::uint64_t>("a TimeSpan");
                return slot;
            case NrbfPrimitiveType::DateTime:
                slot.bits = stream.Little<std::uint64_t>("a DateTime");
                return slot;
            case NrbfPrimitiveType::Null:
            case NrbfPrimitiveType::String:
                break;
        }
        // Only the null and string types leave the switch to get here.
        throw NrbfError(fmt::format("primitive type {} has no raw value (byte {})",
                                    static_cast<int>(type), stream.Position()));
    }

    std::int32_t ReadCount(const char* what) {
        const std::int32_t count = stream.I32(what);
        if (count < 0 || static_cast<std::size_t>(count) > stream.Remaining()) {
            throw NrbfError(fmt::format("{} {} at byte {} does not fit in the stream", what, count,
                                        stream.Position() - 4));
        }
        return count;
    }

    // ClassInfo, then MemberTypeInfo when the record has it, then the library id
    // for the non-system records. Gives the object id and the class index.
    std::pair<std::int32_t, std::uint32_t> ReadClassInfo(NrbfRecordType type) {
        NrbfDocument::Class info;
        const std::int32_t id = stream.I32("a class record");
        info.name = stream.View(stream.String("a class name"));
        // Each member has a name of at least one length byte, so a count larger than the rest of
        // the stream can't be right. Testing that first keeps a bad count from making the member
        // table huge.
        const std::int32_t count = ReadCount("member count");
        // Taken before the table grows, so that it points at the first of the new entries. A
        // class's members lie side by side, and their order is that of the values in its objects.
        info.firstMember = static_cast<std::uint32_t>(doc.members.size());
        info.memberCount = static_cast<std::uint32_t>(count);
        doc.members.resize(doc.members.size() + static_cast<std::size_t>(count));
        // The span reaches to the end of the table, which is just the members added above. It
        // stays valid because nothing is added to the table until this method is done with it.
        auto members = std::span(doc.members).subspan(info.firstMember);
        for (auto& member : members)
            member.name = stream.View(stream.String("a member name"));

        info.hasMemberTypes = type == NrbfRecordType::SystemClassWithMembersAndTypes ||
                              type == NrbfRecordType::ClassWithMembersAndTypes;
        if (info.hasMemberTypes) {
            // Two loops, because the stream holds the type codes of all members first and only
            // then the extra information for those that need it. Reading both in one loop would
            // take bytes of the wrong kind as soon as a class has two members.
            for (auto& member : members) {
                const std::uint8_t code = stream.U8("member types");
                if (code > static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray)) {
                    throw NrbfError(fmt::format("invalid binary type {} for member '{}' of {}",
                                                code, member.name, info.name));
                }
                member.type = static_cast<NrbfBinaryType>(code);
            }
            for (auto& member : members)
                ReadAdditionalInfo(member.type, member.primitive, member.className,
                                   member.libraryName);
        }
        if (type == NrbfRecordType::ClassWithMembers ||
            type == NrbfRecordType::ClassWithMembersAndTypes) {
            // The library id comes after the member types in the record, so it can't be read along
            // with the name.
            info.library = Library(stream.I32("a class record"));
        }
        doc.classes.push_back(info);
        return {id, static_cast<std::uint32_t>(doc.classes.size() - 1)};
    }

    // Serves class members and array elements alike, which is why it fills separate references
    // rather than a member. Types without extra information read no bytes and leave the outputs as
    // they are.
    void ReadAdditionalInfo(NrbfBinaryType type, NrbfPrimitiveType& primitive,
                            std::string_view& className, std::string_view& libraryName) {
        switch (type) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray:
                primitive = ReadPrimitiveType("member types");
                break;
            case NrbfBinaryType::SystemClass:
                className = stream.View(stream.String("a member class name"));
                break;
            case NrbfBinaryType::Class:
                className = stream.View(stream.String("a member class name"));
                libraryName = Library(stream.I32("a member class library"));
                break;
            default:
                break;
        }
    }

    // Called before the node's values are read. That gives the node a lower number than anything
    // written inside it, which CheckForwardGraph depends on, and lets an object nested in it reuse
    // its class by naming its id.
    std::uint32_t AddNode(std::int32_t id, const NrbfDocument::Node& node) {
        const auto index = static_cast<std::uint32_t>(doc.nodes.size());
        doc.nodes.push_back(node);
        Slot target;
        target.kind = Kind::Node;
        target.a = index;
        RegisterId(id, target);
        return index;
    }

    // Gives the level's list emptied but with its memory. Only one array per depth is being read
    // at a time, so the list isn't taken by another before Store has copied it.
    std::vector<Slot>& Scratch(int depth) {
        auto& values = scratch[static_cast<std::size_t>(depth)];
        values.clear();
        return values;
    }

    // The values read for `node` become its slots.
    void Store(std::uint32_t node, std::vector<Slot>& values) {
        // For arrays this happens after the nested records have added their own slots, so an
        // array's slots come after those of the arrays and objects written inside it, in one
        // unbroken block.
        doc.nodes[node].firstSlot = static_cast<std::uint32_t>(doc.slots.size());
        doc.nodes[node].slotCount = static_cast<std::uint32_t>(values.size());
        doc.slots.insert(doc.slots.end(), values.begin(), values.end());
    }

    // The class index of the earlier object `metadataId` whose class object
    // `id` reuses.
    std::uint32_t ClassOfEarlierObject(std::int32_t id, std::int32_t metadataId) const {
        const std::int64_t target = ids.Find(metadataId);
        const Slot* earlier = target < 0 ? nullptr : &targets[static_cast<std::size_t>(target)];
        // A node's type is an index into classes for an object but into arrays for an array, so
        // arrays have to be ruled out before it is used. An unknown id, a string and an array all
        // end up as -1 and are refused.
        const std::int64_t found = earlier != nullptr && earlier->kind == Kind::Node &&
                                           !doc.nodes[earlier->a].isArray
                                       ? static_cast<std::int64_t>(doc.nodes[earlier->a].type)
                                       : -1;
        if (found < 0) {
            throw NrbfError(fmt::format(
                "object {} reuses the class of object {}, which is not an earlier class record",
                id, metadataId));
        }
        return static_cast<std::uint32_t>(found);
    }

    std::uint32_t ReadClass(NrbfRecordType type, int depth, bool inPlace) {
        // The limit bounds the recursion on the call stack and also keeps the depth within the
        // scratch lists, which are made for this many levels.
        if (depth > NrbfReader::MaxNesting) {
            throw NrbfError(fmt::format("records nest deeper than {} at byte {}",
                                        NrbfReader::MaxNesting, stream.Position()));
        }
        std::int32_t id = 0;
        std::uint32_t classIndex = 0;
        if (type == NrbfRecordType::ClassWithId) {
            id = stream.I32("a class record");
            const std::int32_t metadataId = stream.I32("a class record");
            // Objects of a few classes, each naming the same earlier object
            // again and again: a small cache of the last ones.
            auto& cached = metadataCache[static_cast<std::uint32_t>(metadataId) % 8];
            if (metadataId != 0 && cached.first == metadataId) {
                classIndex = cached.second;
            } else {
                classIndex = ClassOfEarlierObject(id, metadataId);
                cached = {metadataId, classIndex};
            }
        } else {
            std::tie(id, classIndex) = ReadClassInfo(type);
        }
        NrbfDocument::Node made;
        made.inPlace = inPlace;
        made.type = classIndex;
        const std::uint32_t node = AddNode(id, made);

        // The members go straight to the node's own slots, set aside first so
        // that objects written in place inside it come after them.
        const std::uint32_t count = doc.classes[classIndex].memberCount;
        // The numbers are copied out rather than kept as a reference to the class, because nested
        // records can add classes and move the table.
        const std::uint32_t firstMember = doc.classes[classIndex].firstMember;
        const bool typed = doc.classes[classIndex].hasMemberTypes;
        // With 10 slots in the table and 3 members, this object takes slots 10 to 12, and a nested
        // object read for its second member starts at 13.
        const auto first = static_cast<std::uint32_t>(doc.slots.size());
        doc.slots.resize(first + count);
        doc.nodes[node].firstSlot = first;
        doc.nodes[node].slotCount = count;
        for (std::uint32_t i = 0; i < count; ++i) {
            // Members are read by index: objects read in place may add classes.
            const NrbfDocument::Member& member = doc.members[firstMember + i];
            Slot value;
            // Without member types in the record, or for a member that isn't primitive, the value
            // comes as a record of its own. Primitive members are raw bytes with no record type in
            // front.
            if (!typed || member.type != NrbfBinaryType::Primitive) {
                value = ReadValue(node, i, depth, 1);
            } else if (member.primitive == NrbfPrimitiveType::Int32) {
                // Most members of the game's records.
                value.kind = Kind::Primitive;
                value.type = NrbfPrimitiveType::Int32;
                value.bits = stream.Little<std::uint32_t>("an Int32");
            } else {
                value = ReadPrimitive(member.primitive);
            }
            // Stored by index only after the value is read, since a nested record can have grown
            // the slot table and moved it. A reference leaves an empty slot here, which
            // ResolveReferences overwrites later.
            doc.slots[first + i] = value;
        }
        return node;
    }

    std::uint32_t ReadArray(NrbfRecordType type, int depth, bool inPlace) {
        if (depth > NrbfReader::MaxNesting) {
            throw NrbfError(fmt::format("records nest deeper than {} at byte {}",
                                        NrbfReader::MaxNesting, stream.Position()));
        }
        NrbfDocument::ArrayInfo array;
        const std::int32_t id = stream.I32("an array record");
        if (type == NrbfRecordType::BinaryArray) {
            ReadBinaryArrayHeader(array);
        } else {
            array.firstBound = static_cast<std::uint32_t>(doc.bounds.size());
            array.length = ReadCount("array length");
            doc.bounds.push_back(static_cast<std::int32_t>(array.length));
            if (type == NrbfRecordType::ArraySinglePrimitive) {
                array.kind = NrbfArray::Record::SinglePrimitive;
                array.elementType = NrbfBinaryType::Primitive;
                array.elementPrimitive = ReadPrimitiveType("an array record");
            } else if (type == NrbfRecordType::ArraySingleObject) {
                array.kind = NrbfArray::Record::SingleObject;
                array.elementType = NrbfBinaryType::Object;
            } else {
                array.kind = NrbfArray::Record::SingleString;
                array.elementType = NrbfBinaryType::String;
            }
        }
        // The table gets a copy, and the local one is used from here on because nested arrays can
        // move the table.
        doc.arrays.push_back(array);
        NrbfDocument::Node made;
        made.isArray = true;
        made.inPlace = inPlace;
        made.type = static_cast<std::uint32_t>(doc.arrays.size() - 1);
        const std::uint32_t node = AddNode(id, made);
        const std::int64_t length = array.length;

        std::vector<Slot>& values = Scratch(depth);
        if (array.elementType == NrbfBinaryType::Primitive) {
            // The length of a BinaryArray comes from multiplied dimensions and hasn't been held
            // against the stream yet. This check does so before memory is reserved: a million
            // doubles need 8000000 bytes still to come.
            stream.Need(static_cast<std::size_t>(length) * MinimumSize(array.elementPrimitive),
                        "a primitive array");
            values.reserve(static_cast<std::size_t>(length));
            for (std::int64_t i = 0; i < length; ++i)
                values.push_back(ReadPrimitive(array.elementPrimitive));
            Store(node, values);
            return node;
        }
        // Counts array elements, whereas values counts items; a run of nulls is one item for many
        // elements. The loop has to end by elements, while the index given to ReadValue, and so to
        // a reference, is that of the item.
        std::int64_t filled = 0;
        bool previousNull = false;
        while (filled < length) {
            values.push_back(
                ReadValue(node, static_cast<std::uint32_t>(values.size()), depth, length - filled));
            // Copied because the next ReadValue overwrites it. A reference doesn't count as null
            // though its slot is still empty, so merging never swallows a slot that a fixup points
            // to.
            const bool isNull = readNull;
            filled += readElements;
            // Keep one item per run of nulls however the stream split it.
            if (isNull && previousNull) {
                // A run of 3 followed by a single null becomes one run of 4, and another run of 2
                // makes it 6. Only the last item changes and the list is one shorter again, so the
                // indexes noted for earlier references stay right.
                const Slot last = values.back();
                values.pop_back();
                auto count = [](const Slot& s) { return s.kind == Kind::NullRun ? s.a : 1u; };
                Slot run;
                run.kind = Kind::NullRun;
                run.a = count(values.back()) + count(last);
                values.back() = run;
            }
            previousNull = isNull;
        }
        Store(node, values);
        return node;
    }

    void ReadBinaryArrayHeader(NrbfDocument::ArrayInfo& array) {
        array.kind = NrbfArray::Record::Binary;
        const std::uint8_t shape = stream.U8("an array record");
        if (shape > static_cast<std::uint8_t>(NrbfBinaryArrayType::RectangularOffset)) {
            throw NrbfError(
                fmt::format("invalid array shape {} at byte {}", shape, stream.Position() - 1));
        }
        array.shape = static_cast<NrbfBinaryArrayType>(shape);
        const std::int32_t rank = stream.I32("an array record");
        // The single shapes have one dimension by definition. Jagged arrays may pass with a higher
        // rank.
        const bool single = array.shape == NrbfBinaryArrayType::Single ||
                            array.shape == NrbfBinaryArrayType::SingleOffset;
        if (rank < 1 || rank > MaxRank || (single && rank != 1)) {
            throw NrbfError(
                fmt::format("invalid array rank {} at byte {}", rank, stream.Position() - 4));
        }
        array.rank = static_cast<std::uint32_t>(rank);
        array.firstBound = static_cast<std::uint32_t>(doc.bounds.size());
        std::int64_t total = 1;
        for (std::int32_t i = 0; i < rank; ++i) {
            const std::int32_t length = stream.I32("array lengths");
            if (length < 0) {
                throw NrbfError(
                    fmt::format("negative array length at byte {}", stream.Position() - 4));
            }
            // The total stays below 2^31 after each step, so the next product fits easily in 64
            // bits and the check can't be fooled by overflow. Lengths 3 and 4 give 12 elements; a
            // length of 0 makes the whole array empty.
            total *= length;
            if (total > 0x7FFFFFFF)
                throw NrbfError("an array has more than 2^31 elements");
            doc.bounds.push_back(length);
        }
        array.length = total;
        array.hasLowerBounds = array.shape == NrbfBinaryArrayType::SingleOffset ||
                               array.shape == NrbfBinaryArrayType::JaggedOffset ||
                               array.shape == NrbfBinaryArrayType::RectangularOffset;
        if (array.hasLowerBounds) {
            // The lower bounds follow the lengths in the same table, so an array with rank 2 takes
            // four entries: lengths 3 and 4, then say bounds 0 and 1. ToValue relies on this
            // layout.
            for (std::int32_t i = 0; i < rank; ++i)
                doc.bounds.push_back(stream.I32("array lower bounds"));
        }
        const std::uint8_t code = stream.U8("an array element type");
        if (code > static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray)) {
            throw NrbfError(fmt::format("invalid array element type {} at byte {}", code,
                                        stream.Position() - 1));
        }
        array.elementType = static_cast<NrbfBinaryType>(code);
        ReadAdditionalInfo(array.elementType, array.elementPrimitive, array.elementClass,
                           array.elementLibrary);
    }

    // Reads one record where a member value or an array item belongs: the
    // value at `index` of `node`, which is being read. `elementsLeft` is how
    // many array elements may still follow (1 outside arrays, where runs of
    // nulls are not allowed). How many elements it stands for and whether it
    // is a plain null or run of nulls (not a reference) are left in
    // readElements and readNull: the slot alone comes back in registers.
    Slot ReadValue(std::uint32_t node, std::uint32_t index, int depth,
                   std::int64_t elementsLeft) {
        // The defaults fit the plain cases, so only runs, nulls and nested records have to touch
        // these two.
        readElements = 1;
        readNull = false;
        while (true) {
            const std::size_t at = stream.Position();
            const auto type = static_cast<NrbfRecordType>(stream.U8("a value"));
            if (type == NrbfRecordType::BinaryLibrary) {
                ReadLibrary();  // the formatter puts a library just before its first use
                continue;
            }
            if (IsClassRecord(type) || IsArrayRecord(type)) {
                // The nested record is one level deeper and marked as written in place, which
                // ToValue hands on as Inline.
                const std::uint32_t nested = IsClassRecord(type)
                                                 ? ReadClass(type, depth + 1, true)
                                                 : ReadArray(type, depth + 1, true);
                // The nested record's own values went through here too: this value is one
                // element, not null, whatever its last member was.
                readElements = 1;
                readNull = false;
                return NodeSlot(nested);
            }
            switch (type) {
                case NrbfRecordType::BinaryObjectString:
                    return ReadString();
                case NrbfRecordType::MemberPrimitiveTyped:
                    return ReadPrimitive(ReadPrimitiveType("a typed primitive"));
                case NrbfRecordType::MemberReference: {
                    const std::int32_t id = stream.I32("a reference");
                    if (id == 0)
                        throw NrbfError(fmt::format("reference to id 0 at byte {}", at));
                    // Whether the id is known already makes no difference: references are all
                    // settled after the last record, so one to a later object works like any
                    // other.
                    fixups.push_back({node, index, id});
                    return Slot{};
                }
                case NrbfRecordType::ObjectNull:
                    readNull = true;
                    return Slot{};
                case NrbfRecordType::ObjectNullMultiple256:
                case NrbfRecordType::ObjectNullMultiple: {
                    // An object's slots match its members one for one, so an item standing for
                    // several values has no place there.
                    if (!doc.nodes[node].isArray)
                        throw UnexpectedRecord(type, at, "outside an array");
                    const std::int32_t count = type == NrbfRecordType::ObjectNullMultiple256
                                                   ? stream.U8("a run of nulls")
                                                   : stream.I32("a run of nulls");
                    // The upper limit keeps the element count of the array from being overrun. A
                    // run below 1 would make no progress or step backwards.
                    if (count < 1 || count > elementsLeft) {
                        throw NrbfError(fmt::format(
                            "a run of {} nulls at byte {} does not fit its array", count, at));
                    }
                    Slot slot;
                    // A run of one is left as a plain null, so a single null looks the same
                    // however the stream wrote it.
                    if (count > 1) {
                        slot.kind = Kind::NullRun;
                        slot.a = static_cast<std::uint32_t>(count);
                    }
                    readElements = count;
                    readNull = true;
                    return slot;
                }
                default:
                    throw UnexpectedRecord(type, at, "where a value belongs");
            }
        }
    }

    static Slot NodeSlot(std::uint32_t index) {
        Slot slot;
        slot.kind = Kind::Node;
        slot.a = index;
        return slot;
    }

    // Copies each target's slot into the place that refers to it. Two references to one object get
    // the same node index, so the object stays shared instead of being doubled.
    void ResolveReferences() {
        for (const Fixup& fixup : fixups) {
            const std::int64_t found = ids.Find(fixup.id);
            if (found < 0) {
                throw NrbfError(
                    fmt::format("reference to id {}, which the stream never defines", fixup.id));
            }
            Slot& slot = doc.slots[doc.nodes[fixup.node].firstSlot + fixup.index];
            slot = targets[static_cast<std::size_t>(found)];
            // Nodes are numbered in the order they are read, so an index no higher than the
            // holder's is an earlier node or the holder itself. That alone doesn't prove a cycle,
            // but it rules out the quick check.
            if (slot.kind == Kind::Node && slot.a <= fixup.node)
                edgeLeadsBack = true;
        }
    }

    // Every node's longest chain of children stays within the limit, and no node
    // reaches itself.
    void CheckGraph() {
        if (CheckForwardGraph())
            return;
        const std::size_t count = doc.nodes.size();
        // Per node: 0 unseen, -1 open, else its height when done.
        enum : int { Unseen = 0, Open = -1 };
        std::vector<int> state(count, Unseen);
        // The walk goes depth first with a stack of its own, so a deep graph doesn't use up the
        // call stack. Each entry remembers the next slot to look at, so a node is taken up again
        // where it was left.
        std::vector<std::pair<std::uint32_t, std::uint32_t>> stack;  // node, next slot
        auto childAt = [&](std::uint32_t node, std::uint32_t i) -> std::int64_t {
            const Slot& slot = doc.slots[doc.nodes[node].firstSlot + i];
            return slot.kind == Kind::Node ? static_cast<std::int64_t>(slot.a) : -1;
        };
        for (std::uint32_t start = 0; start < count; ++start) {
            if (state[start] != Unseen)
                continue;
            stack.emplace_back(start, 0);
            state[start] = Open;
            while (!stack.empty()) {
                // These refer into the stack itself, so advancing next updates the entry. They are
                // no longer valid once a child is pushed, which is why that branch goes straight
                // back to the top of the loop.
                auto& [current, next] = stack.back();
                if (next < doc.nodes[current].slotCount) {
                    const std::int64_t found = childAt(current, next++);
                    if (found < 0)
                        continue;
                    const auto child = static_cast<std::uint32_t>(found);
                    // Open nodes are those on the path from the start to here, so meeting one
                    // again closes a circle. A finished node met a second time is merely shared
                    // and is fine.
                    if (state[child] == Open)
                        throw NrbfError("the object graph has a cycle");
                    if (state[child] == Unseen) {
                        if (static_cast<int>(stack.size()) >= NrbfReader::MaxGraphDepth) {
                            throw NrbfError(fmt::format("objects nest deeper than {}",
                                                        NrbfReader::MaxGraphDepth));
                        }
                        state[child] = Open;
                        stack.emplace_back(child, 0);
                    }
                    continue;
                }
                int tallest = 0;
                // By now each child is finished and has its height. A node without children gets
                // 1, its holder at least 2.
                for (std::uint32_t i = 0; i < doc.nodes[current].slotCount; ++i) {
                    const std::int64_t child = childAt(current, i);
                    if (child >= 0)
                        tallest = std::max(tallest, state[static_cast<std::size_t>(child)]);
                }
                // The test on the stack size isn't enough: a child finished earlier isn't walked
                // again, so its depth shows only in its stored height.
                if (tallest + 1 > NrbfReader::MaxGraphDepth) {
                    throw NrbfError(
                        fmt::format("objects nest deeper than {}", NrbfReader::MaxGraphDepth));
                }
                state[current] = tallest + 1;
                stack.pop_back();
            }
        }
    }

    // The usual stream: every edge leads to a node read later (the formatter
    // writes an object after the first object that refers to it), so the graph
    // has no cycle and each node's height follows from the later nodes' in one
    // pass from the end. False, checking nothing, when some edge leads back.
    bool CheckForwardGraph() {
        // Objects read in place always come after the one holding them, so
        // only a reference can lead back.
        if (edgeLeadsBack)
            return false;
        const auto count = static_cast<std::uint32_t>(doc.nodes.size());
        // No chain of forward edges is longer than the number of nodes.
        if (count <= static_cast<std::uint32_t>(NrbfReader::MaxGraphDepth))
            return true;
        std::vector<int> height(count, 1);
        // Going from the last node to the first, the heights of the children are final when their
        // holder is reached. With node 0 holding 1 and 1 holding 2, the heights become 1 for node
        // 2, 2 for node 1 and 3 for node 0.
        for (std::uint32_t node = count; node-- > 0;) {
            int tallest = 0;
            for (const Slot& slot : doc.Values(doc.nodes[node])) {
                if (slot.kind == Kind::Node)
                    tallest = std::max(tallest, height[slot.a]);
            }
            if (tallest + 1 > NrbfReader::MaxGraphDepth) {
                throw NrbfError(
                    fmt::format("objects nest deeper than {}", NrbfReader::MaxGraphDepth));
            }
            height[node] = tallest + 1;
        }
        return true;
    }

    NrbfDocument& doc;
    ByteStream stream;
    IdTable& ids;  // object and string ids to targets
    IdTable& libraryIds;
    std::vector<Slot>& targets;
    std::vector<std::string_view>& libraries;
    std::vector<Fixup>& fixups;
    // Metadata ids (0: none) with the class of their object.
    std::array<std::pair<std::int32_t, std::uint32_t>, 8> metadataCache{};
    bool edgeLeadsBack = false;  // some reference names an earlier node, or its own
    std::int64_t readElements = 1;  // of the last ReadValue
    bool readNull = false;
    std::vector<std::vector<Slot>>& scratch;  // per depth, reused
};

// The tables of the last document that went away on this thread, emptied:
// the next document read takes them over with their memory.
struct NrbfDocument::SpareTables {
    // Being a document itself, it runs the destructor below when the thread ends. The body of
    // ~SpareTables has set the flag by then, so that destructor finds no spare tables and doesn't
    // try to swap the tables with themselves.
    NrbfDocument tables;  // only its tables are used
    bool filled = false;

    SpareTables() = default;
    SpareTables(const SpareTables&) = delete;
    SpareTables& operator=(const SpareTables&) = delete;
    ~SpareTables() { Gone() = true; }

    // Null once the thread's spare tables are gone (a document kept until
    // after them at the thread's end is freed as usual).
    static SpareTables* OfThisThread() {
        if (Gone())
            return nullptr;
        // Made on the first call on a thread. The flag has to be tested before this line, as using
        // the object after its destruction would be undefined.
        thread_local SpareTables spare;
        return &spare;
    }

private:
    static bool& Gone() {
        thread_local bool gone = false;  // needs no destruction, so is there to the end
        return gone;
    }
};

// Moves the tables filled by a read and the field maps, at constant cost. The values made by
// ToValue, the root and the byte span aren't exchanged, so they stay with the document they belong
// to.
void NrbfDocument::SwapTables(NrbfDocument& other) {
    nodes.swap(other.nodes);
    slots.swap(other.slots);
    classes.swap(other.classes);
    members.swap(other.members);
    arrays.swap(other.arrays);
    bounds.swap(other.bounds);
    fieldMaps.swap(other.fieldMaps);
    fieldMembers.swap(other.fieldMembers);
}

// Offers the tables to the thread's next read instead of freeing them. One set is kept per thread:
// when it is there already, or this document's slots or nodes take more than 16384 entries, the
// memory is freed in the ordinary way.
NrbfDocument::~NrbfDocument() {
    // Only what a save-sized stream needs is kept.
    constexpr std::size_t keep = 1 << 14;
    SpareTables* spare = SpareTables::OfThisThread();
    if (spare == nullptr || spare->filled || slots.capacity() > keep || nodes.capacity() > keep)
        return;
    NrbfDocument& kept = spare->tables;
    // The document takes the spare's old tables in exchange and frees them as its members are
    // destroyed.
    SwapTables(kept);
    // Emptied, keeping the memory.
    kept.nodes.clear();
    kept.slots.clear();
    kept.classes.clear();
    kept.members.clear();
    kept.arrays.clear();
    kept.bounds.clear();
    kept.fieldMaps.clear();
    kept.fieldMembers.clear();
    // Set last, once the tables are empty, because Read takes a filled spare without clearing it.
    spare->filled = true;
}

// Parses the bytes into a new document or throws NrbfError. The document points into the bytes, so
// the buffer has to outlive it.
std::unique_ptr<NrbfDocument> NrbfDocument::Read(std::span<const std::uint8_t> bytes) {
    auto document = std::make_unique<NrbfDocument>();
    SpareTables* spare = SpareTables::OfThisThread();
    if (spare != nullptr && spare->filled) {
        document->SwapTables(spare->tables);
        // The spare now holds the new document's empty tables, and clearing the flag lets the next
        // document that goes away fill it again.
        spare->filled = false;
    }
    thread_local ParserTables kept;
    std::optional<ParserTables> own;  // only when a read runs inside a read
    // If this thread's tables are in use, a fresh set is made inside the optional and freed on
    // return.
    ParserTables& tables = kept.inUse ? own.emplace() : kept;
    struct Lease {
        ParserTables& tables;
        explicit Lease(ParserTables& t) : tables(t) { tables.inUse = true; }
        // Runs when the parser throws as well; otherwise one bad stream would leave the thread's
        // tables marked as in use for good. The lease is declared after own, so it goes first and
        // the tables it touches still exist.
        ~Lease() {
            tables.inUse = false;
            tables.Trim();
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
    } lease(tables);
    NrbfDocumentParser(*document, bytes, tables).Run();
    // One entry per class, as SetFieldMap indexes by class. This can only be done after the parse,
    // when the number of classes is final.
    document->fieldMaps.resize(document->classes.size());
    return document;
}

// Compares the names one after another and gives the position within the class, not in the member
// table, so it also serves as the index of the value in an object's slots. The first match wins,
// and -1 means that there is none.
int NrbfDocument::Find(const Class& info, std::string_view name) const {
    for (std::uint32_t i = 0; i < info.memberCount; ++i) {
        if (members[info.firstMember + i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

std::int64_t NrbfDocument::SetFieldMap(std::uint32_t classIndex, const void* recordType,
                                       const std::vector<int>& members) const {
    // The start is taken before the list is appended: with 5 entries there already, this map
    // begins at 5. The length isn't recorded, so whoever reads the map has to know how many
    // entries it has. A second call for the same class replaces its entry.
    fieldMaps[classIndex] = {recordType, static_cast<std::uint32_t>(fieldMembers.size())};
    fieldMembers.insert(fieldMembers.end(), members.begin(), members.end());
    return fieldMaps[classIndex].start;
}

std::string NrbfDocument::Describe(const Slot& slot) const {
    switch (slot.kind) {
        case Kind::Null:
        case Kind::NullRun:
            return "null";
        case Kind::Primitive:
            // Drops the first seven characters of the type's name, so names given by that function
            // have to be at least that long.
            return std::string(NrbfPrimitiveTypeName(slot.type).substr(7));
        case Kind::String:
            return "String";
        case Kind::Node:
            if (const Class* info = ObjectClass(slot))
                return "class " + std::string(info->name);
            return "array";
    }
    return "?";
}

// Node values are made once and kept, which also means that this const method writes to the
// document: calls from several threads on one document need a lock.
NrbfValue NrbfDocument::ToValue(const Slot& slot) const {
    switch (slot.kind) {
        case Kind::Null:
            return std::monostate{};
        case Kind::NullRun:
            return NrbfNullRun{static_cast<std::int32_t>(slot.a)};
        case Kind::String:
            return std::string(Text(slot));
        case Kind::Primitive:
            switch (slot.type) {
                case NrbfPrimitiveType::Boolean:
                    return slot.bits != 0;
                case NrbfPrimitiveType::Byte:
                    return slot.As<std::uint8_t>();
                case NrbfPrimitiveType::SByte:
                    return slot.As<std::int8_t>();
                case NrbfPrimitiveType::Char:
                    return NrbfChar{static_cast<char32_t>(slot.bits)};
                case NrbfPrimitiveType::Decimal:
                    return NrbfDecimal{std::string(Text(slot))};
                case NrbfPrimitiveType::Double:
                    return slot.As<double>();
                case NrbfPrimitiveType::Single:
                    return slot.As<float>();
                case NrbfPrimitiveType::Int16:
                    return slot.As<std::int16_t>();
                case NrbfPrimitiveType::UInt16:
                    return slot.As<std::uint16_t>();
                case NrbfPrimitiveType::Int32:
                    return slot.As<std::int32_t>();
                case NrbfPrimitiveType::UInt32:
                    return slot.As<std::uint32_t>();
                case NrbfPrimitiveType::Int64:
                    return slot.As<std::int64_t>();
                case NrbfPrimitiveType::UInt64:
                    return slot.As<std::uint64_t>();
                case NrbfPrimitiveType::TimeSpan:
                    return NrbfTimeSpan{slot.As<std::int64_t>()};
                case NrbfPrimitiveType::DateTime:
                    return NrbfDateTime{slot.As<std::int64_t>()};
                case NrbfPrimitiveType::Null:
                case NrbfPrimitiveType::String:
                    break;
            }
            return std::monostate{};
        case Kind::Node:
            break;
    }
    // Sized for all nodes at once, since the reference taken below has to survive the recursive
    // calls. Growing the vector node by node would leave it dangling.
    if (converted.size() < nodes.size())
        converted.resize(nodes.size());
    NrbfValue& done = converted[slot.a];
    // An empty value means not converted yet. Otherwise the same shared object is given back, so
    // two references to one node lead to one object in the tree too.
    if (!std::holds_alternative<std::monostate>(done))
        return done;
    const Node& node = nodes[slot.a];
    if (!node.isArray) {
        if (convertedClasses.size() < classes.size())
            convertedClasses.resize(classes.size());
        // Objects of one class record share a single class description. It is built for the first
        // of them, with the names copied into strings, so it doesn't depend on the stream's bytes.
        auto& shared = convertedClasses[node.type];
        if (!shared) {
            const Class& info = classes[node.type];
            auto made = std::make_shared<NrbfClassInfo>();
            made->Name = info.name;
            made->LibraryName = info.library;
            made->HasMemberTypes = info.hasMemberTypes;
            for (const Member& member : Members(info)) {
                made->Members.push_back({std::string(member.name), member.type, member.primitive,
                                         std::string(member.className),
                                         std::string(member.libraryName)});
            }
            shared = std::move(made);
        }
        auto object = std::make_shared<NrbfObject>();
        object->Class = shared;
        object->Inline = node.inPlace;
        done = object;  // before the members: the graph has no cycles
        object->Values.reserve(node.slotCount);
        // The recursion goes no deeper than MaxGraphDepth, because a graph with longer chains or a
        // cycle was refused when the document was read.
        for (const Slot& value : Values(node))
            object->Values.push_back(ToValue(value));
        return done;
    }
    const ArrayInfo& info = arrays[node.type];
    auto array = std::make_shared<NrbfArray>();
    array->Kind = info.kind;
    array->Shape = info.shape;
    // The lengths are the first rank entries from firstBound, and the lower bounds, if there are
    // any, the next rank entries. For rank 2 at entry 6, these are entries 6 and 7, then 8 and 9.
    array->Lengths.assign(bounds.begin() + info.firstBound,
                          bounds.begin() + info.firstBound + info.rank);
    if (info.hasLowerBounds) {
        array->LowerBounds.assign(bounds.begin() + info.firstBound + info.rank,
                                  bounds.begin() + info.firstBound + 2 * info.rank);
    }
    array->ElementType = info.elementType;
    array->ElementPrimitive = info.elementPrimitive;
    array->ElementClassName = info.elementClass;
    array->ElementLibraryName = info.elementLibrary;
    array->Inline = node.inPlace;
    done = array;
    array->Items.reserve(node.slotCount);
    // A run of nulls becomes one item holding its count, so an array can have fewer items than its
    // lengths multiply to.
    for (const Slot& value : Values(node))
        array->Items.push_back(ToValue(value));
    return done;
}

}  // namespace engine
