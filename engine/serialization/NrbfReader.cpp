// The value-tree reader: the stream read into a document, then its root as a
// value tree.
#include "engine/serialization/NrbfReader.h"

#include "engine/serialization/NrbfDocument.h"

namespace engine {

NrbfValue NrbfReader::Read(std::span<const std::uint8_t> bytes) {
    const auto document = NrbfDocument::Read(bytes);
    return document->ToValue(document->Root());
}

}  // namespace engine
