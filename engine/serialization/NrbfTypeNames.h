// The .NET names a save stream uses: the runtime library, the game's own library
// (where every record class of the save lives), and the generic collection types
// the formatter names with their full type arguments.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct NrbfTypeNames {
    static constexpr std::string_view SystemLibrary =
        "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    // The library of the game's own classes, as the engine names the game's
    // compiled scripts. Written beside every record class of a save.
    static constexpr std::string_view GameLibrary =
        "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

    // "Name, Library": how a type is named inside a generic type's arguments.
    static std::string Qualified(std::string_view name, std::string_view library) {
        std::string text(name);
        text += ", ";
        text += library;
        return text;
    }
    static std::string List(std::string_view qualifiedElement) {
        return "System.Collections.Generic.List`1[[" + std::string(qualifiedElement) + "]]";
    }
    static std::string Dictionary(std::string_view qualifiedKey, std::string_view qualifiedValue) {
        return "System.Collections.Generic.Dictionary`2[[" + std::string(qualifiedKey) + "],[" +
               std::string(qualifiedValue) + "]]";
    }
    static std::string KeyValuePair(std::string_view qualifiedKey,
                                    std::string_view qualifiedValue) {
        return "System.Collections.Generic.KeyValuePair`2[[" + std::string(qualifiedKey) + "],[" +
               std::string(qualifiedValue) + "]]";
    }
    static std::string EqualityComparer(std::string_view qualifiedType) {
        return "System.Collections.Generic.GenericEqualityComparer`1[[" +
               std::string(qualifiedType) + "]]";
    }

    // The type arguments of a generic type name, each without its library:
    // "List`1[[A, L],[B, L]]" gives {"A", "B"}; empty when the name has none.
    static std::vector<std::string> GenericArguments(std::string_view name);
    // Whether those arguments are exactly `expected`, in order; allocates nothing.
    static bool HasGenericArguments(std::string_view name,
                                    std::initializer_list<std::string_view> expected);

private:
    // Calls visit(argument) for each argument in order until it returns false.
    template <class Visit>
    static void VisitGenericArguments(std::string_view name, Visit&& visit);
};

}  // namespace engine
