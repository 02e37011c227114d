// Splitting generic type names into their arguments.
#include "engine/serialization/NrbfTypeNames.h"

namespace engine {

std::vector<std::string> NrbfTypeNames::GenericArguments(std::string_view name) {
    std::vector<std::string> arguments;
    const auto open = name.find("[[");
    if (open == std::string_view::npos)
        return arguments;
    // Walk the bracket nesting: each argument is "[Name, Library]" at depth 1.
    int depth = 0;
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
                arguments.emplace_back(argument.substr(0, end));
            }
            --depth;
            if (depth == 0)
                break;
        }
    }
    return arguments;
}

}  // namespace engine
