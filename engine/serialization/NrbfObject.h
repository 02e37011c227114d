// An instance of a class as a stream holds it: its class description and one
// value per member, in the order of the description.
#pragma once

#include <memory>
#include <vector>

#include "engine/serialization/NrbfClassInfo.h"
#include "engine/serialization/NrbfValue.h"

namespace engine {

struct NrbfObject {
    std::shared_ptr<const NrbfClassInfo> Class;
    std::vector<NrbfValue> Values;
    // Written in place where it is used (as .NET writes value types such as enums
    // and key-value pairs) instead of by reference.
    bool Inline = false;

    // The value of the named member, or null when the class has no such member.
    const NrbfValue* Member(std::string_view name) const {
        const int index = Class ? Class->Find(name) : -1;
        return index < 0 || static_cast<std::size_t>(index) >= Values.size() ? nullptr
                                                                             : &Values[index];
    }
};

}  // namespace engine
