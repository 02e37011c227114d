// Resource name resolution, text loading and the template statics.
#include "engine/core/Resources.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {

// Maps resource names to files under the assets path, reads them whole, and forwards template
// calls to the running engine. A name is checked part by part before Resolve builds a path from
// it, and LoadTextAsset opens only what Resolve found. A name that finds nothing gives an empty
// result, whereas registering or instantiating a template without an engine throws.
bool IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // The <= lets a trailing slash, as in "Text/", produce one last empty part, which is then
    // rejected.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        std::string_view part =
            name.substr(start, end == std::string_view::npos ? name.npos : end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return true;
}

TemplateRegistry& Templates() {
    Engine* engine = Engine::Current();
    if (engine == nullptr) {
        throw std::logic_error("[Resources] No engine is running: create an engine::Engine first");
    }
    return engine->templates();
}

}  // namespace

std::optional<std::filesystem::path> Resources::Resolve(std::string_view name) {
    if (!IsSafeName(name)) {
        return std::nullopt;
    }
    std::filesystem::path base =
        std::filesystem::path(Application::assetsPath()) / std::string(name);
    for (const char* extension : {".txt", ".json", ".bytes"}) {
        std::filesystem::path candidate = base;
        // Appends rather than replaces, so a dot in the name survives: "v1.2" becomes "v1.2.txt".
        candidate += extension;
        std::error_code error;
        // With the error_code overload, a file system error counts as no match instead of
        // throwing.
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::shared_ptr<TextAsset> Resources::LoadTextAsset(std::string_view name) {
    auto path = Resolve(name);
    if (!path) {
        return nullptr;
    }
    // Binary mode keeps line endings as they are in the file.
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        // Logged because the file was found but would not open; an unknown name returns null
        // silently.
        Debug::LogError("[Resources] Cannot read " + path->string());
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return std::make_shared<TextAsset>(std::string(name), text.str());
}

void Resources::RegisterTemplate(std::string name, TemplateBuilder builder) {
    Templates().Register(std::move(name), std::move(builder));
}

bool Resources::HasTemplate(std::string_view name) {
    Engine* engine = Engine::Current();
    // Asks the engine directly because Templates() would throw when none is running.
    return engine != nullptr && engine->templates().Contains(name);
}

GameObject& Resources::Instantiate(std::string_view templateName, Transform* parent) {
    return Templates().Instantiate(templateName, parent);
}

}  // namespace engine
