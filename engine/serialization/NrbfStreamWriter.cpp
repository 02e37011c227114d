// The stream writer's bookkeeping. Ids follow the .NET formatter's scheme so
// that the same graph comes out as the same bytes: every id request takes the
// next number (also for an object that already has one, except the one asked
// for just before), value types written in place get the negated next number.
#include "engine/serialization/NrbfStreamWriter.h"

#include <fmt/format.h>

#include <atomic>

#include "engine/serialization/NrbfError.h"
#include "engine/serialization/NrbfObject.h"
#include "engine/serialization/NrbfUtf8.h"

namespace engine {

namespace {

// Turns a graph of objects and arrays into one binary stream. A call to Finish writes the header,
// queues the root and drains the queue; each node's write function puts its record and queues the
// nodes it meets for the first time, while value types marked inline are written on the spot by
// recursion. Ids, libraries and written classes are remembered per writer, and since they are not
// cleared at the end, a writer makes a single stream. This counter alone is shared by all writers:
// it numbers class slots, which index each writer's classBySlot.
std::atomic<int> classSlots{0};

// How big the last stream written on this thread came out. A save is mostly as
// big as the one before, so its buffer is made that big (with a little room) at
// once rather than grown from the first size by copying it again and again.
std::size_t& LastStreamSize() {
    // Being thread_local, it needs no lock. It is 0 until a stream has been finished on this
    // thread, and then the constructor falls back on kFirstBufferSize.
    thread_local std::size_t size = 0;
    return size;
}

constexpr std::size_t kFirstBufferSize = 16 * 1024;

}  // namespace

NrbfStreamWriter::NrbfStreamWriter() {
    const std::size_t last = LastStreamSize();
    // The buffer is resized, not just reserved, because bytes are stored by index and used marks
    // where the real ones end. A last stream of 80000 bytes gives 90000; one of 8000 gives 9000,
    // which is below the minimum, so 16384 is taken.
    out.resize(std::max(kFirstBufferSize, last + last / 8));
    queue.reserve(64);
    // An entry of 0 means that the slot's class has not been written in this stream. Slots handed
    // out after this point are not covered here; WriteClassHeader enlarges the table when it meets
    // one.
    classBySlot.assign(static_cast<std::size_t>(classSlots.load()), 0);
}

// fetch_add returns the value before the addition, so slots begin at 0 and no two callers get the
// same one, even from different threads.
int NrbfStreamWriter::NewClassSlot() {
    return classSlots.fetch_add(1);
}

void NrbfStreamWriter::Grow(std::size_t count) {
    // Doubling keeps the number of copies low, and the second term covers a single write larger
    // than that: with 16384 bytes of which 16000 are used, a request for 40000 gives 56000.
    // Pointers into the buffer do not survive this call.
    out.resize(std::max(out.size() * 2, used + count));
}

void NrbfStreamWriter::WriteHeader(std::int32_t rootId) {
    PutU8(NrbfRecordType::SerializedStreamHeader);
    PutLittle<std::int32_t>(rootId);
    // After the root id come the header id, then the major and the minor version of the format.
    PutLittle<std::int32_t>(-1);
    PutLittle<std::int32_t>(1);
    PutLittle<std::int32_t>(0);
}

// rootIdentity is the key by which later references find the root, and root is the pointer that
// writeRoot receives. The nodes are queued as plain pointers, so the graph has to stay alive and
// unchanged until this returns.
std::vector<std::uint8_t> NrbfStreamWriter::Finish(const void* rootIdentity, const void* root,
                                                   NodeWriter writeRoot) {
    // The header names id 1 before any id is given out, so the root must be the first to ask for
    // one.
    WriteHeader(1);
    bool isNew = false;
    queue.push_back({root, writeRoot, IdFor(rootIdentity, isNew)});
    Drain();
    PutU8(NrbfRecordType::MessageEnd);
    // Cuts off the spare room past the last byte written.
    out.resize(used);
    LastStreamSize() = used;
    // The buffer is a member, so without the move it would be copied. The writer's other state
    // stays as it was.
    return std::move(out);
}

std::vector<std::uint8_t> NrbfStreamWriter::FinishTree(const NrbfValue& root) {
    // A null pointer inside the value fails the last test here and in the array case, and so ends
    // at the throw.
    if (auto* object = std::get_if<std::shared_ptr<NrbfObject>>(&root); object && *object)
        return Finish(object->get(), object->get(), &WriteTreeObject);
    if (auto* array = std::get_if<std::shared_ptr<NrbfArray>>(&root); array && *array)
        return Finish(array->get(), array->get(), &WriteTreeArray);
    throw NrbfError("the root of a stream must be an object, an array or a string");
}

std::vector<std::uint8_t> NrbfStreamWriter::FinishWithString(const std::string& text) {
    WriteHeader(1);
    // The string takes id 1 directly, without IdFor, so the counter is moved past it by hand.
    nextId = 2;
    PutU8(NrbfRecordType::BinaryObjectString);
    PutLittle<std::int32_t>(1);
    PutString(text);
    PutU8(NrbfRecordType::MessageEnd);
    out.resize(used);
    return std::move(out);
}

// Nodes come out in the order they were first met: if root 1 refers to 2 and 3, and 2 refers to 4,
// the records follow as 1, 2, 3, 4. A long chain of references therefore lengthens the queue and
// not the call stack, and each queued node starts again at depth 0.
void NrbfStreamWriter::Drain() {
    while (queueHead < queue.size()) {
        // Taken as a copy, because the write call may push to the queue and move its storage.
        const Node next = queue[queueHead++];
        next.write(*this, next.node, next.id, 0);
    }
}

// Only values written in place add to the depth, since they are written by recursion; the limit
// bounds the call stack. A depth equal to MaxNesting still passes.
void NrbfStreamWriter::Nest(int depth) const {
    if (depth > MaxNesting)
        throw NrbfError("objects written in place nest too deep");
}

std::int32_t NrbfStreamWriter::IdFor(const void* identity, bool& isNew) {
    if (identity == previous) {
        isNew = false;
        return previousId;
    }
    // The number is used up even if the identity is already known. Say A has 5 and B has just got
    // 6: asking for A again returns 5 but spends 7, so the next new object gets 8. Asking for A
    // twice in a row spends nothing the second time.
    const std::int32_t candidate = nextId++;
    auto [entry, inserted] = ids.emplace(identity, candidate);
    isNew = inserted;
    previous = identity;
    previousId = entry->second;
    return entry->second;
}

// A library shares the id counter with the objects, so the moment it is added affects the ids that
// follow. It must be written before a class header or type description that names it, because
// those look it up with LibraryId.
void NrbfStreamWriter::AddLibrary(std::string_view name) {
    const std::int32_t id = FreshId();
    libraries.push_back({std::string(name), id, name.data()});
    PutU8(NrbfRecordType::BinaryLibrary);
    PutLittle<std::int32_t>(id);
    PutString(name);
}

std::int32_t NrbfStreamWriter::LibraryId(std::string_view name) const {
    for (const Library& library : libraries) {
        if (library.name == name)
            return library.id;
    }
    throw NrbfError("library '" + std::string(name) + "' was never written");
}

void NrbfStreamWriter::PutString(std::string_view text) {
    // Text that is not valid UTF-8 is replaced by its mended form without an error, so the length
    // prefix is that of the mended text.
    if (!NrbfUtf8::IsValid(text)) {
        PutValidString(NrbfUtf8::Mended(text));
        return;
    }
    PutValidString(text);
}

void NrbfStreamWriter::PutValidString(std::string_view text) {
    if (text.size() > 0x7FFFFFFFu)
        throw NrbfError("a string is longer than 2^31 bytes");
    auto length = static_cast<std::uint32_t>(text.size());
    // A length below 2^31 takes at most five bytes at seven bits each. The room has to be there
    // beforehand, as the loop and the copy below store straight into the buffer.
    Reserve(5 + text.size());
    // The length goes out seven bits at a time, lowest first, with the top bit set while more
    // follow: 300 becomes 0xAC 0x02. The test is at the end so that an empty text still gets its
    // single 0 byte.
    do {
        std::uint8_t byte = length & 0x7F;
        length >>= 7;
        if (length != 0)
            byte |= 0x80;
        out[used++] = byte;
    } while (length != 0);
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!text.empty())
        std::memcpy(out.data() + used, text.data(), text.size());
    used += text.size();
}

// Writes the UTF-8 bytes alone, with no length before them, since the first byte tells how many
// follow. U+20AC takes the three-byte branch and gives 0xE2 0x82 0xAC.
void NrbfStreamWriter::PutChar(char32_t c) {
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

// Puts the bare value with no type byte, so the type must already stand in the stream. A value of
// a kind not listed here, such as a string or an object, writes nothing at all; callers check the
// kind first.
void NrbfStreamWriter::PutRawPrimitive(const NrbfValue& value) {
    std::visit(
        [this](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // bool and the one-byte integers are arithmetic types too, so they have to be tested
            // before the general case at the end.
            if constexpr (std::is_same_v<T, bool>) {
                PutBool(v);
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

void NrbfStreamWriter::PutPrimitiveAs(NrbfPrimitiveType declared, const NrbfValue& value,
                                      const std::string* member, const std::string* className) {
    const auto actual = NrbfPrimitiveTypeOf(value);
    // Raw values carry no type of their own. One of another type could have another width, and a
    // reader would then misread everything after it, so a mismatch is an error and is not
    // converted.
    if (!actual || *actual != declared) {
        // A null member stands for an array item, and className is then not touched; with a member
        // given, className must be given too.
        const std::string where = member == nullptr
                                      ? std::string("an array item")
                                      : fmt::format("member '{}' of {}", *member, *className);
        throw NrbfError(fmt::format("{} is declared {} but holds {}", where,
                                    NrbfPrimitiveTypeName(declared), NrbfDescribe(value)));
    }
    PutRawPrimitive(value);
}

// The result points into the value's own class or array and is valid only as long as that lives.
// Null means that the value brings no library, as with strings, primitives and null pointers.
const std::string* NrbfStreamWriter::ValueLibrary(const NrbfValue& value) {
    if (auto* object = std::get_if<std::shared_ptr<NrbfObject>>(&value)) {
        return *object && (*object)->Class ? &(*object)->Class->LibraryName : nullptr;
    }
    if (auto* array = std::get_if<std::shared_ptr<NrbfArray>>(&value)) {
        return *array ? &(*array)->ElementLibraryName : nullptr;
    }
    return nullptr;
}

// Puts what a type byte leaves open: which primitive, or which class. The remaining types say
// everything in the byte itself and add nothing. For Class the library must have been written
// already, or LibraryId throws.
void NrbfStreamWriter::PutTypeInfo(NrbfBinaryType type, NrbfPrimitiveType primitive,
                                   std::string_view className, std::string_view libraryName) {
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

// A class is described in full once, and later objects only name the id of the object that carried
// the description. The slot finds that id without a lookup by name; callers without a slot pass -1
// and go by name.
void NrbfStreamWriter::WriteClassHeader(const NrbfClassInfo& info, int slot, std::int32_t id) {
    if (slot >= 0) {
        if (static_cast<std::size_t>(slot) >= classBySlot.size())
            classBySlot.resize(static_cast<std::size_t>(slot) + 1, 0);
        // Anything but 0 counts as written, including a negative id, which is what a class gets
        // when first described by a value written in place.
        if (const std::int32_t earlier = classBySlot[static_cast<std::size_t>(slot)]) {
            PutU8(NrbfRecordType::ClassWithId);
            PutLittle<std::int32_t>(id);
            PutLittle<std::int32_t>(earlier);
            return;
        }
    }
    auto written = classes.find(info.Name);
    // The same name is not enough, as the layouts may differ. Comparing addresses first spares the
    // full comparison when the very same description comes again.
    if (written != classes.end() &&
        (written->second.info == &info || *written->second.info == info)) {
        // The class was first written through another route, so the slot learns its id now and the
        // next object takes the short path.
        if (slot >= 0)
            classBySlot[static_cast<std::size_t>(slot)] = written->second.objectId;
        PutU8(NrbfRecordType::ClassWithId);
        PutLittle<std::int32_t>(id);
        PutLittle<std::int32_t>(written->second.objectId);
        return;
    }
    // An empty library name marks a system class, whose record has no library id at its end.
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
        // Two passes, because the format wants all the type bytes together before the details. An
        // int member followed by a class member gives both type bytes, then the primitive type,
        // then the class name and library id.
        for (const auto& member : info.Members)
            PutU8(static_cast<std::uint8_t>(member.Type));
        for (const auto& member : info.Members)
            PutTypeInfo(member.Type, member.Primitive, member.ClassName, member.LibraryName);
    }
    if (!system)
        PutLittle<std::int32_t>(LibraryId(info.LibraryName));
    // If another layout already holds this name, it stays the one referred to, and this one is
    // written in full each time. The address of info is kept, so the description must outlive the
    // writing of the stream.
    if (written == classes.end()) {
        classes.emplace(std::string_view(info.Name), WrittenClass{id, &info});
        if (slot >= 0)
            classBySlot[static_cast<std::size_t>(slot)] = id;
    }
}

void NrbfStreamWriter::WriteArrayHeader(NrbfArray::Record kind, std::int32_t id,
                                        std::int32_t length, NrbfBinaryType elementType,
                                        NrbfPrimitiveType elementPrimitive,
                                        std::string_view elementClass,
                                        std::string_view elementLibrary) {
    switch (kind) {
        case NrbfArray::Record::SinglePrimitive:
            PutU8(NrbfRecordType::ArraySinglePrimitive);
            PutLittle<std::int32_t>(id);
            PutLittle<std::int32_t>(length);
            PutU8(static_cast<std::uint8_t>(elementPrimitive));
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
            // A single-dimension array without bounds; value trees write their
            // other shapes themselves.
            PutU8(NrbfRecordType::BinaryArray);
            PutLittle<std::int32_t>(id);
            PutU8(static_cast<std::uint8_t>(NrbfBinaryArrayType::Single));
            // The number of dimensions, followed by the length of the only one.
            PutLittle<std::int32_t>(1);
            PutLittle<std::int32_t>(length);
            PutU8(static_cast<std::uint8_t>(elementType));
            PutTypeInfo(elementType, elementPrimitive, elementClass, elementLibrary);
            break;
    }
}

// Takes the shortest record for the run: 1 null is one byte, 2 to 255 take two bytes, and 256 or
// more take five. A count of 0 writes nothing, so callers need not test for it.
void NrbfStreamWriter::PutNulls(std::int64_t count) {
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

// Value trees.

void NrbfStreamWriter::WriteTreeObject(NrbfStreamWriter& w, const void* node, std::int32_t id,
                                       int depth) {
    const NrbfObject& object = *static_cast<const NrbfObject*>(node);
    if (!object.Class)
        throw NrbfError("an object has no class description");
    const NrbfClassInfo& info = *object.Class;
    // Values are matched to members by position alone, so a missing or extra one would shift all
    // that follow.
    if (object.Values.size() != info.Members.size()) {
        throw NrbfError(fmt::format("an object of {} has {} values for {} members", info.Name,
                                    object.Values.size(), info.Members.size()));
    }
    // Libraries go before the class header, which looks up their ids and cannot have another
    // record in its middle. The order of these calls also settles the order in which libraries are
    // added, and so their ids.
    w.EnsureLibrary(info.LibraryName);
    for (std::size_t i = 0; i < info.Members.size(); ++i) {
        if (const std::string* library = ValueLibrary(object.Values[i]))
            w.EnsureLibrary(*library);
        w.EnsureLibrary(info.Members[i].LibraryName);
    }
    w.WriteClassHeader(info, -1, id);
    for (std::size_t i = 0; i < info.Members.size(); ++i) {
        const NrbfMemberInfo& member = info.Members[i];
        // With a declared primitive type the header has already told the reader what to expect, so
        // the bare value suffices. Without member types the same value goes through WriteValue,
        // which puts its type in front.
        if (info.HasMemberTypes && member.Type == NrbfBinaryType::Primitive) {
            w.PutPrimitiveAs(member.Primitive, object.Values[i], &member.Name, &info.Name);
        } else {
            w.WriteValue(object.Values[i], depth);
        }
    }
}

void NrbfStreamWriter::WriteTreeArray(NrbfStreamWriter& w, const void* node, std::int32_t id,
                                      int depth) {
    const NrbfArray& array = *static_cast<const NrbfArray*>(node);
    if (array.Lengths.empty())
        throw NrbfError("an array has no lengths");
    std::int64_t count = 0;
    for (const auto& item : array.Items) {
        auto* run = std::get_if<NrbfNullRun>(&item);
        // A run stands for as many elements as its count: an item, a run of 3 and another item
        // make 5.
        count += run ? run->Count : 1;
    }
    if (count != array.Length()) {
        throw NrbfError(
            fmt::format("an array of {} elements holds {} items", array.Length(), count));
    }
    w.EnsureLibrary(array.ElementLibraryName);

    if (array.Kind == NrbfArray::Record::Binary) {
        w.PutU8(NrbfRecordType::BinaryArray);
        w.PutLittle<std::int32_t>(id);
        w.PutU8(static_cast<std::uint8_t>(array.Shape));
        w.PutLittle<std::int32_t>(static_cast<std::int32_t>(array.Lengths.size()));
        for (auto l : array.Lengths)
            w.PutLittle<std::int32_t>(l);
        for (auto b : array.LowerBounds)
            w.PutLittle<std::int32_t>(b);
        w.PutU8(static_cast<std::uint8_t>(array.ElementType));
        w.PutTypeInfo(array.ElementType, array.ElementPrimitive, array.ElementClassName,
                      array.ElementLibraryName);
    } else {
        // The class and library names are left empty because only the Binary kind uses them.
        w.WriteArrayHeader(array.Kind, id, array.Lengths.front(), array.ElementType,
                           array.ElementPrimitive, {}, {});
    }

    // Elements of a primitive type follow one another as bare values, with no records between
    // them, so runs of nulls have no place there.
    const bool raw = array.Kind == NrbfArray::Record::SinglePrimitive ||
                     (array.Kind == NrbfArray::Record::Binary &&
                      array.ElementType == NrbfBinaryType::Primitive);
    std::int64_t nulls = 0;
    for (const auto& item : array.Items) {
        if (raw) {
            w.PutPrimitiveAs(array.ElementPrimitive, item, nullptr, nullptr);
            continue;
        }
        // Nulls are gathered until a real item comes, so neighbours merge: a null and a run of 3
        // before an item go out as one record for 4.
        if (std::holds_alternative<std::monostate>(item)) {
            ++nulls;
        } else if (auto* run = std::get_if<NrbfNullRun>(&item)) {
            nulls += run->Count;
        } else {
            w.PutNulls(nulls);
            nulls = 0;
            w.WriteValue(item, depth);
        }
    }
    // Nulls at the end have no item after them to write them out.
    w.PutNulls(nulls);
}

void NrbfStreamWriter::WriteValue(const NrbfValue& value, int depth) {
    if (std::holds_alternative<std::monostate>(value)) {
        PutNull();
        return;
    }
    if (std::holds_alternative<NrbfNullRun>(value))
        throw NrbfError("a run of nulls outside an array");
    if (auto* text = std::get_if<std::string>(&value)) {
        PutStringRecord(*text);
        return;
    }
    if (auto primitive = NrbfPrimitiveTypeOf(value)) {
        PutU8(NrbfRecordType::MemberPrimitiveTyped);
        PutU8(static_cast<std::uint8_t>(*primitive));
        PutRawPrimitive(value);
        return;
    }
    const void* identity = nullptr;
    NodeWriter write = nullptr;
    bool inPlace = false;
    if (auto* object = std::get_if<std::shared_ptr<NrbfObject>>(&value)) {
        identity = object->get();
        write = &WriteTreeObject;
        inPlace = *object && (*object)->Inline;
    } else if (auto* array = std::get_if<std::shared_ptr<NrbfArray>>(&value)) {
        identity = array->get();
        write = &WriteTreeArray;
        inPlace = *array && (*array)->Inline;
    }
    // A null pointer to an object or array is written like an empty value and takes no id.
    if (identity == nullptr) {
        PutNull();
        return;
    }
    // Only the first meeting is written in place. If the same object is met again, it goes on to
    // the reference below and is named by its negative id.
    if (inPlace && !ids.contains(identity)) {
        // With 7 next in line the value gets -7, and the following request gets 8.
        const std::int32_t id = -(nextId++);
        // Entered before the contents are written, so that a reference back to this value from
        // inside it finds the id and does not start writing it again.
        ids.emplace(identity, id);
        Nest(depth + 1);
        write(*this, identity, id, depth + 1);
        return;
    }
    bool isNew = false;
    const std::int32_t id = IdFor(identity, isNew);
    // Queued at the first meeting only, or the object would be written twice. The reference below
    // goes out at once and may point forward, to a record that Drain writes later.
    if (isNew)
        queue.push_back({identity, write, id});
    PutU8(NrbfRecordType::MemberReference);
    PutLittle<std::int32_t>(id);
}

}  // namespace engine
