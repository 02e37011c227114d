// Something that wants the localisation provider handed to it.
#pragma once

#include "commons/localization/ILocalizationProvider.h"

namespace korvel::Commons::Localization {

class ILocalizationReceiver {
public:
    virtual ~ILocalizationReceiver() = default;
    virtual void SetLocalization(ILocalizationProvider& provider) = 0;
};

}  // namespace korvel::Commons::Localization
