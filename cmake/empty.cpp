// Placeholder so a layer with no sources yet still forms a library.
namespace plovets_empty_translation_unit {}
