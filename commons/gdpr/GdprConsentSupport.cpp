// Table entry of the consent service.
#include "commons/gdpr/GdprConsentSupport.h"

#include <filesystem>

#include "commons/gdpr/ConsentStore.h"
#include "commons/gdpr/GdprConsentSupportSystem.h"
#include "commons/gdpr/SimpleGDPRConsentAdapter.h"
#include "commons/support/SupportRecordReader.h"
#include "engine/core/Application.h"

namespace korvel::Commons::Gdpr {

// Gives the factory two nested makers and builds nothing itself. The outer one creates the consent
// service; the inner one is kept by that service and runs in its Init, once the settings are
// known, to create the store and the adapter that uses it.
void GdprConsentSupport::Register(Support::SupportSystemFactory& factory, DialogSource dialogs,
                                  std::optional<bool> answeredBeforehand) {
    factory.Register(
        GdprConsentSupportSystem::FullTypeName, "",
        [dialogs, answeredBeforehand] {
            return std::make_shared<GdprConsentSupportSystem>(
                [dialogs, answeredBeforehand](const GdprSupportSystemParameters& parameters) {
                    auto store = std::make_shared<ConsentStore>(
                        std::filesystem::path(engine::Application::persistentDataPath()) /
                        ConsentStore::FileName);
                    // An empty std::function throws when called, so a missing dialogs becomes a
                    // null dialog and the adapter reports without asking.
                    return std::make_unique<SimpleGDPRConsentAdapter>(
                        std::move(store), dialogs ? dialogs() : nullptr,
                        parameters.ConsentLawApplies, parameters.PolicyLinks, answeredBeforehand);
                });
        },
        Support::SupportRecordReader<GdprSupportSystemParameters>());
}

}  // namespace korvel::Commons::Gdpr
