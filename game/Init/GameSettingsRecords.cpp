// The game's settings record types.
#include "game/Init/GameSettingsRecords.h"

#include "commons/Exceptions/ArgumentException.h"
#include "commons/activitytrackersystem/ActivityTrackerSystemParameters.h"
#include "commons/fakeracesystem/FakeRaceSystemParameters.h"
#include "commons/ftue/FtueSystemParameters.h"
#include "commons/fx/FxSystemSettings.h"
#include "commons/iapsystem/IAPSystemParameters.h"
#include "commons/internetconnectivity/PlaneModeSystemParameters.h"
#include "commons/localnotifications/LocalNotificationSystemParameters.h"
#include "commons/monetization/MonetizationParameters.h"
#include "commons/monetization/RVSystemParameters.h"
#include "commons/multiplecurrencysystem/MultipleCurrencySystemParameters.h"
#include "commons/narrative/NarrativeSystemParameters.h"
#include "commons/piggybanksystem/PiggyBankSystemParameters.h"
#include "commons/remoteconfig/RemoteSystemParameters.h"
#include "commons/shopsystem/ShopSystemParameters.h"
#include "commons/support/SupportSystemParametersReader.h"
#include "engine/serialization/JsonSettingsReader.h"
#include "game/CoreGameplay/Systems/Boosters/BoosterSystemParameters.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelManagerParameters.h"
#include "game/CoreGameplay/Systems/LivesSystem/PlayerLivesSystemParameters.h"
#include "game/Gameflow/GameFx/GameSoundHandlers.h"
#include "game/Infrastructure/Analytic/PlovetsAnalyticSystemParameters.h"
#include "game/Infrastructure/Developer/DebugSettingSystemParameters.h"
#include "game/Infrastructure/Developer/DeveloperSystemParameters.h"
#include "game/Infrastructure/Haptics/HapticSystemParameters.h"
#include "game/Infrastructure/Pools/PoolSystemParameters.h"
#include "game/Infrastructure/Settings/SettingSystemParameters.h"
#include "game/Infrastructure/StoreReview/StoreReviewSystemParameters.h"
#include "game/Infrastructure/Timers/TimerSystemParameters.h"
#include "game/Metagame/Blueprint/MetaSystemSettingsFile.h"
#include "game/Metagame/Bookstore/BookstoreParameters.h"
#include "game/Metagame/IdleCoinGenerator/IdleCoinGeneratorParameters.h"
#include "game/Metagame/SectionRewards/SectionRewardSystemParameters.h"
#include "game/Metagame/Tasks/TaskSystemParameters.h"
#include "game/Metagame/Widgets/WidgetSystemParameters.h"
#include "game/Monetization/CurrencyTracker/CurrencyTrackerSystemParameters.h"
#include "game/Monetization/ForcedAds/ForcedAdControllerParameters.h"
#include "game/Monetization/Shop/ShopOfferReader.h"
#include "game/Monetization/Shop/ShopRemoteSystemParameters.h"

namespace korvel::Plovets::Init {

// Ties each settings record name to the code that turns a file into that record. Simple records
// give just a type and a name, while records with elements of several kinds, a second file or
// values to check give a lambda that takes the path and returns the record as an ISystemParameters
// pointer. The lambdas run when a file is read, so a bad file fails then and not during
// registration. After the support record, the names run alphabetically with upper case before
// lower. The names are plain strings, so renaming a C++ type does not change what the settings
// files must say.
void GameSettingsRecords::Register(
    korvel::Commons::SettingsRecordTable& table,
    std::shared_ptr<const korvel::Commons::Support::SupportSystemFactory> supportFactory) {
    // The lambda copies the shared pointer, so the wrapper table stays alive for as long as the
    // settings table keeps this reader, even if the caller drops its own pointer. Capturing a
    // reference to the parameter would dangle once Register returns.
    table.Register("SupportSystemParameters",
                   [supportFactory](const std::filesystem::path& file)
                       -> std::shared_ptr<korvel::Commons::ISystemParameters> {
                       // The support reader reports bad content as std::invalid_argument, which is
                       // turned into the engine's settings error so that this record fails with
                       // the same kind of error as other settings. Exceptions of unrelated types
                       // pass through unchanged.
                       try {
                           // The pointer is dereferenced when a file is read, not when the reader
                           // is registered, so a null supportFactory would show up long after the
                           // call that passed it. Callers must pass a real table.
                           return korvel::Commons::Support::SupportSystemParametersReader::ReadFile(
                               file.string(), *supportFactory);
                       } catch (const std::invalid_argument& error) {
                           // Just the message text is carried over; the type of the first
                           // exception is lost here, so any detail a maintainer wants to see in
                           // the log has to be in what().
                           throw engine::SettingsError(error.what());
                       }
                   });
    // This form suits a record that can be read from its type alone. A record that gains a rule
    // between its fields, or elements of several kinds, has to move to the lambda form used around
    // it.
    table.Register<korvel::Commons::ActivityTrackerSystem::ActivityTrackerSystemParameters>(
        "ActivityTrackerSystemParameters");
    // The record names the bookstore's section data file, read with it.
    table.Register("BookstoreParameters",
                   [](const std::filesystem::path& file)
                       -> std::shared_ptr<korvel::Commons::ISystemParameters> {
                       // The record's own reader gets the full path instead of an opened file,
                       // because it has to read a second file as well as this one.
                       return korvel::Plovets::Metagame::BookstoreParameters::ReadFile(file);
                   });
    // Each booster is read as the kind its type names, which a field list cannot say.
    table.Register("BoosterSystemParameters",
                   [](const std::filesystem::path& file)
                       -> std::shared_ptr<korvel::Commons::ISystemParameters> {
                       // The return type written on the lambda matters: it converts the concrete
                       // record to the interface pointer, so the readers in this table share one
                       // signature whatever record they build.
                       return korvel::Plovets::CoreGameplay::Systems::Boosters::
                           BoosterSystemParameters::ReadFile(file);
                   });
    table.Register<korvel::Plovets::Monetization::CurrencyTrackerSystemParameters>(
        "CurrencyTrackerSystemParameters");
    table.Register<korvel::Plovets::Infrastructure::DebugSettingSystemParameters>(
        "DebugSettingSystemParameters");
    table.Register<korvel::Plovets::Infrastructure::DeveloperSystemParameters>(
        "DeveloperSystemParameters");
    table.Register<korvel::Commons::FakeRaceSystem::FakeRaceSystemParameters>(
        "FakeRaceSystemParameters");
    table.Register<korvel::Plovets::Monetization::ForcedAdControllerParameters>(
        "ForcedAdControllerParameters");
    table.Register<korvel::Commons::Ftue::FtueSystemParameters>("FtueSystemParameters");
    // Each sound handler is read as the kind its type names.
    table.Register("FxSystemSettings",
                   [](const std::filesystem::path& file)
                       -> std::shared_ptr<korvel::Commons::ISystemParameters> {
                       return korvel::Plovets::Gameflow::GameFx::GameSoundHandlers::ReadSettings(
                           file);
                   });
    table.Register<korvel::Plovets::Infrastructure::HapticSystemParameters>(
        "HapticSystemParameters");
    table.Register<korvel::Commons::IapSystem::IAPSystemParameters>("IAPSystemParameters");
    table.Register<korvel::Plovets::Metagame::IdleCoinGeneratorParameters>(
        "IdleCoinGeneratorParameters");
    table.Register<korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelManagerParameters>(
        "LevelManagerParameters");
    table.Register<korvel::Commons::LocalNotifications::LocalNotificationSystemParameters>(
        "LocalNotificationSystemParameters");
    // The plugin's own settings inside it are of a type only the game knows.
    table.Register("MetaSystemSettings",
                   [](const std::filesystem::path& file)
                       -> std::shared_ptr<korvel::Commons::ISystemParameters> {
                       // The game's own reader is used here because shared code in commons cannot
                       // name a game type without depending on the game.
                       return korvel::Plovets::Metagame::Blueprint::MetaSystemSettingsFile::Read(
                           file);
                   });
    table.Register<korvel::Commons::Monetization::MonetizationParameters>("MonetizationParameters");
    table.Register<korvel::Commons::MultipleCurrencySystem::MultipleCurrencySystemParameters>(
        "MultipleCurrencySystemParameters");
    table.Register<korvel::Commons::Narrative::NarrativeSystemParameters>(
        "NarrativeSystemParameters");
    table.Register<korvel::Commons::PiggyBankSystem::PiggyBankSystemParameters>(
        "PiggyBankSystemParameters");
    table.Register<korvel::Commons::InternetConnectivity::PlaneModeSystemParameters>(
        "PlaneModeSystemParameters");
    // A refill period that would divide by zero is refused here, naming the file.
    table.Register(
        "PlayerLivesSystemParameters",
        [](const std::filesystem::path& file)
            -> std::shared_ptr<korvel::Commons::ISystemParameters> {
            using korvel::Plovets::CoreGameplay::Systems::LivesSystem::PlayerLivesSystemParameters;
            // Reading comes first and fills the whole record, since the checks below work on
            // finished values. They dereference the result at once and so count on ReadFile
            // reporting failure by exception and not by a null pointer.
            auto record = engine::JsonSettingsReader::ReadFile<PlayerLivesSystemParameters>(file);
            try {
                // Validate knows the record's rules but not which file the record came from. Its
                // exception is caught here, where the path is still at hand, so that the message
                // can point to both the file and the field.
                record->Validate();
            } catch (const korvel::Commons::ArgumentException& error) {
                // The parameter name may be a dotted path, and the message should show the last
                // part. For "lives.refill" the last dot is at 5, so the text from 6 on, "refill",
                // is kept. With no dot, find_last_of gives npos, adding 1 wraps to 0, and the
                // whole name is kept.
                const std::string& name = error.ParamName();
                // The code after this catch block does not test whether Validate failed, so it
                // relies on Fail leaving by an exception. If Fail returned, a refused record would
                // go on to the id checks and could be handed out.
                engine::JsonSettingsReader::Fail(file.string(),
                                                 name.substr(name.find_last_of('.') + 1),
                                                 std::string("is not valid: ") + error.what());
            }
            // The refill and the infinite lives run on timers of these ids.
            if (record->timerID.empty())
                engine::JsonSettingsReader::Fail(file.string(), "timerID", "is empty");
            // The nested id is checked apart from the outer one, since the two timers are separate
            // and a file can set one and forget the other. When both are empty, the outer timerID
            // is reported first.
            if (record->infiniteLivesSettings.timerId.empty()) {
                // The field is given with its dotted path, because "timerId" alone could be
                // mistaken for the record's own timerID, which differs just in the case of one
                // letter.
                engine::JsonSettingsReader::Fail(file.string(), "infiniteLivesSettings.timerId",
                                                 "is empty");
            }
            // Reaching this point means the values passed Validate and both timer ids are
            // non-empty, so users of the record need not test for these again.
            return record;
        });
    table.Register("PlovetsAnalyticSystemParameters",
                   [](const std::filesystem::path& file)
                       -> std::shared_ptr<korvel::Commons::ISystemParameters> {
                       // The analytics record supplies its own ReadFile, so a change to how its
                       // file is read belongs in that class and not in this table.
                       return korvel::Plovets::Infrastructure::Analytic::
                           PlovetsAnalyticSystemParameters::ReadFile(file);
                   });
    table.Register<korvel::Plovets::Infrastructure::PoolSystemParameters>("PoolSystemParameters");
    table.Register<korvel::Commons::Monetization::RVSystemParameters>("RVSystemParameters");
    table.Register<korvel::Commons::RemoteConfig::RemoteSystemParameters>("RemoteSystemParameters");
    table.Register("SectionRewardSystemParameters",
                   [](const std::filesystem::path& file)
                       -> std::shared_ptr<korvel::Commons::ISystemParameters> {
                       // As with the analytics record, the type's own ReadFile decides how the
                       // file is read, and errors it throws pass through this lambda untouched.
                       return korvel::Plovets::Metagame::SectionRewardSystemParameters::ReadFile(
                           file);
                   });
    table.Register<korvel::Plovets::Infrastructure::SettingSystemParameters>(
        "SettingSystemParameters");
    table.Register<korvel::Plovets::Monetization::ShopRemoteSystemParameters>(
        "ShopRemoteSystemParameters");
    // Each offer is read as the kind its type names.
    table.Register("ShopSystemParameters",
                   [](const std::filesystem::path& file)
                       -> std::shared_ptr<korvel::Commons::ISystemParameters> {
                       // The offer reader lives apart from the shop record: the record type is
                       // shared code, while the kinds of offer are the game's. A new kind of offer
                       // must be made known to that reader.
                       return korvel::Plovets::Monetization::Shop::ShopOfferReader::ReadFile(file);
                   });
    table.Register<korvel::Plovets::Infrastructure::StoreReviewSystemParameters>(
        "StoreReviewSystemParameters");
    // The record names the bookstore's section data file, read with it.
    table.Register("TaskSystemParameters",
                   [](const std::filesystem::path& file)
                       -> std::shared_ptr<korvel::Commons::ISystemParameters> {
                       return korvel::Plovets::Metagame::TaskSystemParameters::ReadFile(file);
                   });
    // The timer service divides its reports by the tick period: a period
    // below 1 would stop it at start-up, so it is refused with the file.
    table.Register("TimerSystemParameters",
                   [](const std::filesystem::path& file)
                       -> std::shared_ptr<korvel::Commons::ISystemParameters> {
                       // The concrete type is kept in a local variable because tickPeriod is not
                       // reachable through the ISystemParameters pointer that the lambda returns.
                       auto record = engine::JsonSettingsReader::ReadFile<
                           korvel::Plovets::Infrastructure::TimerSystemParameters>(file);
                       // The lower bound itself is allowed: 1 passes, while 0 and negative periods
                       // are refused. There is no upper bound here.
                       if (record->tickPeriod < 1) {
                           // The message includes the value found, so a wrong entry can be
                           // recognised in the file without a debugger. The return below is meant
                           // for good records and relies on Fail not coming back.
                           engine::JsonSettingsReader::Fail(
                               file.string(), "tickPeriod",
                               "must be at least 1, not " + std::to_string(record->tickPeriod));
                       }
                       return record;
                   });
    table.Register<korvel::Plovets::Metagame::WidgetSystemParameters>("WidgetSystemParameters");
}

}  // namespace korvel::Plovets::Init
