// Checking the UI settings and attaching the builders.
#include "game/UI/UiSettingsLoader.h"

#include <set>
#include <utility>

#include "engine/serialization/JsonSettingsReader.h"

namespace korvel::Plovets::UI {

namespace Sorbel = korvel::Commons::Sorbel;
using engine::JsonSettingsReader;

namespace {

// Checks the elements in order and sets their builders in place; the first bad one ends the load
// through Fail. ids is both read and extended, so a caller passing the same set for several lists
// finds duplicates across them.
void AttachBuilders(std::vector<Sorbel::UiElementTemplate>& elements, const std::string& path,
                    const std::string& source, const std::set<std::string>& layers,
                    std::set<std::string>& ids, const Templates::UiTemplates& templates) {
    for (std::size_t i = 0; i < elements.size(); ++i) {
        Sorbel::UiElementTemplate& element = elements[i];
        // The position goes into the error text: the third entry of "Elements" with no name is
        // reported as "Elements[2].Name".
        const std::string field = path + "[" + std::to_string(i) + "]";
        if (element.Name.empty()) {
            JsonSettingsReader::Fail(source, field + ".Name", "must name the element");
        }
        // insert both claims the id and tells whether it was free. The error points at CustomId
        // when the element has one, otherwise at Name.
        if (!ids.insert(element.Id()).second) {
            JsonSettingsReader::Fail(source,
                                     field + (element.CustomId.empty() ? ".Name" : ".CustomId"),
                                     "'" + element.Id() + "' is listed more than once");
        }
        if (layers.count(element.DefaultLayer) == 0) {
            JsonSettingsReader::Fail(source, field + ".DefaultLayer",
                                     "'" + element.DefaultLayer + "' is not a layer of UiLayers");
        }
        // An empty builder means the table has no template of that name, so an element that passes
        // this check can be built.
        element.Build = templates.Element(element.Template);
        if (!element.Build) {
            JsonSettingsReader::Fail(source, field + ".Template",
                                     "'" + element.Template + "' is not a template of the game");
        }
    }
}

}  // namespace

// Layers are checked before elements because each element's DefaultLayer is looked up in the set
// of layer ids gathered here. templates must not be null, as it is dereferenced unchecked.
Sorbel::UiSettings UiSettingsLoader::Load(
    const std::filesystem::path& file,
    const std::shared_ptr<const Templates::UiTemplates>& templates) {
    const std::string source = file.string();
    Sorbel::UiSettings settings;
    JsonSettingsReader::Read(JsonSettingsReader::ParseFile(file), settings, source);

    // The canvases scale the screen by these: zero or less would draw the UI at no size, at
    // a mirrored size or at a multiple of its own.
    const auto& setup = settings.SetupParameters;
    // Pairing each size with its field name lets one loop check both and name the wrong one. A
    // size of 1 passes; 0 or -1 fails.
    const std::pair<const char*, int> reference[] = {
        {"SetupParameters.ReferenceWidth", setup.ReferenceWidth},
        {"SetupParameters.ReferenceHeight", setup.ReferenceHeight}};
    for (const auto& [field, size] : reference) {
        if (size < 1)
            JsonSettingsReader::Fail(source, field,
                                     "must be 1 pixel or more, not " + std::to_string(size));
    }

    std::set<std::string> layers;
    auto& uiLayers = settings.SetupParameters.UiLayers;
    for (std::size_t i = 0; i < uiLayers.size(); ++i) {
        Sorbel::UiLayerSettings& layer = uiLayers[i];
        const std::string field = "SetupParameters.UiLayers[" + std::to_string(i) + "]";
        if (layer.id.empty()) {
            JsonSettingsReader::Fail(source, field + ".id", "must name the layer");
        }
        if (!layers.insert(layer.id).second) {
            JsonSettingsReader::Fail(source, field + ".id",
                                     "'" + layer.id + "' is listed more than once");
        }
        // A layer without an overlay is left as read, with no table lookup. One that names an
        // overlay must get a builder, or the load fails.
        if (layer.HasOverlay()) {
            layer.OverlayBuilder = templates->Overlay(layer.overlayPrefab);
            if (!layer.OverlayBuilder) {
                JsonSettingsReader::Fail(
                    source, field + ".overlayPrefab",
                    "'" + layer.overlayPrefab + "' is not an overlay of the game");
            }
        }
    }
    // One set serves the base elements and every extension. As the base list goes first, an id
    // used in both is reported at the extension's entry.
    std::set<std::string> ids;
    AttachBuilders(settings.Elements, "Elements", source, layers, ids, *templates);
    for (std::size_t i = 0; i < settings.extensions.size(); ++i) {
        // An empty extension slot is skipped but still counts in the index, so the path in an
        // error keeps matching the position in the list.
        if (settings.extensions[i]) {
            AttachBuilders(settings.extensions[i]->Elements,
                           "extensions[" + std::to_string(i) + "].Elements", source, layers, ids,
                           *templates);
        }
    }
    return settings;
}

// Expects settings that already passed Load, since their layers are not checked again. An
// extension cannot bring layers of its own: its elements have to use those already in settings.
void UiSettingsLoader::AddExtension(Sorbel::UiSettings& settings, const std::filesystem::path& file,
                                    const std::shared_ptr<const Templates::UiTemplates>& templates) {
    const std::string source = file.string();
    Sorbel::UiSettingExtensionBase extension;
    JsonSettingsReader::Read(JsonSettingsReader::ParseFile(file), extension, source);
    std::set<std::string> layers;
    for (const Sorbel::UiLayerSettings& layer : settings.SetupParameters.UiLayers) {
        layers.insert(layer.id);
    }
    std::set<std::string> ids;
    // Starting from the ids already in settings makes a clash show up as an error in the new file,
    // at the entry that repeats the id.
    for (const Sorbel::UiElementTemplate& element : settings.GetElements()) {
        ids.insert(element.Id());
    }
    AttachBuilders(extension.Elements, "Elements", source, layers, ids, *templates);
    // Appended last, after every element has passed and has its builder, so a rejected file leaves
    // settings as they were.
    settings.extensions.emplace_back(std::move(extension));
}

}  // namespace korvel::Plovets::UI
