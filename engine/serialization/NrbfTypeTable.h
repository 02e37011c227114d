// The closed table of record classes a save stream may turn into typed records:
// class name to record type. A class object whose name is not in the table is
// never turned into anything; the save store keeps it as it was read.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/serialization/NrbfDocument.h"
#include "engine/serialization/NrbfError.h"
#include "engine/serialization/NrbfRecordHolder.h"

namespace engine {

class NrbfTypeTable {
public:
    // Adds T under its TypeName; true when it was not there yet. Two different
    // types under one name are a programming error.
    template <NrbfRecord T>
    bool Register() {
        const std::string name(T::TypeName);
        auto found = entries.find(name);
        if (found != entries.end()) {
            if (found->second.type != std::type_index(typeid(T))) {
                throw NrbfError("two record types are registered as " + name);
            }
            return false;
        }
        entries.emplace(
            name, Entry{std::type_index(typeid(T)),
                        [](const NrbfObject& object) {
                            auto record = std::make_shared<T>();
                            NrbfRecordCodec::Decode(object, *record);
                            return std::shared_ptr<NrbfRecordHolder>(
                                std::make_shared<NrbfTypedRecord<T>>(std::move(record)));
                        },
                        [](const NrbfDocument& document, const NrbfDocument::Slot& object) {
                            auto record = std::make_shared<T>();
                            NrbfRecordCodec::Decode(document, object, *record);
                            return std::shared_ptr<NrbfRecordHolder>(
                                std::make_shared<NrbfTypedRecord<T>>(std::move(record)));
                        }});
        return true;
    }

    bool Contains(std::string_view className) const {
        return entries.find(className) != entries.end();
    }

    // The typed record for an object of a registered class, or null when its
    // class is not registered; throws NrbfError when the object's members do
    // not fit the record.
    std::shared_ptr<NrbfRecordHolder> Decode(const NrbfObject& object) const {
        if (!object.Class)
            return nullptr;
        auto found = entries.find(std::string_view(object.Class->Name));
        return found == entries.end() ? nullptr : found->second.decode(object);
    }

    // The same for an object of a document: null when the slot is not an
    // object of a registered class.
    std::shared_ptr<NrbfRecordHolder> Decode(const NrbfDocument& document,
                                             const NrbfDocument::Slot& object) const {
        const NrbfDocument::Class* info = document.ObjectClass(object);
        if (info == nullptr)
            return nullptr;
        auto found = entries.find(info->name);
        return found == entries.end() ? nullptr : found->second.decodeDocument(document, object);
    }

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<NrbfRecordHolder> (*decode)(const NrbfObject&);
        std::shared_ptr<NrbfRecordHolder> (*decodeDocument)(const NrbfDocument&,
                                                            const NrbfDocument::Slot&);
    };
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };
    std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> entries;
};

}  // namespace engine
