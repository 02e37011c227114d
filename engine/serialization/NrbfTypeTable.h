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
        entries.emplace(name,
                        Entry{std::type_index(typeid(T)), [](const NrbfObject& object) {
                                  auto record = std::make_shared<T>();
                                  NrbfRecordCodec::Decode(object, *record);
                                  return std::shared_ptr<NrbfRecordHolder>(
                                      std::make_shared<NrbfTypedRecord<T>>(std::move(record)));
                              }});
        return true;
    }

    bool Contains(std::string_view className) const {
        return entries.find(std::string(className)) != entries.end();
    }

    // The typed record for an object of a registered class, or null when its
    // class is not registered; throws NrbfError when the object's members do
    // not fit the record.
    std::shared_ptr<NrbfRecordHolder> Decode(const NrbfObject& object) const {
        if (!object.Class)
            return nullptr;
        auto found = entries.find(object.Class->Name);
        return found == entries.end() ? nullptr : found->second.decode(object);
    }

private:
    struct Entry {
        std::type_index type;
        std::function<std::shared_ptr<NrbfRecordHolder>(const NrbfObject&)> decode;
    };
    std::unordered_map<std::string, Entry> entries;
};

}  // namespace engine
