// Building and taking apart the save root dictionary.
#include "engine/serialization/NrbfDictionary.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <span>

#include "engine/serialization/NrbfArray.h"
#include "engine/serialization/NrbfDocument.h"
#include "engine/serialization/NrbfError.h"
#include "engine/serialization/NrbfObject.h"
#include "engine/serialization/NrbfRecordHolder.h"
#include "engine/serialization/NrbfStreamWriter.h"
#include "engine/serialization/NrbfTypeNames.h"
#include "engine/serialization/NrbfWriter.h"

namespace engine {

namespace {

// Converts between a list of Int32 keys with values and the .NET Dictionary<int, object> that
// forms the root of a save. There are two ways out: Build makes a value tree, while Write streams
// the same layout directly through the WriteDictionary, WritePairs and WritePair callbacks. Both
// take their class descriptions and bucket count from the same helpers, so a change to the layout
// must be made in both. On the way in, the Parse for a tree writes it to bytes and hands the
// document read from them to the other Parse, which holds the rules.
std::string Int32Name() {
    return NrbfTypeNames::Qualified("System.Int32", NrbfTypeNames::SystemLibrary);
}
std::string ObjectName() {
    return NrbfTypeNames::Qualified("System.Object", NrbfTypeNames::SystemLibrary);
}

// Makes an Int32 member, the one primitive type this layout needs. The class and library names
// stay empty, as they apply to class members only.
NrbfMemberInfo Primitive(std::string name) {
    return {std::move(name), NrbfBinaryType::Primitive, NrbfPrimitiveType::Int32, {}, {}};
}
// The primitive type has no meaning for a class member; it repeats the default of NrbfMemberInfo
// because the defaulted comparison looks at every field.
NrbfMemberInfo SystemClass(std::string name, std::string className) {
    return {std::move(name),
            NrbfBinaryType::SystemClass,
            NrbfPrimitiveType::Int32,
            std::move(className),
            {}};
}

// The order of the members is the order in which WriteDictionary and Build supply the values, so
// they must change together. LibraryName stays empty, which marks a system class.
std::shared_ptr<const NrbfClassInfo> DictionaryClass(bool withPairs) {
    auto make = [](bool pairs) {
        auto info = std::make_shared<NrbfClassInfo>();
        info->Name = NrbfTypeNames::Dictionary(Int32Name(), ObjectName());
        info->Members = {Primitive("Version"),
                         SystemClass("Comparer", NrbfTypeNames::EqualityComparer(Int32Name())),
                         Primitive("HashSize")};
        if (pairs) {
            // An empty dictionary has no such member at all, rather than a null one. Being last,
            // it leaves the positions of the other three the same in both variants.
            info->Members.push_back(SystemClass(
                "KeyValuePairs", NrbfTypeNames::KeyValuePair(Int32Name(), ObjectName()) + "[]"));
        }
        return std::shared_ptr<const NrbfClassInfo>(std::move(info));
    };
    // Both variants are made once, on the first call, and then shared by all dictionaries.
    static const auto full = make(true);
    static const auto empty = make(false);
    return withPairs ? full : empty;
}

// The class has no members, so a comparer is complete with its header alone and Build leaves its
// Values empty.
std::shared_ptr<const NrbfClassInfo> ComparerClass() {
    static const auto info = [] {
        auto made = std::make_shared<NrbfClassInfo>();
        made->Name = NrbfTypeNames::EqualityComparer(Int32Name());
        return std::shared_ptr<const NrbfClassInfo>(std::move(made));
    }();
    return info;
}

// Key first, then value, as WritePair writes them. The value is declared as Object, which lets
// each entry hold a different type.
std::shared_ptr<const NrbfClassInfo> PairClass() {
    static const auto info = [] {
        auto made = std::make_shared<NrbfClassInfo>();
        made->Name = NrbfTypeNames::KeyValuePair(Int32Name(), ObjectName());
        made->Members = {Primitive("key"),
                         {"value", NrbfBinaryType::Object, NrbfPrimitiveType::Int32, {}, {}}};
        return std::shared_ptr<const NrbfClassInfo>(std::move(made));
    }();
    return info;
}

// The dictionary written node by node, as the value-tree writer writes what
// Build makes: the dictionary, its comparer, the array of pairs, each pair in
// place.
using Stored = NrbfDictionary::Stored;

// The node is ignored: with no members, nothing follows the header.
void WriteComparer(NrbfStreamWriter& w, const void*, std::int32_t id, int) {
    w.WriteClassHeader(*ComparerClass(), -1, id);
}

// An entry carries its content either as a record that writes itself or as a ready value, and the
// record wins when both are set. Write has already made sure that one of them is there.
void WritePair(NrbfStreamWriter& w, const void* node, std::int32_t id, int depth) {
    const Stored& entry = *static_cast<const Stored*>(node);
    // The library is dealt with before the pair's header, because from there on header, key and
    // value must follow one another without a break.
    if (entry.record != nullptr) {
        w.EnsureLibrary(entry.record->Library());
    } else if (const std::string* library = NrbfStreamWriter::ValueLibrary(*entry.value)) {
        w.EnsureLibrary(*library);
    }
    // Pairs are the class that repeats within one dictionary, so their header gets a slot of its
    // own, taken once per process; the dictionary and comparer headers pass -1.
    static const int slot = NrbfStreamWriter::NewClassSlot();
    static const NrbfClassInfo& pair = *PairClass();
    w.WriteClassHeader(pair, slot, id);
    // The key is a primitive member, so it is written as four bare bytes with no record around it.
    w.PutLittle<std::int32_t>(entry.key);
    if (entry.record != nullptr) {
        entry.record->Write(w, depth);
    } else {
        w.WriteValue(*entry.value, depth);
    }
}

void WritePairs(NrbfStreamWriter& w, const void* node, std::int32_t id, int depth) {
    const auto& entries = *static_cast<const std::span<const Stored>*>(node);
    const NrbfClassInfo& pair = *PairClass();
    // The header announces the number of elements, so the loop below must write exactly one pair
    // for each entry.
    w.WriteArrayHeader(NrbfArray::Record::Binary, id, static_cast<std::int32_t>(entries.size()),
                       NrbfBinaryType::SystemClass, NrbfPrimitiveType::Int32, pair.Name, {});
    for (const Stored& entry : entries)
        w.WriteNewInPlace(&entry, &WritePair, depth);
}

// The node is the span of entries; WriteComparer and WritePairs are given the same pointer, and
// WritePairs relies on it being that span.
void WriteDictionary(NrbfStreamWriter& w, const void* node, std::int32_t id, int) {
    const auto& entries = *static_cast<const std::span<const Stored>*>(node);
    const auto count = static_cast<std::int32_t>(entries.size());
    // The class chosen here fixes how many values must follow: three for an empty dictionary, four
    // otherwise.
    w.WriteClassHeader(*DictionaryClass(count > 0), -1, id);
    w.PutLittle<std::int32_t>(count);  // the version: one change per addition
    w.WriteNewReference(node, &WriteComparer);
    w.PutLittle<std::int32_t>(NrbfDictionary::BucketCount(count));
    // The same test as for the class above; if the two differed, the values would no longer match
    // the header.
    if (count > 0)
        w.WriteNewReference(node, &WritePairs);
}

// `usual`: the name as this game and the .NET runtime write it, which saves
// the walk through the arguments.
bool IsGeneric(std::string_view name, std::string_view usual, std::string_view prefix,
               std::initializer_list<std::string_view> arguments) {
    // The prefix alone does not settle it, as it ends where the type arguments begin; these are
    // compared separately, so a name spelt otherwise than usual can still match.
    return name == usual ||
           (name.starts_with(prefix) && NrbfTypeNames::HasGenericArguments(name, arguments));
}

}  // namespace

// Replays the growth from 3 until count fits. For 10 entries: 3 is too small, the first prime from
// 6 up is 7, still too small, and the first from 14 up is 17, which is the result. Exactly 3
// entries stay at 3.
std::int32_t NrbfDictionary::BucketCount(std::int32_t count) {
    // The sizes the .NET dictionary grows through: the first prime of its table
    // at least twice the old size.
    static constexpr std::array<std::int32_t, 72> primes = {
        3,       7,       11,      17,      23,      29,      37,      47,      59,
        71,      89,      107,     131,     163,     197,     239,     293,     353,
        431,     521,     631,     761,     919,     1103,    1327,    1597,    1931,
        2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
        12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,
        62851,   75431,   90523,   108631,  130363,  156437,  187751,  225307,  270371,
        324449,  389357,  467237,  560689,  672827,  807403,  968897,  1162687, 1395263,
        1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};
    // Parse takes a HashSize of 0 as the sign of an empty dictionary, so this value must stay tied
    // to having no entries.
    if (count <= 0)
        return 0;
    std::int64_t size = 3;
    while (count > size) {
        // Held in 64 bits, so the doubling cannot overflow.
        const std::int64_t wanted = size * 2;
        std::int64_t next = 0;
        for (std::int32_t prime : primes) {
            if (prime >= wanted) {
                next = prime;
                break;
            }
        }
        if (next == 0) {
            // Past the table the next size is searched for, beginning with the first odd number
            // from wanted up. Growth from 3 passes through 5999471, whose double is above the last
            // table entry, so this is reached only for more than 5999471 entries.
            for (next = wanted | 1;; next += 2) {
                // A candidate is also passed over when it is one more than a multiple of 101, even
                // if it is prime.
                bool prime = (next - 1) % 101 != 0;
                for (std::int64_t d = 3; prime && d * d <= next; d += 2)
                    prime = next % d != 0;
                if (prime)
                    break;
            }
        }
        size = next;
    }
    return static_cast<std::int32_t>(size);
}

// All entries are checked before the first byte is written, so a missing value is reported by its
// key and no partial stream is made. Keys should be distinct, since Parse refuses a repeat.
std::vector<std::uint8_t> NrbfDictionary::Write(std::span<const Stored> entries) {
    for (const Stored& entry : entries) {
        if (entry.record == nullptr && entry.value == nullptr)
            throw NrbfError(fmt::format("dictionary key {} has no value", entry.key));
    }
    NrbfStreamWriter writer;
    // The callbacks receive the address of the local span, which holds because Finish returns the
    // bytes before the span goes away.
    return writer.Finish(&entries, &entries, &WriteDictionary);
}

// Makes the tree form of what WriteDictionary streams. Values must line up by position with the
// members of the class set on the same object.
NrbfValue NrbfDictionary::Build(const std::vector<Entry>& entries) {
    const auto count = static_cast<std::int32_t>(entries.size());
    auto dictionary = std::make_shared<NrbfObject>();
    dictionary->Class = DictionaryClass(count > 0);
    auto comparer = std::make_shared<NrbfObject>();
    comparer->Class = ComparerClass();
    // In member order: Version, Comparer, HashSize. Version equals the count, as if each entry had
    // been added once.
    dictionary->Values = {count, comparer, BucketCount(count)};
    if (count > 0) {
        auto pairs = std::make_shared<NrbfArray>();
        pairs->Kind = NrbfArray::Record::Binary;
        pairs->Lengths = {count};
        pairs->ElementType = NrbfBinaryType::SystemClass;
        pairs->ElementClassName = PairClass()->Name;
        pairs->Items.reserve(entries.size());
        for (const auto& [key, value] : entries) {
            auto pair = std::make_shared<NrbfObject>();
            pair->Class = PairClass();
            pair->Inline = true;  // a struct: written inside the array
            pair->Values = {key, value};
            pairs->Items.emplace_back(std::move(pair));
        }
        // The fourth value goes with the fourth member, which DictionaryClass includes under the
        // same condition.
        dictionary->Values.emplace_back(std::move(pairs));
    }
    return dictionary;
}

std::vector<NrbfDictionary::Entry> NrbfDictionary::Parse(const NrbfValue& root) {
    // One set of rules for both forms: the tree is laid out as a stream and
    // read as a document.
    const auto bytes = NrbfWriter::Write(root);
    const auto document = NrbfDocument::Read(bytes);
    std::vector<Entry> entries;
    // The slots belong to the document, which ends with this function, so each is turned into a
    // value of its own here.
    for (const auto& [key, value] : Parse(*document))
        entries.emplace_back(key, document->ToValue(*value));
    return entries;
}

// Checks the root's class, then its members, then each pair, and throws NrbfError at the first
// mismatch. The returned pointers refer to slots of the document, so it must outlive the result.
// Entries keep the order of the stream.
std::vector<std::pair<std::int32_t, const NrbfDocument::Slot*>> NrbfDictionary::Parse(
    const NrbfDocument& document) {
    using Kind = NrbfDocument::Slot::Kind;
    const NrbfDocument::Slot& root = document.Root();
    const NrbfDocument::Class* info = document.ObjectClass(root);
    if (info == nullptr ||
        !IsGeneric(info->name, DictionaryClass(true)->Name,
                       "System.Collections.Generic.Dictionary`2[[",
                   {"System.Int32", "System.Object"})) {
        throw NrbfError("the root is " + document.Describe(root) +
                        ", not a Dictionary<int, object>");
    }
    // As the .NET dictionary restores itself: Version, Comparer and HashSize
    // must be there, and the pairs may be absent only when the bucket count says
    // the dictionary was empty. A damaged member name is an unreadable file,
    // never an empty save.
    const auto values = document.Values(document.NodeOf(root));
    // Gives a null pointer only when the class has no member of that name; a member that is there
    // but holds null still gives a slot.
    auto member = [&](const char* name) -> const NrbfDocument::Slot* {
        const int index = document.Find(*info, name);
        return index < 0 ? nullptr : &values[static_cast<std::size_t>(index)];
    };
    auto int32Member = [&](const char* name) {
        const NrbfDocument::Slot* value = member(name);
        if (value == nullptr || value->kind != Kind::Primitive ||
            value->type != NrbfPrimitiveType::Int32) {
            throw NrbfError(fmt::format("the dictionary's {} is {}, not an Int32", name,
                                        value ? document.Describe(*value) : "missing"));
        }
        return value->As<std::int32_t>();
    };
    // Only its presence and type matter; the number is not used.
    int32Member("Version");
    const std::int32_t hashSize = int32Member("HashSize");
    if (hashSize < 0)
        throw NrbfError(fmt::format("the dictionary's HashSize is {}", hashSize));
    // Tests presence only, so a Comparer that holds null is accepted.
    if (member("Comparer") == nullptr)
        throw NrbfError("the dictionary has no Comparer");

    std::vector<std::pair<std::int32_t, const NrbfDocument::Slot*>> entries;
    const NrbfDocument::Slot* pairs = member("KeyValuePairs");
    const bool noPairs = pairs == nullptr || pairs->kind == Kind::Null;
    const bool isArray = !noPairs && pairs->kind == Kind::Node && document.NodeOf(*pairs).isArray;
    // For an empty dictionary the pairs may be absent, null or an array of length 0; anything else
    // contradicts the HashSize.
    if (hashSize == 0) {
        if (!noPairs && (!isArray || document.ArrayOf(document.NodeOf(*pairs)).length != 0))
            throw NrbfError("the dictionary's HashSize is 0 but it holds KeyValuePairs");
        return entries;
    }
    if (noPairs) {
        throw NrbfError(fmt::format("the dictionary's KeyValuePairs are missing (HashSize {})",
                                    hashSize));
    }
    // An array of more than one dimension is refused as well, since the items are read below as
    // one plain list.
    if (!isArray || document.ArrayOf(document.NodeOf(*pairs)).rank != 1) {
        throw NrbfError("the dictionary's KeyValuePairs is " + document.Describe(*pairs) +
                        ", not an array");
    }
    const auto items = document.Values(document.NodeOf(*pairs));
    entries.reserve(items.size());
    const NrbfDocument::Class* checkedPairClass = nullptr;
    int keyIndex = -1;  // of the checked pair class
    int valueIndex = -1;
    for (const NrbfDocument::Slot& item : items) {
        const NrbfDocument::Class* pair = document.ObjectClass(item);
        if (pair != checkedPairClass) {
            if (pair == nullptr ||
                !IsGeneric(pair->name, PairClass()->Name,
                           "System.Collections.Generic.KeyValuePair`2[[",
                           {"System.Int32", "System.Object"})) {
                throw NrbfError("a dictionary entry is " + document.Describe(item) +
                                ", not a key-value pair");
            }
            checkedPairClass = pair;
            // Found by name, so the order of the two members in the stream does not matter.
            // Objects of one class share a description, so the lookup need not be repeated for
            // each pair.
            keyIndex = document.Find(*pair, "key");
            valueIndex = document.Find(*pair, "value");
        }
        const auto members = document.Values(document.NodeOf(item));
        if (keyIndex < 0 || valueIndex < 0 ||
            members[static_cast<std::size_t>(keyIndex)].kind != Kind::Primitive ||
            members[static_cast<std::size_t>(keyIndex)].type != NrbfPrimitiveType::Int32) {
            throw NrbfError("a dictionary entry lacks an Int32 key or a value");
        }
        entries.emplace_back(members[static_cast<std::size_t>(keyIndex)].As<std::int32_t>(),
                             &members[static_cast<std::size_t>(valueIndex)]);
    }
    // Keys are few; sorted copies find a repeat without a hash set, on the
    // stack for a save's few dozen.
    std::array<std::int32_t, 64> few{};
    std::vector<std::int32_t> many;
    std::span<std::int32_t> keys(few.data(), entries.size());
    if (entries.size() > few.size()) {
        many.resize(entries.size());
        keys = many;
    }
    // Only the keys are copied and sorted, which leaves the entries themselves in stream order.
    for (std::size_t i = 0; i < entries.size(); ++i)
        keys[i] = entries[i].first;
    std::sort(keys.begin(), keys.end());
    // After sorting, equal keys stand side by side: 7, 3, 7 becomes 3, 7, 7 and the error names 7.
    const auto repeat = std::adjacent_find(keys.begin(), keys.end());
    if (repeat != keys.end())
        throw NrbfError(fmt::format("dictionary key {} appears twice", *repeat));
    return entries;
}

}  // namespace engine
