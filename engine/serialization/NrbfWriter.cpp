// Writing a value tree: the stream writer over its root.
#include "engine/serialization/NrbfWriter.h"

#include "engine/serialization/NrbfStreamWriter.h"

namespace engine {

std::vector<std::uint8_t> NrbfWriter::Write(const NrbfValue& root) {
    NrbfStreamWriter writer;
    if (auto* text = std::get_if<std::string>(&root))
        return writer.FinishWithString(*text);
    return writer.FinishTree(root);
}

}  // namespace engine
