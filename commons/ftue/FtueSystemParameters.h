// Settings record of the tutorial engine: the authored flows and the names of
// the keyword set their triggers use and of the command sets their scripts use.
#pragma once

#include <string>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/ftue/FtueDataHolder.h"

namespace korvel::Commons::Ftue {

// Plain settings that a visitor reaches through Fields and the engine reads through getters during
// Initialize. The flows are the exception to reading only: the engine writes parsed steps and
// linked events into them.
class FtueSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName = "korvel.Commons.Ftue.FtueSystemParameters";

    FtueDataHolder dataHolder;
    std::string ftueTriggerEventAssemblyName;
    std::string ftueTriggerEventNamespaceName;
    std::string ftueCommandAssemblyName;
    // When empty, LoadCommandSets loads the built-in commands only.
    std::string ftueCommandNamespaceName;
    // Looked up with an empty assembly name, so it must equal the namespace under which FtueSystem
    // registers its built-in set.
    std::string builtinCommandNamespaceName = "korvel.commons.ftue.Commands";
    bool isDebugging = false;

    // The quoted names are what the visitor sees, so renaming one changes the record's outward
    // form.
    template <class V>
    void Fields(V& v) {
        v("dataHolder", dataHolder);
        v("ftueTriggerEventAssemblyName", ftueTriggerEventAssemblyName);
        v("ftueTriggerEventNamespaceName", ftueTriggerEventNamespaceName);
        v("ftueCommandAssemblyName", ftueCommandAssemblyName);
        v("ftueCommandNamespaceName", ftueCommandNamespaceName);
        v("builtinCommandNamespaceName", builtinCommandNamespaceName);
        v("isDebugging", isDebugging);
    }

    // Not const, because LoadScript fills each flow's steps and the engine keeps pointers into
    // this holder.
    FtueDataHolder& DataHolder() { return dataHolder; }
    const std::string& FtueTriggerEventAssemblyName() const { return ftueTriggerEventAssemblyName; }
    const std::string& FtueTriggerEventNamespaceName() const {
        return ftueTriggerEventNamespaceName;
    }
    const std::string& FtueCommandAssemblyName() const { return ftueCommandAssemblyName; }
    const std::string& FtueCommandNamespaceName() const { return ftueCommandNamespaceName; }
    const std::string& BuiltinCommandNamespaceName() const { return builtinCommandNamespaceName; }
    bool IsDebugging() const { return isDebugging; }
};

}  // namespace korvel::Commons::Ftue
