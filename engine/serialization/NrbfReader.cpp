// The stream reader: a single pass over the records that builds objects and
// arrays and notes every reference, then a check of the reference graph
// (cycles, depth) before the references are filled in.
#include "engine/serialization/NrbfReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/serialization/NrbfArray.h"
#include "engine/serialization/NrbfError.h"
#include "engine/serialization/NrbfObject.h"
#include "engine/serialization/NrbfUtf8.h"

namespace engine {

namespace {

constexpr std::int32_t MaxRank = 32;  // the most dimensions a .NET array can have

class ByteStream {
public:
    explicit ByteStream(std::span<const std::uint8_t> bytes) : data(bytes) {}

    std::size_t Position() const { return position; }
    const std::uint8_t* Here() const { return data.data() + position; }
    void Skip(std::size_t count) { position += count; }
    std::size_t Remaining() const { return data.size() - position; }

    void Need(std::size_t count, const char* what) const {
        if (count > Remaining()) {
            throw NrbfError(fmt::format("the stream ends inside {} at byte {}", what, position));
        }
    }
    std::uint8_t U8(const char* what) {
        Need(1, what);
        return data[position++];
    }
    template <class T>
    T Little(const char* what) {
        Need(sizeof(T), what);
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            bits |= static_cast<std::uint64_t>(data[position + i]) << (8 * i);
        }
        position += sizeof(T);
        if constexpr (std::is_same_v<T, float>) {
            return std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        } else if constexpr (std::is_same_v<T, double>) {
            return std::bit_cast<double>(bits);
        } else {
            return static_cast<T>(bits);
        }
    }
    std::int32_t I32(const char* what) { return Little<std::int32_t>(what); }

    // A length-prefixed UTF-8 string: 7 bits of length per byte, at most 5 bytes.
    std::string String(const char* what) {
        std::uint32_t length = 0;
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
        if (length > 0x7FFFFFFFu) {
            throw NrbfError(
                fmt::format("the length of {} at byte {} is too large", what, position));
        }
        Need(length, what);
        std::string text(reinterpret_cast<const char*>(data.data() + position), length);
        if (!NrbfUtf8::IsValid(text)) {
            throw NrbfError(
                fmt::format("{} at byte {} is not valid UTF-8", what, position));
        }
        position += length;
        return text;
    }

private:
    std::span<const std::uint8_t> data;
    std::size_t position = 0;
};

// What an id stands for: an object or array (by node index) or a string.
struct Target {
    std::size_t node = 0;
    bool isString = false;
    std::string text;
};

// A reference to fill in once every record is read: item `index` of the values
// of node `node` refers to `id`.
struct Fixup {
    std::size_t node;
    std::size_t index;
    std::int32_t id;
};

struct Node {
    std::shared_ptr<NrbfObject> object;
    std::shared_ptr<NrbfArray> array;
    std::vector<NrbfValue>& Slots() { return object ? object->Values : array->Items; }
};

// What reading one value record produced.
struct ValueRead {
    std::int64_t elements = 1;  // array elements it stands for
    bool isNull = false;        // a plain null or a run of nulls (not a reference)
};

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

class Parser {
public:
    explicit Parser(std::span<const std::uint8_t> bytes) : stream(bytes) {}

    NrbfValue Run() {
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
        CheckGraph();
        ResolveReferences();
        return Root(rootId);
    }

private:
    std::int32_t ReadHeader() {
        const auto type = static_cast<NrbfRecordType>(stream.U8("the stream header"));
        if (type != NrbfRecordType::SerializedStreamHeader) {
            throw NrbfError("the stream does not start with a stream header record");
        }
        const std::int32_t rootId = stream.I32("the stream header");
        stream.I32("the stream header");  // header id: unused without remoting headers
        const std::int32_t major = stream.I32("the stream header");
        const std::int32_t minor = stream.I32("the stream header");
        if (major != 1 || minor != 0) {
            throw NrbfError(fmt::format("unsupported format version {}.{}", major, minor));
        }
        return rootId;
    }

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
        std::string name = stream.String("a library name");
        if (!libraries.emplace(id, std::move(name)).second) {
            throw NrbfError(fmt::format("library id {} is defined twice", id));
        }
    }

    const std::string& Library(std::int32_t id) const {
        auto found = libraries.find(id);
        if (found == libraries.end()) {
            throw NrbfError(fmt::format("library id {} is used before it is defined", id));
        }
        return found->second;
    }

    void RegisterId(std::int32_t id, Target target) {
        if (id == 0)
            throw NrbfError("an object has id 0");
        if (!ids.emplace(id, std::move(target)).second) {
            throw NrbfError(fmt::format("object id {} is defined twice", id));
        }
    }

    std::size_t AddNode(std::int32_t id, Node node) {
        nodes.push_back(std::move(node));
        RegisterId(id, Target{nodes.size() - 1, false, {}});
        return nodes.size() - 1;
    }

    std::string ReadString() {
        const std::int32_t id = stream.I32("a string record");
        std::string text = stream.String("a string");
        RegisterId(id, Target{0, true, text});
        return text;
    }

    NrbfPrimitiveType ReadPrimitiveType(const char* what) {
        const std::uint8_t code = stream.U8(what);
        const bool valid = code >= 1 && code <= 16 && code != 4;
        if (!valid) {
            throw NrbfError(fmt::format("invalid primitive type {} in {} at byte {}", code, what,
                                        stream.Position() - 1));
        }
        return static_cast<NrbfPrimitiveType>(code);
    }

    NrbfChar ReadChar() {
        const std::size_t at = stream.Position();
        stream.Need(1, "a char");
        const std::uint8_t* lead = stream.Here();
        const std::size_t length = NrbfUtf8::SequenceLength(lead, stream.Remaining());
        if (length == 0)
            throw NrbfError(fmt::format("malformed char at byte {}", at));
        char32_t value = length == 1 ? lead[0] : lead[0] & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i)
            value = (value << 6) | (lead[i] & 0x3F);
        stream.Skip(length);
        return NrbfChar{value};
    }

    NrbfValue ReadPrimitive(NrbfPrimitiveType type) {
        switch (type) {
            case NrbfPrimitiveType::Boolean:
                return stream.U8("a boolean") != 0;
            case NrbfPrimitiveType::Byte:
                return stream.U8("a byte");
            case NrbfPrimitiveType::SByte:
                return static_cast<std::int8_t>(stream.U8("a byte"));
            case NrbfPrimitiveType::Char:
                return ReadChar();
            case NrbfPrimitiveType::Decimal:
                return NrbfDecimal{stream.String("a decimal")};
            case NrbfPrimitiveType::Double:
                return stream.Little<double>("a double");
            case NrbfPrimitiveType::Single:
                return stream.Little<float>("a float");
            case NrbfPrimitiveType::Int16:
                return stream.Little<std::int16_t>("an Int16");
            case NrbfPrimitiveType::UInt16:
                return stream.Little<std::uint16_t>("a UInt16");
            case NrbfPrimitiveType::Int32:
                return stream.Little<std::int32_t>("an Int32");
            case NrbfPrimitiveType::UInt32:
                return stream.Little<std::uint32_t>("a UInt32");
            case NrbfPrimitiveType::Int64:
                return stream.Little<std::int64_t>("an Int64");
            case NrbfPrimitiveType::UInt64:
                return stream.Little<std::uint64_t>("a UInt64");
            case NrbfPrimitiveType::TimeSpan:
                return NrbfTimeSpan{stream.Little<std::int64_t>("a TimeSpan")};
            case NrbfPrimitiveType::DateTime:
                return NrbfDateTime{stream.Little<std::int64_t>("a DateTime")};
            case NrbfPrimitiveType::Null:
            case NrbfPrimitiveType::String:
                break;
        }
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
    // for the non-system records.
    std::pair<std::int32_t, std::shared_ptr<const NrbfClassInfo>> ReadClassInfo(
        NrbfRecordType type) {
        auto info = std::make_shared<NrbfClassInfo>();
        const std::int32_t id = stream.I32("a class record");
        info->Name = stream.String("a class name");
        const std::int32_t count = ReadCount("member count");
        info->Members.resize(count);
        for (auto& member : info->Members)
            member.Name = stream.String("a member name");

        info->HasMemberTypes = type == NrbfRecordType::SystemClassWithMembersAndTypes ||
                               type == NrbfRecordType::ClassWithMembersAndTypes;
        if (info->HasMemberTypes) {
            for (auto& member : info->Members) {
                const std::uint8_t code = stream.U8("member types");
                if (code > static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray)) {
                    throw NrbfError(fmt::format("invalid binary type {} for member '{}' of {}",
                                                code, member.Name, info->Name));
                }
                member.Type = static_cast<NrbfBinaryType>(code);
            }
            for (auto& member : info->Members)
                ReadAdditionalInfo(member);
        }
        if (type == NrbfRecordType::ClassWithMembers ||
            type == NrbfRecordType::ClassWithMembersAndTypes) {
            info->LibraryName = Library(stream.I32("a class record"));
        }
        return {id, std::move(info)};
    }

    void ReadAdditionalInfo(NrbfMemberInfo& member) {
        switch (member.Type) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray:
                member.Primitive = ReadPrimitiveType("member types");
                break;
            case NrbfBinaryType::SystemClass:
                member.ClassName = stream.String("a member class name");
                break;
            case NrbfBinaryType::Class:
                member.ClassName = stream.String("a member class name");
                member.LibraryName = Library(stream.I32("a member class library"));
                break;
            default:
                break;
        }
    }

    std::size_t ReadClass(NrbfRecordType type, int depth, bool inPlace) {
        if (depth > NrbfReader::MaxNesting) {
            throw NrbfError(fmt::format("records nest deeper than {} at byte {}",
                                        NrbfReader::MaxNesting, stream.Position()));
        }
        std::int32_t id = 0;
        std::shared_ptr<const NrbfClassInfo> info;
        if (type == NrbfRecordType::ClassWithId) {
            id = stream.I32("a class record");
            const std::int32_t metadataId = stream.I32("a class record");
            auto found = classes.find(metadataId);
            if (found == classes.end()) {
                throw NrbfError(fmt::format(
                    "object {} reuses the class of object {}, which is not an earlier class record",
                    id, metadataId));
            }
            info = found->second;
        } else {
            std::tie(id, info) = ReadClassInfo(type);
        }
        auto object = std::make_shared<NrbfObject>();
        object->Class = info;
        object->Inline = inPlace;
        const std::size_t node = AddNode(id, Node{object, nullptr});
        classes.emplace(id, info);

        object->Values.reserve(std::min(info->Members.size(), stream.Remaining()));
        for (const auto& member : info->Members) {
            if (info->HasMemberTypes && member.Type == NrbfBinaryType::Primitive) {
                object->Values.push_back(ReadPrimitive(member.Primitive));
            } else {
                ReadValue(node, depth, 1);
            }
        }
        return node;
    }

    std::size_t ReadArray(NrbfRecordType type, int depth, bool inPlace) {
        if (depth > NrbfReader::MaxNesting) {
            throw NrbfError(fmt::format("records nest deeper than {} at byte {}",
                                        NrbfReader::MaxNesting, stream.Position()));
        }
        auto array = std::make_shared<NrbfArray>();
        array->Inline = inPlace;
        const std::int32_t id = stream.I32("an array record");
        if (type == NrbfRecordType::BinaryArray) {
            ReadBinaryArrayHeader(*array);
        } else {
            array->Lengths = {ReadCount("array length")};
            if (type == NrbfRecordType::ArraySinglePrimitive) {
                array->Kind = NrbfArray::Record::SinglePrimitive;
                array->ElementType = NrbfBinaryType::Primitive;
                array->ElementPrimitive = ReadPrimitiveType("an array record");
            } else if (type == NrbfRecordType::ArraySingleObject) {
                array->Kind = NrbfArray::Record::SingleObject;
                array->ElementType = NrbfBinaryType::Object;
            } else {
                array->Kind = NrbfArray::Record::SingleString;
                array->ElementType = NrbfBinaryType::String;
            }
        }
        const std::size_t node = AddNode(id, Node{nullptr, array});
        const std::int64_t length = array->Length();

        if (array->ElementType == NrbfBinaryType::Primitive) {
            stream.Need(static_cast<std::size_t>(length) * MinimumSize(array->ElementPrimitive),
                        "a primitive array");
            array->Items.reserve(static_cast<std::size_t>(length));
            for (std::int64_t i = 0; i < length; ++i) {
                array->Items.push_back(ReadPrimitive(array->ElementPrimitive));
            }
            return node;
        }
        array->Items.reserve(std::min<std::size_t>(static_cast<std::size_t>(length), 1024));
        std::int64_t filled = 0;
        bool previousNull = false;
        while (filled < length) {
            const ValueRead read = ReadValue(node, depth, length - filled);
            filled += read.elements;
            // Keep one item per run of nulls however the stream split it.
            if (read.isNull && previousNull) {
                auto& items = array->Items;
                const NrbfValue last = std::move(items.back());
                items.pop_back();
                auto count = [](const NrbfValue& v) {
                    auto* run = std::get_if<NrbfNullRun>(&v);
                    return run ? run->Count : 1;
                };
                items.back() = NrbfNullRun{count(items.back()) + count(last)};
            }
            previousNull = read.isNull;
        }
        return node;
    }

    void ReadBinaryArrayHeader(NrbfArray& array) {
        array.Kind = NrbfArray::Record::Binary;
        const std::uint8_t shape = stream.U8("an array record");
        if (shape > static_cast<std::uint8_t>(NrbfBinaryArrayType::RectangularOffset)) {
            throw NrbfError(
                fmt::format("invalid array shape {} at byte {}", shape, stream.Position() - 1));
        }
        array.Shape = static_cast<NrbfBinaryArrayType>(shape);
        const std::int32_t rank = stream.I32("an array record");
        const bool single = array.Shape == NrbfBinaryArrayType::Single ||
                            array.Shape == NrbfBinaryArrayType::SingleOffset;
        if (rank < 1 || rank > MaxRank || (single && rank != 1)) {
            throw NrbfError(
                fmt::format("invalid array rank {} at byte {}", rank, stream.Position() - 4));
        }
        std::int64_t total = 1;
        for (std::int32_t i = 0; i < rank; ++i) {
            const std::int32_t length = stream.I32("array lengths");
            if (length < 0) {
                throw NrbfError(
                    fmt::format("negative array length at byte {}", stream.Position() - 4));
            }
            total *= length;
            if (total > 0x7FFFFFFF)
                throw NrbfError("an array has more than 2^31 elements");
            array.Lengths.push_back(length);
        }
        const bool offset = array.Shape == NrbfBinaryArrayType::SingleOffset ||
                            array.Shape == NrbfBinaryArrayType::JaggedOffset ||
                            array.Shape == NrbfBinaryArrayType::RectangularOffset;
        if (offset) {
            for (std::int32_t i = 0; i < rank; ++i) {
                array.LowerBounds.push_back(stream.I32("array lower bounds"));
            }
        }
        const std::uint8_t code = stream.U8("an array element type");
        if (code > static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray)) {
            throw NrbfError(fmt::format("invalid array element type {} at byte {}", code,
                                        stream.Position() - 1));
        }
        NrbfMemberInfo element;
        element.Type = static_cast<NrbfBinaryType>(code);
        ReadAdditionalInfo(element);
        array.ElementType = element.Type;
        array.ElementPrimitive = element.Primitive;
        array.ElementClassName = std::move(element.ClassName);
        array.ElementLibraryName = std::move(element.LibraryName);
    }

    // Reads one record where a member value or an array item belongs, and appends
    // the value to the slots of `node`. `elementsLeft` is how many array elements
    // may still follow (1 outside arrays, where runs of nulls are not allowed).
    ValueRead ReadValue(std::size_t node, int depth, std::int64_t elementsLeft) {
        while (true) {
            const std::size_t at = stream.Position();
            const auto type = static_cast<NrbfRecordType>(stream.U8("a value"));
            if (type == NrbfRecordType::BinaryLibrary) {
                ReadLibrary();  // the formatter puts a library just before its first use
                continue;
            }
            if (IsClassRecord(type) || IsArrayRecord(type)) {
                const std::size_t child = IsClassRecord(type) ? ReadClass(type, depth + 1, true)
                                                              : ReadArray(type, depth + 1, true);
                edges.emplace_back(node, child);
                const Node& made = nodes[child];
                if (made.object) {
                    nodes[node].Slots().push_back(made.object);
                } else {
                    nodes[node].Slots().push_back(made.array);
                }
                return {};
            }
            auto& slots = nodes[node].Slots();
            switch (type) {
                case NrbfRecordType::BinaryObjectString:
                    slots.push_back(ReadString());
                    return {};
                case NrbfRecordType::MemberPrimitiveTyped:
                    slots.push_back(ReadPrimitive(ReadPrimitiveType("a typed primitive")));
                    return {};
                case NrbfRecordType::MemberReference: {
                    const std::int32_t id = stream.I32("a reference");
                    if (id == 0)
                        throw NrbfError(fmt::format("reference to id 0 at byte {}", at));
                    fixups.push_back({node, slots.size(), id});
                    slots.emplace_back();
                    return {};
                }
                case NrbfRecordType::ObjectNull:
                    slots.emplace_back();
                    return {1, true};
                case NrbfRecordType::ObjectNullMultiple256:
                case NrbfRecordType::ObjectNullMultiple: {
                    if (nodes[node].object)
                        throw UnexpectedRecord(type, at, "outside an array");
                    const std::int32_t count = type == NrbfRecordType::ObjectNullMultiple256
                                                   ? stream.U8("a run of nulls")
                                                   : stream.I32("a run of nulls");
                    if (count < 1 || count > elementsLeft) {
                        throw NrbfError(fmt::format(
                            "a run of {} nulls at byte {} does not fit its array", count, at));
                    }
                    if (count == 1) {
                        slots.emplace_back();
                    } else {
                        slots.push_back(NrbfNullRun{count});
                    }
                    return {count, true};
                }
                default:
                    throw UnexpectedRecord(type, at, "where a value belongs");
            }
        }
    }

    // Every node's longest chain of children stays within the limit, and no node
    // reaches itself. Runs before references are filled in, so a rejected stream
    // never leaves a cycle of shared objects behind.
    void CheckGraph() {
        std::vector<std::vector<std::size_t>> children(nodes.size());
        for (auto [parent, child] : edges)
            children[parent].push_back(child);
        for (const Fixup& fixup : fixups) {
            auto found = ids.find(fixup.id);
            if (found == ids.end()) {
                throw NrbfError(
                    fmt::format("reference to id {}, which the stream never defines", fixup.id));
            }
            if (!found->second.isString)
                children[fixup.node].push_back(found->second.node);
        }
        enum : std::uint8_t { Unseen, Open, Done };
        std::vector<std::uint8_t> state(nodes.size(), Unseen);
        std::vector<int> height(nodes.size(), 1);
        std::vector<std::pair<std::size_t, std::size_t>> stack;  // node, next child
        for (std::size_t start = 0; start < nodes.size(); ++start) {
            if (state[start] != Unseen)
                continue;
            stack.emplace_back(start, 0);
            state[start] = Open;
            while (!stack.empty()) {
                auto& [current, next] = stack.back();
                if (next < children[current].size()) {
                    const std::size_t child = children[current][next++];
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
                for (std::size_t child : children[current])
                    tallest = std::max(tallest, height[child]);
                height[current] = tallest + 1;
                if (height[current] > NrbfReader::MaxGraphDepth) {
                    throw NrbfError(
                        fmt::format("objects nest deeper than {}", NrbfReader::MaxGraphDepth));
                }
                state[current] = Done;
                stack.pop_back();
            }
        }
    }

    void ResolveReferences() {
        for (const Fixup& fixup : fixups) {
            const Target& target = ids.at(fixup.id);
            NrbfValue& slot = nodes[fixup.node].Slots()[fixup.index];
            if (target.isString) {
                slot = target.text;
            } else if (nodes[target.node].object) {
                slot = nodes[target.node].object;
            } else {
                slot = nodes[target.node].array;
            }
        }
    }

    NrbfValue Root(std::int32_t rootId) const {
        auto found = ids.find(rootId);
        if (found == ids.end()) {
            throw NrbfError(fmt::format("the root id {} names no object of the stream", rootId));
        }
        const Target& target = found->second;
        if (target.isString)
            return target.text;
        const Node& node = nodes[target.node];
        if (node.object)
            return node.object;
        return node.array;
    }

    ByteStream stream;
    std::unordered_map<std::int32_t, std::string> libraries;
    std::unordered_map<std::int32_t, Target> ids;
    std::unordered_map<std::int32_t, std::shared_ptr<const NrbfClassInfo>> classes;
    std::vector<Node> nodes;
    std::vector<std::pair<std::size_t, std::size_t>> edges;  // parent, child written in place
    std::vector<Fixup> fixups;
};

}  // namespace

NrbfValue NrbfReader::Read(std::span<const std::uint8_t> bytes) {
    return Parser(bytes).Run();
}

}  // namespace engine
