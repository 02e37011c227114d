// Start-up checks and dictionary building of the initializer base.
#include "commons/SystemParameters/BaseGameInitializer.h"

#include "commons/Exceptions/ArgumentException.h"
#include "commons/Levels/ILevelWorldParameters.h"
#include "commons/SystemParameters/CommonSystemArgs.h"

namespace korvel::Commons {

// Checking and building both work on the same two record pointers but are separate calls: building
// the dictionary does not run the checks, so a caller that wants bad settings stopped must check
// first. The check ends at its first throw, so one run reports one problem even when several
// fields are wrong. With validation switched off, an empty record pointer goes into the dictionary
// as it is.
void BaseGameInitializer::CheckCommonParametersValidity() const {
    if (!willValidate) {
        return;
    }
    // Without the records there is nothing to check; say which one is gone
    // instead of failing on an empty pointer.
    if (!levelSystemParameters) {
        throw ArgumentNullException("Parameter null or empty", "LevelSystemParameters");
    }
    if (!currencySystemParameters) {
        throw ArgumentNullException("Parameter null or empty", "CurrencySystemParameters");
    }
    // Dereferencing is valid only because both pointers were tested above.
    const auto& level = *levelSystemParameters;
    if (level.LevelTypeName().empty()) {
        throw ArgumentNullException("Parameter null or empty",
                                    "LevelSystemParameters.LevelTypeName");
    }
    if (level.LevelWorldTypeName().empty()) {
        throw ArgumentNullException("Parameter null or empty",
                                    "LevelSystemParameters.LevelWorldTypeName");
    }
    // Zero is accepted and means no delay; -0.5 throws.
    if (level.LevelSuccessSignalDelay() < 0.0f) {
        throw ArgumentOutOfRangeException("Value less than 0",
                                          "LevelSystemParameters.LevelSuccessSignalDelay");
    }
    if (level.LevelFailureSignalDelay() < 0.0f) {
        throw ArgumentOutOfRangeException("Value less than 0",
                                          "LevelSystemParameters.LevelFailureSignalDelay");
    }
    // The cast also gives null for an empty pointer, so absent world parameters and ones of the
    // wrong type end in the same exception.
    if (dynamic_cast<Levels::ILevelWorldParameters*>(level.LevelWorldParameters().get()) ==
        nullptr) {
        throw ArgumentException("World parameters class must implement ILevelWorldParameters",
                                "LevelSystemParameters.LevelWorldParameters");
    }
    if (currencySystemParameters->StartingSoftCurrencyAmount() < 0) {
        throw ArgumentOutOfRangeException("Value less than 0",
                                          "CurrencySystemParameters.StartingSoftCurrencyAmount");
    }
}

SystemParameterDictionary BaseGameInitializer::SetupGameParameters() {
    SystemParameterDictionary parameters;
    parameters.Set(CommonSystemArgs::LevelSystemParameters, levelSystemParameters);
    parameters.Set(CommonSystemArgs::CurrencySystemParameters, currencySystemParameters);
    // The game's records come last, so an Add under 10000 or 10001 meets an occupied id and throws
    // instead of replacing a foundation record.
    AddGameSpecificParameters(parameters);
    return parameters;
}

}  // namespace korvel::Commons
