// Turns records that list their fields once,
//
//     static constexpr std::string_view TypeName = "korvel.Plovets.Some.Record";
//     template <class V> void Fields(V& v) { v("lives", Lives); v("start", Start); }
//
// into class objects of a save stream and back, the way the .NET formatter
// writes the same [Serializable] class: each field by name with its binary
// type, in the order listed.
//
// Field kinds and how they are written:
//   bool, std::int8_t/uint8_t/int16_t/uint16_t/int32_t/uint32_t/int64_t/uint64_t,
//   float, double, NrbfDateTime, NrbfTimeSpan   a primitive member
//   std::string                                 a string (a null reads as "")
//   a record (TypeName + Fields)                 a class object by reference; a record with
//                                                `static constexpr bool IsValueType = true`
//                                                is written in place, as a struct
//   an enum with `TypeName(E)` found by ADL      a class object in place with `value__`
//   std::vector<T>                               System.Collections.Generic.List<T>:
//                                                `_items` (T[]), `_size`, `_version`
//   NrbfArrayOf<T>                               T[]
//   std::optional<T> of the kinds above          the same, or a null
// A record may keep working state beside its saved fields: a member function
// `OnBeforeSerialize()` runs before its fields are written and
// `OnAfterDeserialize()` after they are read, as the .NET serialization
// callbacks do.
// Reading is strict about types, class names and member names and lenient
// about absence: a member missing from the stream keeps its default (a record
// written before the field existed), a member the record does not list is an
// error (a damaged name would otherwise silently lose its value), and a null
// where the field cannot hold one reads as the field's default. Nulls inside
// lists and arrays are errors.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/serialization/NrbfArray.h"
#include "engine/serialization/NrbfArrayOf.h"
#include "engine/serialization/NrbfDocument.h"
#include "engine/serialization/NrbfError.h"
#include "engine/serialization/NrbfObject.h"
#include "engine/serialization/NrbfStreamWriter.h"
#include "engine/serialization/NrbfTypeNames.h"

namespace engine {

// Only the TypeName constant is tested here, not Fields. A class with TypeName but no Fields still
// counts as a record and fails to compile later, where the first visitor is handed to it.
template <class T>
concept NrbfRecord = std::is_class_v<T> && requires {
    { T::TypeName } -> std::convertible_to<std::string_view>;
};

namespace nrbf_detail {

// The hook is detected at compile time. A record without it costs nothing, but a hook that is
// private, misspelled or needs arguments is skipped without a diagnostic. The test is made on a
// non-const record, so the hook may modify it, which is why the caller's const is cast away.
template <class T>
void BeforeSerialize(const T& record) {
    if constexpr (requires(T& t) { t.OnBeforeSerialize(); }) {
        // Writing only reads the saved fields; the hook refreshes them from the
        // record's working state.
        const_cast<T&>(record).OnBeforeSerialize();
    }
}

// Runs once the record's own fields are in place. Records nested in those fields have already had
// their hooks called, because their decoding finished first, so a hook may rely on its children
// being complete.
template <class T>
void AfterDeserialize(T& record) {
    if constexpr (requires(T& t) { t.OnAfterDeserialize(); }) {
        record.OnAfterDeserialize();
    }
}

}  // namespace nrbf_detail

// The name comes from a free function rather than a static member, since an enum cannot have
// members. MakeFullName calls it with a value-initialized enum and FullName keeps the result, so
// the function must accept zero, even where no enumerator has that value, and must not let the
// name depend on the value.
template <class T>
concept NrbfEnum = std::is_enum_v<T> && requires(T value) {
    { TypeName(value) } -> std::convertible_to<std::string_view>;
};

// Where a value sits (record class, then field names), spelled out only when a
// message needs it.
struct NrbfFieldPath {
    // Paths form a chain of stack objects, each pointing to the one in its caller's frame. That
    // makes them cheap on the success path, but a path must not be kept after the decode call it
    // was made for.
    const NrbfFieldPath* Parent = nullptr;
    std::string_view Name;
    // For an item of a list or array, its index (then Name is empty).
    std::size_t Index = 0;

    // Builds the path from the root down by recursing to the parent first. A root named Save, a
    // field named items and then index 3 give "Save.items.3". An empty Name is what marks an
    // index, so a field listed under an empty name would be printed as a number.
    std::string Text() const {
        const std::string own = Name.empty() ? std::to_string(Index) : std::string(Name);
        return Parent == nullptr ? own : Parent->Text() + "." + own;
    }
};

// Declared ahead of its definition because the visitors below call into it, while its own methods
// create those visitors for nested records.
template <class T>
struct NrbfField;

namespace nrbf_detail {

// The fallback for types that are not listed below. Code tests Is before touching Type, which
// exists only in the specializations.
template <class T>
struct Primitive {
    static constexpr bool Is = false;
};
// Matching is by exact type, so an integer type that is not one of the listed fixed-width types on
// the platform is not a primitive here, and ends at the static_assert in MakeFullName when its
// name is asked for.
#define PLOVETS_NRBF_PRIMITIVE(CppType, Code)                              \
    template <>                                                            \
    struct Primitive<CppType> {                                            \
        static constexpr bool Is = true;                                   \
        static constexpr NrbfPrimitiveType Type = NrbfPrimitiveType::Code; \
    };
PLOVETS_NRBF_PRIMITIVE(bool, Boolean)
PLOVETS_NRBF_PRIMITIVE(std::uint8_t, Byte)
PLOVETS_NRBF_PRIMITIVE(std::int8_t, SByte)
PLOVETS_NRBF_PRIMITIVE(std::int16_t, Int16)
PLOVETS_NRBF_PRIMITIVE(std::uint16_t, UInt16)
PLOVETS_NRBF_PRIMITIVE(std::int32_t, Int32)
PLOVETS_NRBF_PRIMITIVE(std::uint32_t, UInt32)
PLOVETS_NRBF_PRIMITIVE(std::int64_t, Int64)
PLOVETS_NRBF_PRIMITIVE(std::uint64_t, UInt64)
PLOVETS_NRBF_PRIMITIVE(float, Single)
PLOVETS_NRBF_PRIMITIVE(double, Double)
PLOVETS_NRBF_PRIMITIVE(NrbfDateTime, DateTime)
PLOVETS_NRBF_PRIMITIVE(NrbfTimeSpan, TimeSpan)
#undef PLOVETS_NRBF_PRIMITIVE

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
// Traits that recognize one exact template each. A const-qualified type or a vector with its own
// allocator is not matched.
template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T>
struct IsArray<NrbfArrayOf<T>> : std::true_type {};

// Leaving IsValueType out and setting it to false mean the same: the record is written by
// reference. EncodeRecord and EmitMember both ask this function, which keeps the two write paths
// in agreement.
template <class T>
constexpr bool IsValueTypeRecord() {
    if constexpr (requires { T::IsValueType; }) {
        return T::IsValueType;
    } else {
        return false;
    }
}

// The path text is built only here, on the way to the throw, so successful decoding does not pay
// for the strings.
[[noreturn]] inline void Mismatch(const NrbfFieldPath& where, std::string_view expected,
                                  const NrbfValue& found) {
    throw NrbfError(
        fmt::format("{}: expected {}, found {}", where.Text(), expected, NrbfDescribe(found)));
}

// Visitors handed to a record's Fields: one describes the members, one
// encodes the values, one decodes them.
struct Describer {
    // Only the static type of the field matters to this visitor. The value is ignored, so
    // RecordClass can run it over a default-constructed record.
    NrbfClassInfo& info;
    template <class F>
    void operator()(std::string_view name, F&) {
        info.Members.push_back(NrbfField<F>::Member(std::string(name)));
    }
};

// The name is ignored, so a value is tied to its member by position alone. Fields must therefore
// list the same fields in the same order on each call. A field listed only under some condition on
// the data would shift the values after it against the description made by Describer.
struct Encoder {
    std::vector<NrbfValue>& values;
    template <class F>
    void operator()(std::string_view, F& field) {
        values.push_back(NrbfField<F>::Encode(field));
    }
};

// Writes each field straight to the stream, in the order listed.
struct Emitter {
    // As with Encoder, position is the only link to the class header written just before, so the
    // number and order of the fields must match RecordClass. The depth is passed on for fields
    // that are written in place.
    NrbfStreamWriter& writer;
    int depth;
    template <class F>
    void operator()(std::string_view, F& field) {
        NrbfField<F>::EmitMember(writer, field, depth);
    }
};

struct Decoder {
    const NrbfObject& object;
    const NrbfFieldPath& where;
    template <class F>
    void operator()(std::string_view name, F& field) {
        // Two cases must be kept apart: a null pointer means that the class has no such member and
        // the field is left as it was, while a member that is present and holds a null goes on to
        // Decode, which chooses what a null means for the field's type.
        const NrbfValue* value = object.Member(name);
        if (value == nullptr)
            return;  // absent from the stream: the default stays
        NrbfFieldPath path{&where, name};
        NrbfField<F>::Decode(*value, field, path);
    }
};

// Decodes each field from the member of a document's object that its name
// maps to (worked out once per class of the document and record type).
struct DocumentDecoder {
    const NrbfDocument& document;
    std::span<const NrbfDocument::Slot> values;
    std::int64_t members;  // the field map's offset in the document
    const NrbfFieldPath& where;
    // Counts the calls made by Fields, and so relies on Fields listing the same sequence here as
    // it did for FieldMapper, which built the map.
    std::size_t next = 0;
    template <class F>
    void operator()(std::string_view name, F& field) {
        // The counter moves on even when the field is absent; otherwise the later fields would
        // read their neighbours' entries. For fields a, b, c and a stream class holding a and c,
        // the map is 0, -1, 1: b is skipped and c, the third call, reads value 1.
        const int member = document.FieldMember(members, next++);
        if (member < 0)
            return;  // absent from the stream: the default stays
        NrbfFieldPath path{&where, name};
        NrbfField<F>::DecodeSlot(document, values[static_cast<std::size_t>(member)], field, path);
    }
};

// Collects the names a record lists.
struct NameLister {
    // Holds views, not copies, so the text of the names must outlive the list. Names passed as
    // string literals do.
    std::vector<std::string_view>& names;
    template <class F>
    void operator()(std::string_view name, F&) {
        names.push_back(name);
    }
};

// Called before the first field is decoded, by both decoders, so a record with a surplus member is
// refused without having been changed.
[[noreturn]] inline void UnknownMember(const NrbfFieldPath& where, std::string_view className,
                                       std::string_view member) {
    throw NrbfError(fmt::format("{}: class {} has no field '{}'", where.Text(), className,
                                member));
}

struct FieldMapper {
    const NrbfDocument& document;
    const NrbfDocument::Class& info;
    // Receives one entry per listed field: the index of the class member with that name, or a
    // negative number when the stream's class lacks it. Its size before each append is thus the
    // position of the current field, which is given to Find as the place to expect the name.
    std::vector<int>& members;
    template <class F>
    void operator()(std::string_view name, F&) {
        // Streams list a class's members in the order its fields are declared.
        members.push_back(document.Find(info, name, members.size()));
    }
};

[[noreturn]] inline void Mismatch(const NrbfFieldPath& where, std::string_view expected,
                                  const NrbfDocument& document, const NrbfDocument::Slot& found) {
    throw NrbfError(fmt::format("{}: expected {}, found {}", where.Text(), expected,
                                document.Describe(found)));
}

}  // namespace nrbf_detail

// The mapping of one C++ field type to its stream form.
template <class T>
struct NrbfField {
    using Detail = nrbf_detail::Primitive<T>;

    // The .NET full type name and library of T, as used in generic arguments
    // and array class names.
    static const std::string& FullName() {
        // Built on first use and kept for the life of the program, so the returned reference stays
        // valid and the name comparisons made while decoding do not build the string again.
        static const std::string name = MakeFullName();
        return name;
    }

    // Names are composed recursively from the element type. An array of std::int32_t gives
    // "System.Int32[]", and a list wraps its element's name together with the element's library.
    // The result is compared with class names found in streams, so a change here makes existing
    // saves unreadable as well as altering new ones.
    static std::string MakeFullName() {
        if constexpr (Detail::Is) {
            return std::string(NrbfPrimitiveTypeName(Detail::Type));
        } else if constexpr (std::is_same_v<T, std::string>) {
            return "System.String";
        } else if constexpr (NrbfRecord<T>) {
            return std::string(T::TypeName);
        } else if constexpr (NrbfEnum<T>) {
            return std::string(TypeName(T{}));
        } else if constexpr (nrbf_detail::IsList<T>::value) {
            using U = typename T::value_type;
            // The generic argument carries the element's library, not the list's own. A list of
            // game records is a class of the runtime whose argument belongs to the game.
            return NrbfTypeNames::List(
                NrbfTypeNames::Qualified(NrbfField<U>::FullName(), NrbfField<U>::Library()));
        } else if constexpr (nrbf_detail::IsArray<T>::value) {
            return NrbfField<typename T::value_type>::FullName() + "[]";
        } else if constexpr (nrbf_detail::IsOptional<T>::value) {
            // An optional adds nothing to the name. Whether a value may be null shows only in the
            // values, not in the type description.
            return NrbfField<typename T::value_type>::FullName();
        } else {
            // The condition depends on T so that it fires only when this branch is really
            // instantiated, which turns an unsupported field type into a compile error with a
            // readable message.
            static_assert(sizeof(T) == 0, "this field type has no save-stream form");
        }
    }

    // An array belongs to the library of its element, but a list belongs to the runtime library
    // whatever it holds, because List<T> itself is defined there. An array of game records
    // therefore answers the game library, and a list of the same records the system library.
    static std::string_view Library() {
        if constexpr (NrbfRecord<T> || NrbfEnum<T>) {
            return NrbfTypeNames::GameLibrary;
        } else if constexpr (nrbf_detail::IsArray<T>::value || nrbf_detail::IsOptional<T>::value) {
            return NrbfField<typename T::value_type>::Library();
        } else {
            return NrbfTypeNames::SystemLibrary;
        }
    }

    // The form used when announcing libraries to the writer: runtime types give an empty name in
    // place of the system library's.
    static std::string LibraryName() {
        const auto library = Library();
        return library == NrbfTypeNames::SystemLibrary ? std::string() : std::string(library);
    }

    // How a member of type T is declared in its class record.
    static NrbfMemberInfo Member(std::string name) {
        NrbfMemberInfo member;
        member.Name = std::move(name);
        if constexpr (Detail::Is) {
            member.Type = NrbfBinaryType::Primitive;
            member.Primitive = Detail::Type;
        } else if constexpr (std::is_same_v<T, std::string>) {
            member.Type = NrbfBinaryType::String;
        } else if constexpr (nrbf_detail::IsOptional<T>::value) {
            // A class member declared as a primitive is followed by its bare value, which leaves
            // no room for a null marker, so such an optional is refused at compile time.
            static_assert(!nrbf_detail::Primitive<typename T::value_type>::Is,
                          "nullable primitives have no save-stream form");
            // Takes over the complete declaration of the contained type, including its name, so an
            // optional record is declared exactly like a plain one.
            member = NrbfField<typename T::value_type>::Member(std::move(member.Name));
        } else if constexpr (nrbf_detail::IsArray<T>::value) {
            using U = typename T::value_type;
            // Arrays of strings and of primitives have binary types of their own and need no class
            // name. Other arrays are declared by class name, such as a record's name followed by
            // "[]", with the library of their element.
            if constexpr (std::is_same_v<U, std::string>) {
                member.Type = NrbfBinaryType::StringArray;
            } else if constexpr (nrbf_detail::Primitive<U>::Is) {
                member.Type = NrbfBinaryType::PrimitiveArray;
                member.Primitive = nrbf_detail::Primitive<U>::Type;
            } else {
                ClassMember(member);
            }
        } else {
            ClassMember(member);
        }
        return member;
    }

    // Builds the value-tree form recursively. It must agree with EmitMember, which writes the same
    // shapes straight to a stream; a new field kind has to be added to both, as well as to Member
    // and the two decoders.
    static NrbfValue Encode(const T& value) {
        if constexpr (Detail::Is) {
            return value;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (nrbf_detail::IsOptional<T>::value) {
            if (!value)
                return std::monostate{};
            return NrbfField<typename T::value_type>::Encode(*value);
        } else if constexpr (NrbfRecord<T>) {
            return EncodeRecord(value);
        } else if constexpr (NrbfEnum<T>) {
            auto object = std::make_shared<NrbfObject>();
            object->Class = EnumClass();
            object->Inline = true;
            // Stored in the enum's underlying type, not widened, because DecodeEnum reads it back
            // through that type and the primitive decoder accepts only an exact match.
            object->Values.emplace_back(static_cast<std::underlying_type_t<T>>(value));
            return object;
        } else if constexpr (nrbf_detail::IsList<T>::value) {
            auto object = std::make_shared<NrbfObject>();
            object->Class = ListClass();
            object->Values.reserve(3);
            // The three values follow the member order of ListClass: _items, _size, _version. A
            // vector of three items gives an array of length 3, then 3, then 0. The array has no
            // spare capacity, and the version is a constant that the decoders do not look at.
            object->Values.emplace_back(EncodeItems(value));
            object->Values.emplace_back(static_cast<std::int32_t>(value.size()));
            object->Values.emplace_back(std::int32_t{0});
            return object;
        } else if constexpr (nrbf_detail::IsArray<T>::value) {
            return EncodeItems(value);
        }
    }

    static void Decode(const NrbfValue& value, T& out, const NrbfFieldPath& where) {
        using nrbf_detail::Mismatch;
        // The alternative held must be exactly T. A 16-bit value does not fill a 32-bit field,
        // even though it would fit, since no conversion is tried.
        if constexpr (Detail::Is) {
            if (auto* v = std::get_if<T>(&value)) {
                out = *v;
            } else {
                // Drops the seven characters of "System." so that the message reads "expected
                // Int32" and not "expected System.Int32".
                Mismatch(where, NrbfPrimitiveTypeName(Detail::Type).substr(7), value);
            }
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (auto* v = std::get_if<std::string>(&value)) {
                out = *v;
            } else if (std::holds_alternative<std::monostate>(value)) {
                out.clear();
            } else {
                Mismatch(where, "String", value);
            }
        } else if constexpr (nrbf_detail::IsOptional<T>::value) {
            if (std::holds_alternative<std::monostate>(value)) {
                out.reset();
            } else {
                // The call to emplace makes a fresh value first, so nothing from an earlier
                // content survives, and members absent from the stream show the record's own
                // defaults.
                NrbfField<typename T::value_type>::Decode(value, out.emplace(), where);
            }
        } else if constexpr (NrbfEnum<T>) {
            DecodeEnum(value, out, where);
        } else {
            if (std::holds_alternative<std::monostate>(value)) {
                // A null record, list or array becomes a value-initialized one. The function
                // returns before DecodeRecord, so OnAfterDeserialize does not run for it; working
                // state must already be right in a default-constructed record.
                out = T{};
                return;
            }
            if constexpr (NrbfRecord<T>) {
                const NrbfObject& object = ObjectOf(value, FullName(), where);
                DecodeRecord(object, out, where);
            } else if constexpr (nrbf_detail::IsList<T>::value) {
                const NrbfObject& object = ObjectOf(value, FullName(), where);
                const NrbfValue* items = object.Member("_items");
                const NrbfValue* size = object.Member("_size");
                // Both members are required here, unlike absent members of a record, because the
                // item count cannot be known without them. A stream written by .NET may hold an
                // array longer than the list, and only _size tells how much of it is in use.
                if (items == nullptr || size == nullptr ||
                    !std::holds_alternative<std::int32_t>(*size)) {
                    throw NrbfError(where.Text() + ": a list without _items or _size");
                }
                DecodeItems(*items, out, std::get<std::int32_t>(*size), where);
            } else if constexpr (nrbf_detail::IsArray<T>::value) {
                DecodeItems(value, out, -1, where);
            }
        }
    }

    // Decode, from a value of a document.
    static void DecodeSlot(const NrbfDocument& doc, const NrbfDocument::Slot& slot, T& out,
                           const NrbfFieldPath& where) {
        using nrbf_detail::Mismatch;
        using Kind = NrbfDocument::Slot::Kind;
        if constexpr (Detail::Is) {
            // Both the slot's kind and its primitive type are checked before the bits are read,
            // since the raw bits alone would convert to any type without complaint.
            if (slot.kind != Kind::Primitive || slot.type != Detail::Type)
                Mismatch(where, NrbfPrimitiveTypeName(Detail::Type).substr(7), doc, slot);
            if constexpr (std::is_same_v<T, bool>) {
                // Any non-zero bit pattern reads as true, rather than copying the raw bits into a
                // bool.
                out = slot.bits != 0;
            } else if constexpr (std::is_same_v<T, NrbfDateTime>) {
                // The two time types are wrappers around a 64-bit number, taken over unchanged.
                // EmitMember writes the same number back.
                out = NrbfDateTime{slot.As<std::int64_t>()};
            } else if constexpr (std::is_same_v<T, NrbfTimeSpan>) {
                out = NrbfTimeSpan{slot.As<std::int64_t>()};
            } else {
                out = slot.As<T>();
            }
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (slot.kind == Kind::String) {
                out.assign(doc.Text(slot));
            } else if (slot.kind == Kind::Null) {
                out.clear();
            } else {
                Mismatch(where, "String", doc, slot);
            }
        } else if constexpr (nrbf_detail::IsOptional<T>::value) {
            if (slot.kind == Kind::Null) {
                out.reset();
            } else {
                NrbfField<typename T::value_type>::DecodeSlot(doc, slot, out.emplace(), where);
            }
        } else if constexpr (NrbfEnum<T>) {
            // Two forms are accepted: an enum object, whose value__ member holds the number, and a
            // bare primitive. For an object the pointer is moved to that member; otherwise it
            // stays on the slot itself, and the decoding below serves both.
            const NrbfDocument::Slot* raw = &slot;
            if (slot.kind == Kind::Node) {
                const NrbfDocument::Class* info = doc.ObjectClass(slot);
                if (info == nullptr || info->name != FullName())
                    Mismatch(where, "enum " + FullName(), doc, slot);
                const int member = doc.Find(*info, "value__");
                if (member < 0)
                    throw NrbfError(where.Text() + ": an enum without value__");
                raw = &doc.Values(doc.NodeOf(slot))[static_cast<std::size_t>(member)];
            }
            std::underlying_type_t<T> number{};
            NrbfField<std::underlying_type_t<T>>::DecodeSlot(doc, *raw, number, where);
            // The number has passed the check of its underlying type, but it is not compared with
            // the enumerators, so a value without a name reaches the record as it is.
            out = static_cast<T>(number);
        } else {
            if (slot.kind == Kind::Null) {
                out = T{};
                return;
            }
            if constexpr (NrbfRecord<T>) {
                DecodeRecordSlot(doc, slot, out, where, true);
            } else if constexpr (nrbf_detail::IsList<T>::value) {
                // The class is checked before the values are touched. The member positions found
                // in this class description then index the values of the same object.
                const NrbfDocument::Class& info = ClassOfSlot(doc, slot, where);
                const auto values = doc.Values(doc.NodeOf(slot));
                const int items = doc.Find(info, "_items");
                const int size = doc.Find(info, "_size");
                if (items < 0 || size < 0 || values[static_cast<std::size_t>(size)].kind !=
                                                 NrbfDocument::Slot::Kind::Primitive ||
                    values[static_cast<std::size_t>(size)].type != NrbfPrimitiveType::Int32) {
                    throw NrbfError(where.Text() + ": a list without _items or _size");
                }
                DecodeItemsSlot(doc, values[static_cast<std::size_t>(items)], out,
                                values[static_cast<std::size_t>(size)].As<std::int32_t>(), where);
            } else if constexpr (nrbf_detail::IsArray<T>::value) {
                DecodeItemsSlot(doc, slot, out, -1, where);
            }
        }
    }

    // `nested`: a record inside another, whose messages name a wrong class as
    // the value-tree decoder does.
    static void DecodeRecordSlot(const NrbfDocument& doc, const NrbfDocument::Slot& slot,
                                 T& record, const NrbfFieldPath& where,
                                 bool nested = false) requires NrbfRecord<T> {
        const NrbfDocument::Class* info = doc.ObjectClass(slot);
        if (info == nullptr)
            nrbf_detail::Mismatch(where, "class " + FullName(), doc, slot);
        const NrbfDocument::Node& node = doc.NodeOf(slot);
        static const char typeKey = 0;
        std::int64_t members = doc.FieldMap(node.type, &typeKey);
        if (members < 0) {
            // The first object of this class: its name is checked and its
            // members matched to the fields once.
            if (info->name != T::TypeName) {
                // This check is made only while no field map exists for this pair of stream class
                // and record type. A map is stored at the end of the block, after the checks, so a
                // class that failed them gets none and is examined again next time.
                throw NrbfError(fmt::format("{}: expected class {}, found {}{}", where.Text(),
                                            T::TypeName, nested ? "class " : "", info->name));
            }
            // Reused between calls to save allocations. It holds one map at a time, which is
            // enough because the mapping is finished and handed to SetFieldMap before fields are
            // decoded, when a nested record of the same type could enter this function again.
            thread_local std::vector<int> found;
            found.clear();
            nrbf_detail::FieldMapper mapper{doc, *info, found};
            record.Fields(mapper);
            const auto streamMembers = doc.Members(*info);
            for (std::size_t i = 0; i < streamMembers.size(); ++i) {
                // A member index that no field claimed means the stream has data the record does
                // not list. With stream members a, b, c and a map of 0, 2, index 1 is not found
                // and b is reported.
                if (std::find(found.begin(), found.end(), static_cast<int>(i)) == found.end())
                    nrbf_detail::UnknownMember(where, T::TypeName, streamMembers[i].name);
            }
            // Kept under the node's class and the address of typeKey. That static exists once per
            // record type, so its address tells record types apart without any registration, and
            // two record types decoded from one class do not share a map.
            members = doc.SetFieldMap(node.type, &typeKey, found);
        }
        nrbf_detail::DocumentDecoder decoder{doc, doc.Values(node), members, where};
        record.Fields(decoder);
        nrbf_detail::AfterDeserialize(record);
    }

    // The class description of record T, built once from its field list.
    static std::shared_ptr<const NrbfClassInfo> RecordClass() requires NrbfRecord<T> {
        static const std::shared_ptr<const NrbfClassInfo> info = [] {
            auto made = std::make_shared<NrbfClassInfo>();
            made->Name = std::string(T::TypeName);
            made->LibraryName = std::string(NrbfTypeNames::GameLibrary);
            // Needed only so that Fields has something to visit, so a record must be default
            // constructible. The description is built once, from this default object, which is
            // another reason why the field list must not depend on the record's contents.
            T prototype{};
            nrbf_detail::Describer describer{*made};
            prototype.Fields(describer);
            return std::shared_ptr<const NrbfClassInfo>(std::move(made));
        }();
        return info;
    }

    // The hook must run before the encoder, because Fields copies the values at that moment.
    // Nested records are encoded from within Fields, so their own hooks run after this one, and a
    // parent's hook may still change its children.
    static std::shared_ptr<NrbfObject> EncodeRecord(const T& record) requires NrbfRecord<T> {
        auto object = std::make_shared<NrbfObject>();
        object->Class = RecordClass();
        object->Inline = nrbf_detail::IsValueTypeRecord<T>();
        object->Values.reserve(object->Class->Members.size());
        nrbf_detail::BeforeSerialize(record);
        nrbf_detail::Encoder encoder{object->Values};
        // The field list is one template for reading and writing; writing only reads.
        const_cast<T&>(record).Fields(encoder);
        return object;
    }

    // Members are checked in two directions with different results: a stream member that the
    // record does not list is an error, found before any field is changed, while a listed field
    // that the stream lacks is passed over by Decoder.
    static void DecodeRecord(const NrbfObject& object, T& record,
                             const NrbfFieldPath& where) requires NrbfRecord<T> {
        if (!object.Class || object.Class->Name != T::TypeName) {
            // An object may come without a class description, which is reported with "?" as the
            // name found.
            throw NrbfError(fmt::format("{}: expected class {}, found {}", where.Text(),
                                        T::TypeName, object.Class ? object.Class->Name : "?"));
        }
        thread_local std::vector<std::string_view> names;
        names.clear();
        nrbf_detail::NameLister lister{names};
        record.Fields(lister);
        for (const auto& member : object.Class->Members) {
            // Reads the name buffer completely before the fields are decoded. Nested records of
            // the same type refill it, so it must not be used after Fields is called with the
            // decoder.
            if (std::find(names.begin(), names.end(), member.Name) == names.end())
                nrbf_detail::UnknownMember(where, T::TypeName, member.Name);
        }
        nrbf_detail::Decoder decoder{object, where};
        record.Fields(decoder);
        nrbf_detail::AfterDeserialize(record);
    }

    // Writes a field of type T as its member value: raw for primitives, else
    // the record that belongs there (as the value-tree writer would write
    // what Encode makes of it).
    static void EmitMember(NrbfStreamWriter& w, const T& value, int depth) {
        if constexpr (Detail::Is) {
            if constexpr (std::is_same_v<T, bool>) {
                w.PutBool(value);
            } else if constexpr (std::is_same_v<T, NrbfDateTime>) {
                // Only the 64-bit number is written, with no type marker; the member's primitive
                // type in the class header is what tells a reader how to interpret it.
                w.PutLittle<std::int64_t>(value.Binary);
            } else if constexpr (std::is_same_v<T, NrbfTimeSpan>) {
                w.PutLittle<std::int64_t>(value.Ticks);
            } else {
                w.PutLittle<T>(value);
            }
        } else if constexpr (std::is_same_v<T, std::string>) {
            w.PutStringRecord(value);
        } else if constexpr (nrbf_detail::IsOptional<T>::value) {
            if (value) {
                // The contained value is written as if there were no optional around it, which
                // matches the declaration made by Member.
                NrbfField<typename T::value_type>::EmitMember(w, *value, depth);
            } else {
                w.PutNull();
            }
        } else if constexpr (NrbfRecord<T>) {
            if constexpr (nrbf_detail::IsValueTypeRecord<T>()) {
                // A record of value type goes into the stream at this very place, so the current
                // depth is handed along for nested in-place records. The branch for references
                // takes no depth.
                w.WriteNewInPlace(&value, &EmitRecordNode, depth);
            } else {
                w.WriteNewReference(&value, &EmitRecordNode);
            }
        } else if constexpr (NrbfEnum<T>) {
            // Enums are value types in .NET, so they take the in-place path without the
            // IsValueType constant that records need.
            w.WriteNewInPlace(&value, &EmitEnumNode, depth);
        } else if constexpr (nrbf_detail::IsList<T>::value) {
            w.WriteNewReference(&value, &EmitListNode);
        } else if constexpr (nrbf_detail::IsArray<T>::value) {
            // An array is passed as its own node, whereas a list goes through EmitListNode, which
            // adds the surrounding object.
            w.WriteNewReference(&value, &EmitItemsNode<T>);
        }
    }

    // Reserves one slot per C++ type for the whole program, on first use, and not one per stream.
    // The number is passed to WriteClassHeader along with the description, so a type must keep
    // giving the same slot.
    static int ClassSlot() {
        static const int slot = NrbfStreamWriter::NewClassSlot();
        return slot;
    }

    // Writes the library, then the class header, then the field values with nothing between them.
    // The library has to come first, because in this format a class record refers to its library
    // by an id that must already be defined. Taking an untyped pointer lets the writer treat
    // records, enums, lists and arrays alike; the caller must pair the pointer with the emitter of
    // its real type.
    static void EmitRecordNode(NrbfStreamWriter& w, const void* node, std::int32_t id,
                               int depth) requires NrbfRecord<T> {
        // Every member of a record lives in the game's library or the runtime's,
        // so the library the record needs is the only one to ask for.
        w.EnsureLibrary(NrbfTypeNames::GameLibrary);
        static const NrbfClassInfo& info = *RecordClass();
        nrbf_detail::BeforeSerialize(*static_cast<const T*>(node));
        w.WriteClassHeader(info, ClassSlot(), id);
        nrbf_detail::Emitter emitter{w, depth};
        // The field list is one template for reading and writing; writing only reads.
        const_cast<T*>(static_cast<const T*>(node))->Fields(emitter);
    }

private:
    // The value__ member is a primitive, so its bytes follow the header directly, in the width of
    // the underlying type. Nothing can nest inside, which is why the depth is unused.
    static void EmitEnumNode(NrbfStreamWriter& w, const void* node, std::int32_t id,
                             int) requires NrbfEnum<T> {
        w.EnsureLibrary(NrbfTypeNames::GameLibrary);
        static const NrbfClassInfo& info = *EnumClass();
        w.WriteClassHeader(info, ClassSlot(), id);
        w.PutLittle(static_cast<std::underlying_type_t<T>>(*static_cast<const T*>(node)));
    }

    // One vector plays two nodes: it is received here as the list object, and the same address is
    // passed on with EmitItemsNode as the array behind _items. The library asked for is that of
    // the items' array, because the header declares _items with it, while the list class itself
    // belongs to the runtime. The values after the header keep the order of ListClass.
    static void EmitListNode(NrbfStreamWriter& w, const void* node, std::int32_t id,
                             int) requires nrbf_detail::IsList<T>::value {
        using Items = NrbfArrayOf<typename T::value_type>;
        const T& list = *static_cast<const T*>(node);
        w.EnsureLibrary(NrbfField<Items>::LibraryName());
        static const NrbfClassInfo& info = *ListClass();
        w.WriteClassHeader(info, ClassSlot(), id);
        w.WriteNewReference(&list, &EmitItemsNode<T>);
        w.PutLittle<std::int32_t>(static_cast<std::int32_t>(list.size()));
        w.PutLittle<std::int32_t>(0);
    }

    // A template over the container because it is reached both with a vector, from a list, and
    // with an NrbfArrayOf, from an array field. It picks the same array record kinds as
    // EncodeItems, and the two choices must stay in step.
    template <class Items>
    static void EmitItemsNode(NrbfStreamWriter& w, const void* node, std::int32_t id, int depth) {
        using U = typename Items::value_type;
        const Items& items = *static_cast<const Items*>(node);
        const auto length = static_cast<std::int32_t>(items.size());
        if constexpr (nrbf_detail::Primitive<U>::Is) {
            w.WriteArrayHeader(NrbfArray::Record::SinglePrimitive, id, length,
                               NrbfBinaryType::Primitive, nrbf_detail::Primitive<U>::Type, {}, {});
        } else if constexpr (std::is_same_v<U, std::string>) {
            w.WriteArrayHeader(NrbfArray::Record::SingleString, id, length,
                               NrbfBinaryType::String, NrbfPrimitiveType::Int32, {}, {});
        } else {
            // An element is declared the way a member is, so Member is reused with an empty name
            // and only its type, class name and library are taken. It depends on the element type
            // alone and can be kept for later arrays.
            static const NrbfMemberInfo element = NrbfField<U>::Member({});
            w.EnsureLibrary(element.LibraryName);
            w.WriteArrayHeader(NrbfArray::Record::Binary, id, length, element.Type,
                               NrbfPrimitiveType::Int32, element.ClassName, element.LibraryName);
        }
        // The items follow the header directly and must be exactly as many as the length written
        // in it, since the array has no end marker.
        for (const U& item : items)
            NrbfField<U>::EmitMember(w, item, depth);
    }

    // Fills in the type, class name and library, and leaves the member's name as Member set it.
    // LibraryName stays empty for a system class, which the array emitter relies on when it passes
    // that name to EnsureLibrary.
    static void ClassMember(NrbfMemberInfo& member) {
        // Classes of the runtime library (List<T>, and arrays of them) are system
        // classes; the game's records and enums are classes of its library.
        if (Library() == NrbfTypeNames::SystemLibrary) {
            member.Type = NrbfBinaryType::SystemClass;
        } else {
            member.Type = NrbfBinaryType::Class;
            member.LibraryName = std::string(Library());
        }
        member.ClassName = FullName();
    }

    // Describes an enum as .NET does: a class with the single member value__ in the underlying
    // type. Changing an enum's underlying type therefore changes the stream, and older saves then
    // fail the exact type check.
    static std::shared_ptr<const NrbfClassInfo> EnumClass() requires NrbfEnum<T> {
        static const std::shared_ptr<const NrbfClassInfo> info = [] {
            auto made = std::make_shared<NrbfClassInfo>();
            made->Name = FullName();
            made->LibraryName = std::string(NrbfTypeNames::GameLibrary);
            made->Members.push_back(NrbfField<std::underlying_type_t<T>>::Member("value__"));
            return std::shared_ptr<const NrbfClassInfo>(std::move(made));
        }();
        return info;
    }

    // A bare number is accepted as well as an enum object. In both cases the underlying type's
    // decoder checks the number, so the class name and the number's width must both be right for
    // an object.
    static void DecodeEnum(const NrbfValue& value, T& out,
                           const NrbfFieldPath& where) requires NrbfEnum<T> {
        using Underlying = std::underlying_type_t<T>;
        const NrbfValue* raw = &value;
        if (auto* object = std::get_if<std::shared_ptr<NrbfObject>>(&value)) {
            if (!(*object)->Class || (*object)->Class->Name != FullName()) {
                nrbf_detail::Mismatch(where, "enum " + FullName(), value);
            }
            raw = (*object)->Member("value__");
            if (raw == nullptr)
                throw NrbfError(where.Text() + ": an enum without value__");
        }
        Underlying number{};
        NrbfField<Underlying>::Decode(*raw, number, where);
        out = static_cast<T>(number);
    }

    static std::shared_ptr<const NrbfClassInfo> ListClass() {
        static const std::shared_ptr<const NrbfClassInfo> info = [] {
            auto made = std::make_shared<NrbfClassInfo>();
            made->Name = FullName();
            using Items = NrbfArrayOf<typename T::value_type>;
            // The items are described through NrbfArrayOf, because the stream declares _items as
            // an array and not as another list. The order here fixes the order of the values in
            // Encode and EmitListNode; change the three together.
            made->Members = {NrbfField<Items>::Member("_items"),
                             NrbfField<std::int32_t>::Member("_size"),
                             NrbfField<std::int32_t>::Member("_version")};
            return std::shared_ptr<const NrbfClassInfo>(std::move(made));
        }();
        return info;
    }

    // The returned reference points into the object that the value holds, so it is valid only as
    // long as that value keeps the object. A value that is no object and an object of another
    // class give separate messages.
    static const NrbfObject& ObjectOf(const NrbfValue& value, const std::string& expected,
                                      const NrbfFieldPath& where) {
        auto* object = std::get_if<std::shared_ptr<NrbfObject>>(&value);
        if (object == nullptr)
            nrbf_detail::Mismatch(where, "class " + expected, value);
        if (!(*object)->Class || (*object)->Class->Name != expected) {
            throw NrbfError(fmt::format("{}: expected class {}, found {}", where.Text(), expected,
                                        NrbfDescribe(value)));
        }
        return **object;
    }

    // The document counterpart of ObjectOf. It returns the class description and not the object,
    // because the values are then looked up by member position.
    static const NrbfDocument::Class& ClassOfSlot(const NrbfDocument& doc,
                                                  const NrbfDocument::Slot& slot,
                                                  const NrbfFieldPath& where) {
        const NrbfDocument::Class* info = doc.ObjectClass(slot);
        if (info == nullptr)
            nrbf_detail::Mismatch(where, "class " + FullName(), doc, slot);
        if (info->name != FullName()) {
            throw NrbfError(fmt::format("{}: expected class {}, found {}", where.Text(),
                                        FullName(), doc.Describe(slot)));
        }
        return *info;
    }

    template <class Items>
    static void DecodeItemsSlot(const NrbfDocument& doc, const NrbfDocument::Slot& slot,
                                Items& out, std::int32_t used, const NrbfFieldPath& where) {
        using U = typename Items::value_type;
        using Kind = NrbfDocument::Slot::Kind;
        // The order of the tests matters: the slot must be a node before NodeOf is asked for it,
        // and the node an array before its rank is read. Arrays of more than one dimension are
        // refused.
        if (slot.kind != Kind::Node || !doc.NodeOf(slot).isArray ||
            doc.ArrayOf(doc.NodeOf(slot)).rank != 1) {
            nrbf_detail::Mismatch(where, "an array", doc, slot);
        }
        const NrbfDocument::Node& node = doc.NodeOf(slot);
        const std::int64_t length = doc.ArrayOf(node).length;
        // A negative count stands for the whole array, which is how array fields call this with
        // -1.
        if (used < 0)
            used = static_cast<std::int32_t>(length);
        // Compared before the reserve below, so the memory asked for is bounded by the array's
        // length and not by a free-standing number. A _size of 5 over an array of 4 is an error.
        if (used > length) {
            throw NrbfError(fmt::format("{}: a list of {} items in an array of {}", where.Text(),
                                        used, length));
        }
        out.clear();
        out.reserve(static_cast<std::size_t>(used));
        for (const NrbfDocument::Slot& item : doc.Values(node)) {
            // Stops at the used count before looking at the next item. With _size 3 over an array
            // of 4, as .NET leaves behind when a list has spare capacity, the unused fourth slot
            // may be null without causing an error.
            if (static_cast<std::int64_t>(out.size()) >= used)
                break;
            // A null run is one slot that stands for several nulls, so counting it as a single
            // item would misplace those after it. Within the used part either form ends the
            // decoding.
            if (item.kind == Kind::Null || item.kind == Kind::NullRun)
                throw NrbfError(fmt::format("{}: item {} is null", where.Text(), out.size()));
            // Made before the item is appended, while the size still equals the index of the item
            // about to be read.
            NrbfFieldPath path{&where, {}, out.size()};
            NrbfField<U>::DecodeSlot(doc, item, out.emplace_back(), path);
        }
    }

    template <class Items>
    static std::shared_ptr<NrbfArray> EncodeItems(const Items& items) {
        using U = typename Items::value_type;
        auto array = std::make_shared<NrbfArray>();
        // One length makes this a single-dimension array, the only shape DecodeItems accepts.
        array->Lengths = {static_cast<std::int32_t>(items.size())};
        if constexpr (nrbf_detail::Primitive<U>::Is) {
            array->Kind = NrbfArray::Record::SinglePrimitive;
            array->ElementType = NrbfBinaryType::Primitive;
            array->ElementPrimitive = nrbf_detail::Primitive<U>::Type;
        } else if constexpr (std::is_same_v<U, std::string>) {
            array->Kind = NrbfArray::Record::SingleString;
            array->ElementType = NrbfBinaryType::String;
        } else {
            // An item has to be something that can be declared by one element type and is not
            // null, so optionals and arrays of arrays stop here at compile time. A list of lists
            // is allowed, since the inner list is a class.
            static_assert(!nrbf_detail::IsOptional<U>::value && !nrbf_detail::IsArray<U>::value,
                          "lists and arrays hold records, enums, strings, primitives or lists");
            NrbfMemberInfo element = NrbfField<U>::Member({});
            array->Kind = NrbfArray::Record::Binary;
            array->ElementType = element.Type;
            // The element declaration is a local copy made for this array, so its strings can be
            // moved out; its name was empty from the start.
            array->ElementClassName = std::move(element.ClassName);
            array->ElementLibraryName = std::move(element.LibraryName);
        }
        array->Items.reserve(items.size());
        for (const U& item : items)
            array->Items.push_back(NrbfField<U>::Encode(item));
        return array;
    }

    // Items of an array into a vector; `used` limits them to a list's size
    // (-1: all).
    template <class Items>
    static void DecodeItems(const NrbfValue& value, Items& out, std::int32_t used,
                            const NrbfFieldPath& where) {
        using U = typename Items::value_type;
        auto* array = std::get_if<std::shared_ptr<NrbfArray>>(&value);
        // The pointer is tested first, because the number of dimensions can be read only from an
        // actual array.
        if (array == nullptr || (*array)->Lengths.size() != 1) {
            nrbf_detail::Mismatch(where, "an array", value);
        }
        const std::int64_t length = (*array)->Length();
        if (used < 0)
            used = static_cast<std::int32_t>(length);
        if (used > length) {
            throw NrbfError(fmt::format("{}: a list of {} items in an array of {}", where.Text(),
                                        used, length));
        }
        out.clear();
        out.reserve(static_cast<std::size_t>(used));
        for (const NrbfValue& item : (*array)->Items) {
            // The count is tested before the item, so null slots beyond a list's size are not
            // treated as errors, as in DecodeItemsSlot.
            if (static_cast<std::int64_t>(out.size()) >= used)
                break;
            if (std::holds_alternative<std::monostate>(item) ||
                std::holds_alternative<NrbfNullRun>(item)) {
                throw NrbfError(fmt::format("{}: item {} is null", where.Text(), out.size()));
            }
            // The index is taken before the append below. The reference that emplace_back returns
            // is used only for this one item, so growth of the vector cannot invalidate it while
            // it is in use.
            NrbfFieldPath path{&where, {}, out.size()};
            NrbfField<U>::Decode(item, out.emplace_back(), path);
        }
    }
};

// Whole records: the entry points for the save store and its tests.
struct NrbfRecordCodec {
    // Returns a tree separate from the record. The call may still alter the record, despite the
    // const, when it has an OnBeforeSerialize hook.
    template <NrbfRecord T>
    static std::shared_ptr<NrbfObject> Encode(const T& record) {
        return NrbfField<T>::EncodeRecord(record);
    }

    // From an object of a document.
    template <NrbfRecord T>
    static void Decode(const NrbfDocument& document, const NrbfDocument::Slot& object,
                       T& record) {
        // The root of the path has no parent and bears the record's type name, so messages start
        // with it. It lives on this frame, which outlasts the decoding that refers to it.
        const NrbfFieldPath root{nullptr, T::TypeName};
        NrbfField<T>::DecodeRecordSlot(document, object, record, root);
    }

    // Pass a freshly constructed record: fields absent from the stream keep whatever the record
    // held before the call, not a restored default. When a field fails to decode, the exception
    // leaves the fields before it already overwritten. The same holds for decoding from a
    // document.
    template <NrbfRecord T>
    static void Decode(const NrbfObject& object, T& record) {
        const NrbfFieldPath root{nullptr, T::TypeName};
        NrbfField<T>::DecodeRecord(object, record, root);
    }
};

}  // namespace engine
