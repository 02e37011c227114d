// The description of a class as a class record carries it: its full .NET name,
// its library, and for each member its name and (when the record has them) its
// binary type. Objects of one class share one description.
#pragma once

#include <string>
#include <vector>

#include "engine/serialization/NrbfEnums.h"

namespace engine {

struct NrbfMemberInfo {
    std::string Name;
    NrbfBinaryType Type = NrbfBinaryType::Object;
    // For Primitive and PrimitiveArray members.
    NrbfPrimitiveType Primitive = NrbfPrimitiveType::Int32;
    // For SystemClass and Class members: the member's declared class name.
    std::string ClassName;
    // For Class members: the library that class lives in.
    std::string LibraryName;

    bool operator==(const NrbfMemberInfo&) const = default;
};

struct NrbfClassInfo {
    std::string Name;
    // Empty for classes of the runtime's own library (system classes).
    std::string LibraryName;
    // False for records that list member names only; each member is then a record.
    bool HasMemberTypes = true;
    std::vector<NrbfMemberInfo> Members;

    // The index of the member with that name, or -1.
    int Find(std::string_view memberName) const {
        for (std::size_t i = 0; i < Members.size(); ++i) {
            if (Members[i].Name == memberName)
                return static_cast<int>(i);
        }
        return -1;
    }
    bool operator==(const NrbfClassInfo&) const = default;
};

}  // namespace engine
