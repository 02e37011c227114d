// Splitting generic type names into their arguments.
#include "engine/serialization/NrbfTypeNames.h"

namespace engine {

// Pulls the type arguments out of a .NET generic type name by counting square brackets. One walker
// finds each argument, cuts off its library and hands the bare name to a callback, which can end
// the walk by returning false. One caller gathers the names into strings; the other compares them
// in place with an expected list.
template <class Visit>
void NrbfTypeNames::VisitGenericArguments(std::string_view name, Visit&& visit) {
    const auto open = name.find("[[");
    if (open == std::string_view::npos)
        return;
    // Walk the bracket nesting: each argument is "[Name, Library]" at depth 1.
    int depth = 0;
    // For "List`1[[A, L],[B, L]]" the second '[' brings depth to 2 and start to the 'A'; the next
    // ']' closes "A, L", which is cut to "A".
    std::size_t start = 0;
    for (std::size_t i = open; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '[') {
            ++depth;
            if (depth == 2)
                start = i + 1;
        } else if (c == ']') {
            if (depth == 2) {
                std::string_view argument = name.substr(start, i - start);
                // The library follows the first comma outside brackets.
                int inner = 0;
                // Without such a comma the whole argument is the name. Commas inside a nested
                // generic's brackets have inner above 0, so they don't cut it short.
                std::size_t end = argument.size();
                for (std::size_t j = 0; j < argument.size(); ++j) {
                    if (argument[j] == '[')
                        ++inner;
                    if (argument[j] == ']')
                        --inner;
                    if (argument[j] == ',' && inner == 0) {
                        end = j;
                        break;
                    }
                }
                if (!visit(argument.substr(0, end)))
                    return;
            }
            --depth;
            if (depth == 0)
                break;
        }
    }
}

std::vector<std::string> NrbfTypeNames::GenericArguments(std::string_view name) {
    std::vector<std::string> arguments;
    VisitGenericArguments(name, [&](std::string_view argument) {
        arguments.emplace_back(argument);
        return true;
    });
    return arguments;
}

bool NrbfTypeNames::HasGenericArguments(std::string_view name,
                                        std::initializer_list<std::string_view> expected) {
    auto next = expected.begin();
    bool same = true;
    VisitGenericArguments(name, [&](std::string_view argument) {
        // A mismatch or a surplus argument returns false and ends the walk early.
        same = next != expected.end() && *next == argument;
        ++next;
        return same;
    });
    // Too few arguments leave next short of the end, so a matching prefix alone isn't enough.
    return same && next == expected.end();
}

}  // namespace engine
