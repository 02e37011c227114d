// The start-up's load-time checks.
#include "game/Init/StartupChecks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/serialization/JsonSettingsReader.h"
#include "game/CoreGameplay/LevelSystems/Validation/WordList.h"
#include "game/Init/GameSystemArgs.h"
#include "game/Monetization/Shop/Offers/GoldenHammersShopOffer.h"
#include "game/Monetization/Shop/Offers/NoAdsShopOffer.h"

namespace korvel::Plovets::Init {

using engine::JsonSettingsReader;

namespace {

// The records a wave reads, by id and record type; 2, 7 and 9 are read by
// nothing, and the race record is carried for the meta game.
constexpr std::array<std::pair<int, const char*>, 35> kGameRecords{{
    {GameSystemArgs::SupportSystemParam, "SupportSystemParameters"},
    {GameSystemArgs::CurrencyTrackerSystemSettings, "CurrencyTrackerSystemParameters"},
    {GameSystemArgs::BoosterSystemParameters, "BoosterSystemParameters"},
    {GameSystemArgs::LevelManagerParameters, "LevelManagerParameters"},
    {GameSystemArgs::MonetizationSystemParameters, "MonetizationParameters"},
    {GameSystemArgs::RemoteSystemParameters, "RemoteSystemParameters"},
    {GameSystemArgs::PoolSystemParameters, "PoolSystemParameters"},
    {GameSystemArgs::HapticSystemParameters, "HapticSystemParameters"},
    {GameSystemArgs::RVSystemParameters, "RVSystemParameters"},
    {GameSystemArgs::IAPSystemParameters, "IAPSystemParameters"},
    {GameSystemArgs::StoreReviewSystemParameters, "StoreReviewSystemParameters"},
    {GameSystemArgs::DeveloperSystemParameters, "DeveloperSystemParameters"},
    {GameSystemArgs::LocalNotificationSystemParameters, "LocalNotificationSystemParameters"},
    {GameSystemArgs::TimerSystemParameters, "TimerSystemParameters"},
    {GameSystemArgs::ActivityTrackerSystemParameters, "ActivityTrackerSystemParameters"},
    {GameSystemArgs::IdleCoinGeneratorParameters, "IdleCoinGeneratorParameters"},
    {GameSystemArgs::NewMultipleCurrencySystemParameters, "MultipleCurrencySystemParameters"},
    {GameSystemArgs::ShopSystemParameters, "ShopSystemParameters"},
    {GameSystemArgs::TaskSystemParameters, "TaskSystemParameters"},
    {GameSystemArgs::WidgetSystemParameters, "WidgetSystemParameters"},
    {GameSystemArgs::PlayerLivesSystemParameters, "PlayerLivesSystemParameters"},
    {GameSystemArgs::BookstoreParameters, "BookstoreParameters"},
    {GameSystemArgs::ForcedAdControllerParameters, "ForcedAdControllerParameters"},
    {GameSystemArgs::FtueSystemParameters, "FtueSystemParameters"},
    {GameSystemArgs::NarrativeSystemParameters, "NarrativeSystemParameters"},
    {GameSystemArgs::SectionRewardSystemParameters, "SectionRewardSystemParameters"},
    {GameSystemArgs::SettingSystemParameters, "SettingSystemParameters"},
    {GameSystemArgs::FakeRaceSystemParameters, "FakeRaceSystemParameters"},
    {GameSystemArgs::PiggyBankSystemParameters, "PiggyBankSystemParameters"},
    {GameSystemArgs::ShopRemoteSystemParameters, "ShopRemoteSystemParameters"},
    {GameSystemArgs::PlovetsAnalyticSystemParameters, "PlovetsAnalyticSystemParameters"},
    {GameSystemArgs::FxSystemParameters, "FxSystemSettings"},
    {GameSystemArgs::MetaGameSystemParameters, "MetaSystemSettings"},
    {GameSystemArgs::DebugSettingSystemParameters, "DebugSettingSystemParameters"},
    {GameSystemArgs::PlaneModeSystemParam, "PlaneModeSystemParameters"},
}};

// Formats a number for an error message without the padding of std::to_string, which writes six
// decimals: 60 becomes "60.000000", is cut to "60." and ends as "60", while 0.5 ends as "0.5".
std::string Number(float value) {
    std::string text = std::to_string(value);
    // The zeros of the whole part survive because the loop stops at the decimal point, which is
    // removed afterwards; the size test keeps at least one character.
    while (text.size() > 1 && text.back() == '0') {
        text.pop_back();
    }
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

}  // namespace

// Looks up each expected id in turn, and the first row carrying that id decides the outcome. Rows
// with ids outside kGameRecords are passed over, so a table may hold more than the start-up needs.
// The order of the rows does not matter.
void StartupChecks::RequireGameRecords(const CoreGameplay::GameParameters& parameters,
                                       const std::filesystem::path& tableFile) {
    const auto& entries = parameters.Entries();
    for (const auto& [id, record] : kGameRecords) {
        bool found = false;
        // Setting found ends the scan after the matching row, and i is kept as a number because
        // the error path needs the row's position.
        for (std::size_t i = 0; i < entries.size() && !found; ++i) {
            if (entries[i].id != id) {
                continue;
            }
            found = true;
            if (entries[i].record != record) {
                // The index counts from zero, so a wrong type in the third row is reported as
                // "records[2].record". The id was right but the type was not, hence the message
                // gives both the name found and the name expected.
                JsonSettingsReader::Fail(tableFile.string(),
                                         "records[" + std::to_string(i) + "].record",
                                         "names " + entries[i].record + " under id " +
                                             std::to_string(id) + ", which must hold " + record);
            }
        }
        if (!found) {
            // With no matching row there is no index to point at, so the error names the whole
            // "records" list and gives the type and id to add.
            JsonSettingsReader::Fail(tableFile.string(), "records",
                                     "has no " + std::string(record) + " (id " +
                                         std::to_string(id) + "), which the start-up reads");
        }
    }
}

// Guards the two values SceneController works from: the name it compares with the loaded scenes
// and later loads, and the delay it hands to the timer. The name is only tested for being present;
// whether such a scene exists is not decided here.
void StartupChecks::CheckSceneController(const SceneController::Settings& settings,
                                         const std::filesystem::path& file) {
    if (settings.MainSceneName.empty()) {
        JsonSettingsReader::Fail(file.string(), "MainSceneName", "must name the UI scene");
    }
    const float wait = settings.WaitBeforeMainSceneLoad;
    // Written as a negated range so that NaN fails too: every comparison with NaN is false,
    // whereas testing for "below 0 or above 60" would let it through. Both ends are allowed, so 0
    // and 60 pass, and 60.5 is refused with "must be from 0 to 60 seconds, not 60.5".
    if (!(wait >= 0.0f && wait <= MaxWaitBeforeMainSceneLoad)) {
        JsonSettingsReader::Fail(file.string(), "WaitBeforeMainSceneLoad",
                                 "must be from 0 to " + Number(MaxWaitBeforeMainSceneLoad) +
                                     " seconds, not " + Number(wait));
    }
}

void StartupChecks::CheckCurrency(
    const korvel::Commons::Currency::CurrencySystemParameters& currency,
    const std::filesystem::path& file) {
    // Zero is a valid start, meaning the player begins with nothing; an amount of -5 is refused
    // with "must be 0 or more, not -5".
    if (currency.startingSoftCurrencyAmount < 0) {
        JsonSettingsReader::Fail(
            file.string(), "startingSoftCurrencyAmount",
            "must be 0 or more, not " + std::to_string(currency.startingSoftCurrencyAmount));
    }
}

// Checks the fields in a fixed order, delays before type names, and stops at the first fault, so a
// file with several faults reveals them one run at a time.
void StartupChecks::CheckLevelSystem(const korvel::Commons::Levels::LevelSystemParameters& level,
                                     const std::filesystem::path& file) {
    // Each value is paired with its field name in the file, so one loop can test them all and
    // still report the exact field. A new delay needs only a new row here.
    const std::pair<const char*, float> delays[] = {
        {"levelSuccessSignalDelay", level.LevelSuccessSignalDelay()},
        {"levelFailureSignalDelay", level.LevelFailureSignalDelay()}};
    for (const auto& [field, delay] : delays) {
        // A delay without end would keep a won or lost level from ever ending.
        if (!(delay >= 0.0f && delay <= MaxLevelSignalDelay)) {
            // As with the scene wait, the negated range also catches NaN, and an infinite delay
            // fails the upper bound.
            JsonSettingsReader::Fail(file.string(), field,
                                     "must be from 0 to " + Number(MaxLevelSignalDelay) +
                                         " seconds, not " + Number(delay));
        }
    }
    // Holds pointers to the strings to avoid copying them, which relies on the accessors returning
    // references to strings owned by the level parameters.
    const std::pair<const char*, const std::string*> names[] = {
        {"levelTypeName", &level.LevelTypeName()},
        {"levelWorldTypeName", &level.LevelWorldTypeName()}};
    for (const auto& [field, name] : names) {
        // Only emptiness is tested; a misspelt type name passes this check.
        if (name->empty()) {
            JsonSettingsReader::Fail(file.string(), field, "must not be empty");
        }
    }
}

void StartupChecks::CheckLevelScene(const Level::PlovetsWorldParameters& world,
                                    const std::filesystem::path& file,
                                    const std::string& registeredLevelScene) {
    const std::string& name = world.LevelSceneName();
    // An unset name is accepted and stands for the registered scene. Otherwise the match is exact,
    // including letter case, so a name differing only in capitals is refused.
    if (!name.empty() && name != registeredLevelScene) {
        JsonSettingsReader::Fail(file.string(), "levelSceneName",
                                 "names '" + name + "', which is not a scene of the game (the " +
                                     "level scene is '" + registeredLevelScene + "')");
    }
}

// Resolves each offer id named by the theme against the shop's offers, first for existence and
// then for type. Faults are reported against the theme file, since that is where the id is
// written, even though the shop's settings decide whether it is valid.
void StartupChecks::CheckNamedShopOffers(
    const UI::UiTheme& theme, const korvel::Commons::ShopSystem::ShopSystemParameters& shop,
    const std::filesystem::path& themeFile) {
    namespace Shop = Monetization::Shop;
    // Ties each theme field to the offer type it must lead to. The ids are references into the
    // theme, which outlives this local table; another offer field is covered by adding a row.
    const struct {
        const char* field;
        const std::string& offerId;
        const char* kind;
    } named[] = {
        {"Offers.GoldenHammerShopOfferId", theme.Offers.GoldenHammerShopOfferId,
         Shop::GoldenHammersShopOffer::OfferTypeId},
        {"Offers.NoInternetNoAdsShopOfferId", theme.Offers.NoInternetNoAdsShopOfferId,
         Shop::NoAdsShopOffer::OfferTypeId},
    };
    for (const auto& entry : named) {
        // Not a structured binding: clang 14 (the fuzz build) cannot capture one.
        const char* field = entry.field;
        const std::string& offerId = entry.offerId;
        const char* kind = entry.kind;
        // Takes the first offer with this id. The lambda dereferences each element it visits, so
        // the shop's list must hold no null offers.
        const auto found = std::find_if(shop.offers.begin(), shop.offers.end(),
                                        [&](const auto& offer) { return offer->Id() == offerId; });
        // This test has to come before the type check, which dereferences the iterator; the
        // failure throws, so the code below runs only with a real match.
        if (found == shop.offers.end()) {
            JsonSettingsReader::Fail(themeFile.string(), field,
                                     "names no offer of ShopSystemParameters.json: '" + offerId +
                                         "'");
        }
        // An id that exists can still point at the wrong product, for instance the golden-hammer
        // field naming the no-ads offer. The message therefore gives the id, the type found and
        // the type required.
        if ((*found)->OfferType() != kind) {
            JsonSettingsReader::Fail(themeFile.string(), field,
                                     "names '" + offerId + "', which is a '" +
                                         (*found)->OfferType() + "' offer, not a '" + kind +
                                         "' one");
        }
    }
}

// Works in two stages so that a missing file and a file without usable words give different
// messages. It throws directly instead of using JsonSettingsReader::Fail, as a plain text list has
// no field to name.
void StartupChecks::CheckWordList() {
    const auto file = engine::Resources::Resolve("Words");
    if (!file) {
        throw std::runtime_error(
            "[Words] " +
            (std::filesystem::path(engine::Application::assetsPath()) / "Words.txt").string() +
            ": the word list is missing, so no word could ever be accepted");
    }
    const auto text = engine::Resources::LoadTextAsset("Words");
    // Only entries of three letters or more can ever be judged words.
    bool anyWord = false;
    // A resource that was found but could not be loaded as text leaves anyWord false, and so ends
    // in the same error as a list without words.
    if (text) {
        const auto list = CoreGameplay::LevelSystems::Validation::WordList::FromText(text->text());
        // One usable entry is enough, so the scan stops at the first and normally reads only the
        // beginning of a long list.
        for (std::size_t id = 0; id < list.Count() && !anyWord; ++id) {
            const std::string_view entry = list.Word(id);
            // Tests entries as WordList holds them: "CAT" counts, while "AT" is too short and
            // "CO2" contains a digit. The length test also rules out an empty entry, for which
            // all_of alone would return true. Characters are compared byte by byte, so accented
            // letters do not count.
            anyWord = entry.size() >= 3 && std::all_of(entry.begin(), entry.end(), [](char c) {
                          return c >= 'A' && c <= 'Z';
                      });
        }
    }
    if (!anyWord) {
        throw std::runtime_error("[Words] " + file->string() +
                                 ": the word list holds no words, so no word could ever be "
                                 "accepted");
    }
}

}  // namespace korvel::Plovets::Init
