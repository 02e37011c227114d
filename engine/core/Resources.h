// Resources by name from the assets folder, and named object templates.
// A resource name has no extension and uses '/' between folders:
// "Words" -> assets/Words.txt (or .json), "Text/Languages/US-en" ->
// assets/Text/Languages/US-en.json. Names that would leave the assets folder
// ("..", absolute paths) find nothing.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TemplateRegistry.h"
#include "engine/core/TextAsset.h"

namespace engine {

class Resources {
public:
    // The resource as T (only TextAsset is a loadable type); null when there
    // is no such resource.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view name);

    static std::shared_ptr<TextAsset> LoadTextAsset(std::string_view name);
    // The file a name resolves to (.txt first, then .json, then .bytes).
    static std::optional<std::filesystem::path> Resolve(std::string_view name);

    // Templates of the running engine (see TemplateRegistry).
    static void RegisterTemplate(std::string name, TemplateBuilder builder);
    static bool HasTemplate(std::string_view name);
    // Creates the template's tree under parent (null: a scene root). Throws
    // std::invalid_argument for an unknown template.
    static GameObject& Instantiate(std::string_view templateName, Transform* parent = nullptr);
};

template <>
inline std::shared_ptr<TextAsset> Resources::Load<TextAsset>(std::string_view name) {
    return LoadTextAsset(name);
}

}  // namespace engine
