// Writes the damaged saves the bad-save check runs the game on, made from one
// good save: the file cut short at many lengths, one bit flipped at positions
// spread over the whole file, a member name of each record class misspelt, and
// each key of the save (and each key the game reads at start-up) holding a
// value of the wrong kind or out of range.
//
//   plovets_bad_saves GOOD_SAVE OUT_DIR
//
// Each case is OUT_DIR/<name>.dat; OUT_DIR/cases.txt lists one case a line as
// "<name> <expect>", where expect is "aside" when the game must keep the file
// as playerData.dat.unreadable, and "any" when it may read it (a flipped bit in
// a number, say) or keep it.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/serialization/NrbfArray.h"
#include "engine/serialization/NrbfDictionary.h"
#include "engine/serialization/NrbfDocument.h"
#include "engine/serialization/NrbfFile.h"
#include "engine/serialization/NrbfObject.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using engine::NrbfDictionary;
using engine::NrbfValue;

// The keys the game reads while it starts and enters the first level, each
// with the record class or plain kind it expects there.
const std::set<std::int32_t> ReadAtStartUp = {7, 12, 17, 10000, 10002};

class CaseWriter {
public:
    explicit CaseWriter(std::filesystem::path folder)
        : dir(std::move(folder)), list(dir / "cases.txt") {}

    void Add(const std::string& name, const Bytes& bytes, bool mustGoAside) {
        std::ofstream(dir / (name + ".dat"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        list << name << (mustGoAside ? " aside\n" : " any\n");
        ++count;
    }
    int Count() const { return count; }

private:
    std::filesystem::path dir;
    std::ofstream list;
    int count = 0;
};

std::shared_ptr<engine::NrbfObject> OtherClass() {
    auto info = std::make_shared<engine::NrbfClassInfo>();
    info->Name = "korvel.Plovets.Retired.SomethingElse";
    info->LibraryName = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    info->Members.push_back({"count", engine::NrbfBinaryType::Primitive,
                             engine::NrbfPrimitiveType::Int32, {}, {}});
    auto object = std::make_shared<engine::NrbfObject>();
    object->Class = info;
    object->Values = {std::int32_t{3}};
    return object;
}

// A class of the .NET runtime (the dictionary, lists, date-times), not one of the game's.
bool IsRuntimeClass(std::string_view name) {
    return name.starts_with("System.");
}

// The record with member `index` turned into a value of another kind: a
// number where text or an object belongs, text where a number belongs.
std::shared_ptr<engine::NrbfObject> WithMemberRetyped(const engine::NrbfObject& record,
                                                     std::size_t index) {
    auto info = std::make_shared<engine::NrbfClassInfo>(*record.Class);
    auto copy = std::make_shared<engine::NrbfObject>(record);
    copy->Class = info;
    engine::NrbfMemberInfo& member = info->Members[index];
    if (member.Type == engine::NrbfBinaryType::Primitive) {
        member = {member.Name, engine::NrbfBinaryType::String, {}, {}, {}};
        copy->Values[index] = std::string("not a number");
    } else {
        member = {member.Name, engine::NrbfBinaryType::Primitive,
                  engine::NrbfPrimitiveType::Int32, {}, {}};
        copy->Values[index] = std::int32_t{-7};
    }
    return copy;
}

Bytes WithValue(std::vector<NrbfDictionary::Entry> entries, std::int32_t key, NrbfValue value) {
    bool found = false;
    for (auto& [k, v] : entries) {
        if (k == key) {
            v = value;
            found = true;
        }
    }
    if (!found)
        entries.emplace_back(key, std::move(value));
    return engine::NrbfWriter::Write(NrbfDictionary::Build(entries));
}

void Run(const std::filesystem::path& goodSave, const std::filesystem::path& out) {
    const Bytes good = engine::NrbfFile::Read(goodSave);
    const auto entries = NrbfDictionary::Parse(engine::NrbfReader::Read(good));
    std::filesystem::create_directories(out);
    CaseWriter cases(out);

    // Cut short: every stream that ends early is unreadable.
    for (std::size_t length = 0; length < good.size();
         length += length < 64 ? 7 : good.size() / 40) {
        cases.Add("cut-" + std::to_string(length), Bytes(good.begin(), good.begin() + length),
                  true);
    }
    cases.Add("cut-last-byte", Bytes(good.begin(), good.end() - 1), true);

    // One flipped bit, at positions spread over the file (every byte of the
    // root dictionary's member names, which decide whether anything is read).
    std::set<std::size_t> positions;
    for (std::size_t at = 0; at < good.size(); at += 13)
        positions.insert(at);
    for (const std::string name : {"Version", "Comparer", "HashSize", "KeyValuePairs"}) {
        const std::string spelled = static_cast<char>(name.size()) + name;
        const auto found = std::search(good.begin(), good.end(), spelled.begin(), spelled.end());
        for (std::size_t i = 0; found != good.end() && i < spelled.size(); ++i)
            positions.insert(static_cast<std::size_t>(found - good.begin()) + i);
    }
    for (std::size_t at : positions) {
        Bytes flipped = good;
        const int bit = static_cast<int>((at * 5) % 8);
        flipped[at] ^= static_cast<std::uint8_t>(1u << bit);
        cases.Add("flip-" + std::to_string(at) + "-" + std::to_string(bit), flipped, false);
    }

    // One member name of each record class spelt wrong (one bit flipped in its first
    // letter): the record no longer matches its class and must be kept aside, never read as
    // a record that lacks that field.
    {
        const auto document = engine::NrbfDocument::Read(good);
        std::set<std::string> flipped;
        for (const auto& info : document->Classes()) {
            if (info.memberCount == 0 || IsRuntimeClass(info.name) ||
                !flipped.insert(std::string(info.name)).second) {
                continue;
            }
            const auto member = document->Members(info).front();
            const auto at = static_cast<std::size_t>(
                reinterpret_cast<const std::uint8_t*>(member.name.data()) - good.data());
            Bytes misspelt = good;
            misspelt[at] ^= 0x20;
            std::string name(info.name.substr(info.name.rfind('.') + 1));
            cases.Add("member-" + name + "-" + std::string(member.name), misspelt, true);
        }
    }

    // Wrong kinds under each key.
    std::set<std::int32_t> keys = ReadAtStartUp;
    for (const auto& entry : entries)
        keys.insert(entry.first);
    const std::vector<std::pair<std::string, NrbfValue>> wrongKinds = {
        {"int", std::int32_t{7}},
        {"text", std::string("seven")},
        {"bool", true},
        {"long", std::int64_t{7}},
        {"other-class", OtherClass()},
    };
    for (std::int32_t key : keys) {
        const NrbfValue* held = nullptr;
        for (const auto& [k, v] : entries) {
            if (k == key)
                held = &v;
        }
        const bool read = ReadAtStartUp.contains(key);
        for (const auto& [kind, value] : wrongKinds) {
            if (held != nullptr && engine::NrbfDescribe(*held) == engine::NrbfDescribe(value))
                continue;  // not a wrong kind for this key
            cases.Add("key-" + std::to_string(key) + "-" + kind, WithValue(entries, key, value),
                      read);
        }
        if (held == nullptr)
            continue;
        if (auto* record = std::get_if<std::shared_ptr<engine::NrbfObject>>(held)) {
            for (std::size_t i = 0; i < (*record)->Values.size(); ++i) {
                cases.Add("key-" + std::to_string(key) + "-field-" + (*record)->Class->Members[i].Name,
                          WithValue(entries, key, WithMemberRetyped(**record, i)), read);
            }
        }
    }

    // Values of the right kind the game cannot use.
    const std::vector<std::tuple<std::string, std::int32_t, NrbfValue>> outOfRange = {
        {"level-index-negative", 10000, std::int32_t{-1}},
        {"level-index-min", 10000, std::numeric_limits<std::int32_t>::min()},
        {"level-index-max", 10000, std::numeric_limits<std::int32_t>::max()},
        {"player-unknown", 10002, std::string("NoSuchTemplate")},
        {"player-empty", 10002, std::string()},
        {"player-null", 10002, std::monostate{}},
    };
    for (const auto& [name, key, value] : outOfRange)
        cases.Add(name, WithValue(entries, key, value), true);

    std::printf("%d bad saves in %s\n", cases.Count(), out.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: plovets_bad_saves GOOD_SAVE OUT_DIR\n");
        return 2;
    }
    try {
        Run(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "plovets_bad_saves: %s\n", error.what());
        return 1;
    }
    return 0;
}
