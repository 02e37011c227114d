// One outside-service wrapper to create: its class, whether the game waits
// for it, which wrappers must be ready before it starts, and its settings.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Commons::Support {

struct SystemEntry {
    // The field TypeName takes the usual constant's name, hence RecordTypeName.
    static constexpr const char* RecordTypeName = "korvel.Commons.Support.SystemEntry";

    std::string TypeName;
    std::string NameSpace;
    std::string Assembly;
    bool IsEssentialToLaunch = false;
    std::vector<std::string> Dependencies;
    // Handed to the wrapper's SetParameters when set. Its JSON form depends
    // on the wrapper, so the registry's reader fills it, not Fields.
    std::shared_ptr<ISystemParameters> Parameters;

    template <class V>
    void Fields(V& v) {
        v("TypeName", TypeName);
        v("NameSpace", NameSpace);
        v("Assembly", Assembly);
        v("IsEssentialToLaunch", IsEssentialToLaunch);
        v("Dependencies", Dependencies);
    }
};

}  // namespace korvel::Commons::Support
