// The stream writer. Ids follow the .NET formatter's scheme so that the same
// graph comes out as the same bytes: every id request takes the next number
// (also for an object that already has one, except the one asked for just
// before), value types written in place get the negated next number.
#include "engine/serialization/NrbfWriter.h"

#include <fmt/format.h>

#include <bit>
#include <deque>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/serialization/NrbfArray.h"
#include "engine/serialization/NrbfError.h"
#include "engine/serialization/NrbfObject.h"
#include "engine/serialization/NrbfUtf8.h"

namespace engine {

namespace {

constexpr int MaxNesting = 512;

class Emitter {
public:
    std::vector<std::uint8_t> Run(const NrbfValue& root) {
        const std::int32_t rootId = 1;
        PutU8(NrbfRecordType::SerializedStreamHeader);
        PutLittle<std::int32_t>(rootId);
        PutLittle<std::int32_t>(-1);
        PutLittle<std::int32_t>(1);
        PutLittle<std::int32_t>(0);

        if (auto* text = std::get_if<std::string>(&root)) {
            nextId = rootId + 1;
            PutU8(NrbfRecordType::BinaryObjectString);
            PutLittle<std::int32_t>(rootId);
            PutString(*text);
        } else {
            const void* identity = Identity(root);
            if (identity == nullptr) {
                throw NrbfError("the root of a stream must be an object, an array or a string");
            }
            bool isNew = false;
            queue.emplace_back(root, IdFor(identity, isNew));
            while (!queue.empty()) {
                auto [value, id] = std::move(queue.front());
                queue.pop_front();
                WriteNode(value, id, 0);
            }
        }
        PutU8(NrbfRecordType::MessageEnd);
        return std::move(out);
    }

private:
    static const void* Identity(const NrbfValue& value) {
        if (auto* object = std::get_if<std::shared_ptr<NrbfObject>>(&value))
            return object->get();
        if (auto* array = std::get_if<std::shared_ptr<NrbfArray>>(&value))
            return array->get();
        return nullptr;
    }

    static bool IsInline(const NrbfValue& value) {
        if (auto* object = std::get_if<std::shared_ptr<NrbfObject>>(&value)) {
            return (*object)->Inline;
        }
        return std::get<std::shared_ptr<NrbfArray>>(value)->Inline;
    }

    // An id for a reference-typed object; isNew when this is its first.
    std::int32_t IdFor(const void* identity, bool& isNew) {
        if (identity == previous) {
            isNew = false;
            return previousId;
        }
        const std::int32_t candidate = nextId++;
        auto [entry, inserted] = ids.emplace(identity, candidate);
        isNew = inserted;
        previous = identity;
        previousId = entry->second;
        return entry->second;
    }

    // An id for something that is always new (a string, a library).
    std::int32_t FreshId() {
        previous = this;  // never an object, so the next object request takes a number
        return nextId++;
    }

    void PutU8(std::uint8_t byte) { out.push_back(byte); }
    void PutU8(NrbfRecordType type) { out.push_back(static_cast<std::uint8_t>(type)); }

    template <class T>
    void PutLittle(T value) {
        std::uint64_t bits;
        if constexpr (std::is_same_v<T, float>) {
            bits = std::bit_cast<std::uint32_t>(value);
        } else if constexpr (std::is_same_v<T, double>) {
            bits = std::bit_cast<std::uint64_t>(value);
        } else {
            bits = static_cast<std::uint64_t>(value);
        }
        for (std::size_t i = 0; i < sizeof(T); ++i)
            out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }

    void PutString(const std::string& text) {
        if (!NrbfUtf8::IsValid(text)) {
            PutValidString(NrbfUtf8::Mended(text));
            return;
        }
        PutValidString(text);
    }

    void PutValidString(const std::string& text) {
        if (text.size() > 0x7FFFFFFFu)
            throw NrbfError("a string is longer than 2^31 bytes");
        auto length = static_cast<std::uint32_t>(text.size());
        do {
            std::uint8_t byte = length & 0x7F;
            length >>= 7;
            if (length != 0)
                byte |= 0x80;
            out.push_back(byte);
        } while (length != 0);
        out.insert(out.end(), text.begin(), text.end());
    }

    void PutChar(char32_t c) {
        if (c < 0x80) {
            PutU8(static_cast<std::uint8_t>(c));
        } else if (c < 0x800) {
            PutU8(static_cast<std::uint8_t>(0xC0 | (c >> 6)));
            PutU8(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            PutU8(static_cast<std::uint8_t>(0xE0 | (c >> 12)));
            PutU8(static_cast<std::uint8_t>(0x80 | ((c >> 6) & 0x3F)));
            PutU8(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
        } else if (c <= 0x10FFFF) {
            PutU8(static_cast<std::uint8_t>(0xF0 | (c >> 18)));
            PutU8(static_cast<std::uint8_t>(0x80 | ((c >> 12) & 0x3F)));
            PutU8(static_cast<std::uint8_t>(0x80 | ((c >> 6) & 0x3F)));
            PutU8(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
        } else {
            throw NrbfError(
                fmt::format("char U+{:X} has no UTF-8 form", static_cast<std::uint32_t>(c)));
        }
    }

    void PutRawPrimitive(const NrbfValue& value) {
        std::visit(
            [this](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, bool>) {
                    PutU8(v ? 1 : 0);
                } else if constexpr (std::is_same_v<T, std::uint8_t>) {
                    PutU8(v);
                } else if constexpr (std::is_same_v<T, std::int8_t>) {
                    PutU8(static_cast<std::uint8_t>(v));
                } else if constexpr (std::is_same_v<T, NrbfChar>) {
                    PutChar(v.Value);
                } else if constexpr (std::is_same_v<T, NrbfDecimal>) {
                    PutString(v.Text);
                } else if constexpr (std::is_same_v<T, NrbfTimeSpan>) {
                    PutLittle<std::int64_t>(v.Ticks);
                } else if constexpr (std::is_same_v<T, NrbfDateTime>) {
                    PutLittle<std::int64_t>(v.Binary);
                } else if constexpr (std::is_arithmetic_v<T>) {
                    PutLittle<T>(v);
                }
            },
            value);
    }

    // `member` and `className` name the place for the message (no member: an
    // array item).
    void PutPrimitiveAs(NrbfPrimitiveType declared, const NrbfValue& value,
                        const std::string* member, const std::string* className) {
        const auto actual = NrbfPrimitiveTypeOf(value);
        if (!actual || *actual != declared) {
            const std::string where = member == nullptr
                                          ? std::string("an array item")
                                          : fmt::format("member '{}' of {}", *member, *className);
            throw NrbfError(fmt::format("{} is declared {} but holds {}", where,
                                        NrbfPrimitiveTypeName(declared), NrbfDescribe(value)));
        }
        PutRawPrimitive(value);
    }

    void EnsureLibrary(const std::string& name) {
        if (name.empty() || libraries.contains(name))
            return;
        const std::int32_t id = FreshId();
        libraries.emplace(name, id);
        PutU8(NrbfRecordType::BinaryLibrary);
        PutLittle<std::int32_t>(id);
        PutString(name);
    }

    std::int32_t LibraryId(const std::string& name) const {
        auto found = libraries.find(name);
        if (found == libraries.end())
            throw NrbfError("library '" + name + "' was never written");
        return found->second;
    }

    // The library of the type a member's value actually has, as the formatter
    // asks for it before writing the object that holds the value.
    static const std::string* ValueLibrary(const NrbfValue& value) {
        if (auto* object = std::get_if<std::shared_ptr<NrbfObject>>(&value)) {
            return *object && (*object)->Class ? &(*object)->Class->LibraryName : nullptr;
        }
        if (auto* array = std::get_if<std::shared_ptr<NrbfArray>>(&value)) {
            return *array ? &(*array)->ElementLibraryName : nullptr;
        }
        return nullptr;
    }

    void PutTypeInfo(NrbfBinaryType type, NrbfPrimitiveType primitive, const std::string& className,
                     const std::string& libraryName) {
        switch (type) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray:
                PutU8(static_cast<std::uint8_t>(primitive));
                break;
            case NrbfBinaryType::SystemClass:
                PutString(className);
                break;
            case NrbfBinaryType::Class:
                PutString(className);
                PutLittle<std::int32_t>(LibraryId(libraryName));
                break;
            default:
                break;
        }
    }

    void WriteNode(const NrbfValue& node, std::int32_t id, int depth) {
        if (depth > MaxNesting)
            throw NrbfError("objects written in place nest too deep");
        if (auto* object = std::get_if<std::shared_ptr<NrbfObject>>(&node)) {
            WriteObject(**object, id, depth);
        } else {
            WriteArray(*std::get<std::shared_ptr<NrbfArray>>(node), id, depth);
        }
    }

    void WriteObject(const NrbfObject& object, std::int32_t id, int depth) {
        if (!object.Class)
            throw NrbfError("an object has no class description");
        const NrbfClassInfo& info = *object.Class;
        if (object.Values.size() != info.Members.size()) {
            throw NrbfError(fmt::format("an object of {} has {} values for {} members", info.Name,
                                        object.Values.size(), info.Members.size()));
        }
        EnsureLibrary(info.LibraryName);
        for (std::size_t i = 0; i < info.Members.size(); ++i) {
            if (const std::string* library = ValueLibrary(object.Values[i]))
                EnsureLibrary(*library);
            EnsureLibrary(info.Members[i].LibraryName);
        }

        auto written = classes.find(info.Name);
        if (written != classes.end() &&
            (written->second.info == &info || *written->second.info == info)) {
            PutU8(NrbfRecordType::ClassWithId);
            PutLittle<std::int32_t>(id);
            PutLittle<std::int32_t>(written->second.objectId);
        } else {
            const bool system = info.LibraryName.empty();
            PutU8(info.HasMemberTypes ? (system ? NrbfRecordType::SystemClassWithMembersAndTypes
                                                : NrbfRecordType::ClassWithMembersAndTypes)
                                      : (system ? NrbfRecordType::SystemClassWithMembers
                                                : NrbfRecordType::ClassWithMembers));
            PutLittle<std::int32_t>(id);
            PutString(info.Name);
            PutLittle<std::int32_t>(static_cast<std::int32_t>(info.Members.size()));
            for (const auto& member : info.Members)
                PutString(member.Name);
            if (info.HasMemberTypes) {
                for (const auto& member : info.Members)
                    PutU8(static_cast<std::uint8_t>(member.Type));
                for (const auto& member : info.Members) {
                    PutTypeInfo(member.Type, member.Primitive, member.ClassName,
                                member.LibraryName);
                }
            }
            if (!system)
                PutLittle<std::int32_t>(LibraryId(info.LibraryName));
            if (written == classes.end())
                classes.emplace(info.Name, WrittenClass{id, &info});
        }

        for (std::size_t i = 0; i < info.Members.size(); ++i) {
            const NrbfMemberInfo& member = info.Members[i];
            if (info.HasMemberTypes && member.Type == NrbfBinaryType::Primitive) {
                PutPrimitiveAs(member.Primitive, object.Values[i], &member.Name, &info.Name);
            } else {
                WriteValue(object.Values[i], depth);
            }
        }
    }

    void WriteArray(const NrbfArray& array, std::int32_t id, int depth) {
        if (array.Lengths.empty())
            throw NrbfError("an array has no lengths");
        std::int64_t count = 0;
        for (const auto& item : array.Items) {
            auto* run = std::get_if<NrbfNullRun>(&item);
            count += run ? run->Count : 1;
        }
        if (count != array.Length()) {
            throw NrbfError(
                fmt::format("an array of {} elements holds {} items", array.Length(), count));
        }
        EnsureLibrary(array.ElementLibraryName);

        const auto length = array.Lengths.front();
        switch (array.Kind) {
            case NrbfArray::Record::SinglePrimitive:
                PutU8(NrbfRecordType::ArraySinglePrimitive);
                PutLittle<std::int32_t>(id);
                PutLittle<std::int32_t>(length);
                PutU8(static_cast<std::uint8_t>(array.ElementPrimitive));
                break;
            case NrbfArray::Record::SingleObject:
                PutU8(NrbfRecordType::ArraySingleObject);
                PutLittle<std::int32_t>(id);
                PutLittle<std::int32_t>(length);
                break;
            case NrbfArray::Record::SingleString:
                PutU8(NrbfRecordType::ArraySingleString);
                PutLittle<std::int32_t>(id);
                PutLittle<std::int32_t>(length);
                break;
            case NrbfArray::Record::Binary:
                PutU8(NrbfRecordType::BinaryArray);
                PutLittle<std::int32_t>(id);
                PutU8(static_cast<std::uint8_t>(array.Shape));
                PutLittle<std::int32_t>(static_cast<std::int32_t>(array.Lengths.size()));
                for (auto l : array.Lengths)
                    PutLittle<std::int32_t>(l);
                for (auto b : array.LowerBounds)
                    PutLittle<std::int32_t>(b);
                PutU8(static_cast<std::uint8_t>(array.ElementType));
                PutTypeInfo(array.ElementType, array.ElementPrimitive, array.ElementClassName,
                            array.ElementLibraryName);
                break;
        }

        const bool raw = array.Kind == NrbfArray::Record::SinglePrimitive ||
                         (array.Kind == NrbfArray::Record::Binary &&
                          array.ElementType == NrbfBinaryType::Primitive);
        std::int64_t nulls = 0;
        for (const auto& item : array.Items) {
            if (raw) {
                PutPrimitiveAs(array.ElementPrimitive, item, nullptr, nullptr);
                continue;
            }
            if (std::holds_alternative<std::monostate>(item)) {
                ++nulls;
            } else if (auto* run = std::get_if<NrbfNullRun>(&item)) {
                nulls += run->Count;
            } else {
                PutNulls(nulls);
                nulls = 0;
                WriteValue(item, depth);
            }
        }
        PutNulls(nulls);
    }

    void PutNulls(std::int64_t count) {
        if (count == 0)
            return;
        if (count == 1) {
            PutU8(NrbfRecordType::ObjectNull);
        } else if (count < 256) {
            PutU8(NrbfRecordType::ObjectNullMultiple256);
            PutU8(static_cast<std::uint8_t>(count));
        } else {
            PutU8(NrbfRecordType::ObjectNullMultiple);
            PutLittle<std::int32_t>(static_cast<std::int32_t>(count));
        }
    }

    // A value where a record belongs: a member that is not a raw primitive, or an
    // item of an array of objects, strings or classes.
    void WriteValue(const NrbfValue& value, int depth) {
        if (std::holds_alternative<std::monostate>(value)) {
            PutU8(NrbfRecordType::ObjectNull);
            return;
        }
        if (std::holds_alternative<NrbfNullRun>(value)) {
            throw NrbfError("a run of nulls outside an array");
        }
        if (auto* text = std::get_if<std::string>(&value)) {
            PutU8(NrbfRecordType::BinaryObjectString);
            PutLittle<std::int32_t>(FreshId());
            PutString(*text);
            return;
        }
        if (auto primitive = NrbfPrimitiveTypeOf(value)) {
            PutU8(NrbfRecordType::MemberPrimitiveTyped);
            PutU8(static_cast<std::uint8_t>(*primitive));
            PutRawPrimitive(value);
            return;
        }
        const void* identity = Identity(value);
        if (identity == nullptr) {
            PutU8(NrbfRecordType::ObjectNull);
            return;
        }
        bool isNew = false;
        if (IsInline(value) && !ids.contains(identity)) {
            const std::int32_t id = -(nextId++);
            ids.emplace(identity, id);
            WriteNode(value, id, depth + 1);
            return;
        }
        const std::int32_t id = IdFor(identity, isNew);
        if (isNew)
            queue.emplace_back(value, id);
        PutU8(NrbfRecordType::MemberReference);
        PutLittle<std::int32_t>(id);
    }

    struct WrittenClass {
        std::int32_t objectId;
        const NrbfClassInfo* info;
    };

    std::vector<std::uint8_t> out;
    std::int32_t nextId = 1;
    const void* previous = nullptr;
    std::int32_t previousId = 0;
    std::unordered_map<const void*, std::int32_t> ids;
    std::unordered_map<std::string, std::int32_t> libraries;
    std::unordered_map<std::string, WrittenClass> classes;
    std::deque<std::pair<NrbfValue, std::int32_t>> queue;
};

}  // namespace

std::vector<std::uint8_t> NrbfWriter::Write(const NrbfValue& root) {
    return Emitter().Run(root);
}

}  // namespace engine
