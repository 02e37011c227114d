// Where the tutorial engine reports its progress.
#pragma once

#include <string>

namespace korvel::Commons::Ftue {

class IFtueAnalytics {
public:
    enum class StartType { New = 0, Resumed = 1 };

    virtual ~IFtueAnalytics() = default;
    virtual void MarkFtueStart(const std::string& name, StartType startType) = 0;
    virtual void MarkFtueStepCompletion(const std::string& tutorialName, int stepNumber) = 0;
    // `parameters` is the line's parameters joined with "_".
    virtual void MarkFtueCommandExecution(const std::string& tutorialId, int index,
                                          const std::string& commandName,
                                          const std::string& parameters) = 0;
    virtual void MarkFtueEnd(const std::string& id, int lastCommandIndex) = 0;
};

}  // namespace korvel::Commons::Ftue
