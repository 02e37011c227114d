// The font-file table of the running engine.
#include "engine/render/FontFaces.h"

#include <filesystem>
#include <stdexcept>

#include "engine/core/Engine.h"

namespace engine {

// Looks up a face's font files and picks one that exists on disk at the moment of asking. PathFor
// builds on Get and FileExists, and Current finds the table through the running engine.
const FontFaces::Files* FontFaces::Get(FontFace face) const {
    auto it = files_.find(face);
    return it == files_.end() ? nullptr : &it->second;
}

std::string FontFaces::PathFor(FontFace face, bool bold) const {
    const Files* files = Get(face);
    if (files == nullptr) {
        return {};
    }
    // A missing bold file falls through to the regular one.
    if (bold && !files->bold.empty() && FileExists(files->bold)) {
        return files->bold;
    }
    return FileExists(files->regular) ? files->regular : std::string();
}

FontFaces* FontFaces::Current() {
    Engine* engine = Engine::Current();
    if (engine == nullptr) {
        return nullptr;
    }
    try {
        return &engine->Service<FontFaces>();
    } catch (const std::logic_error&) {
        // The engine is going away; the body font serves.
        return nullptr;
    }
}

bool FontFaces::FileExists(const std::string& path) {
    std::error_code error;
    // With the error_code overload a failed lookup gives false instead of throwing.
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

}  // namespace engine
