// The built-in command table.
#include "commons/ftue/Commands/BuiltinCommands.h"

#include <memory>

#include "commons/ftue/Commands/ActivateFtueOverlay.h"
#include "commons/ftue/Commands/ConsiderCompleted.h"
#include "commons/ftue/Commands/DefineLabel.h"
#include "commons/ftue/Commands/DisplayNarrative.h"
#include "commons/ftue/Commands/DisplayUiGroup.h"
#include "commons/ftue/Commands/DisplayUiTarget.h"
#include "commons/ftue/Commands/EndFlow.h"
#include "commons/ftue/Commands/ForceClickButton.h"
#include "commons/ftue/Commands/GoToLabel.h"
#include "commons/ftue/Commands/GoToLabelFor.h"
#include "commons/ftue/Commands/HideFtueOverlay.h"
#include "commons/ftue/Commands/HideNarrative.h"
#include "commons/ftue/Commands/HideUiGroup.h"
#include "commons/ftue/Commands/HideUiTarget.h"
#include "commons/ftue/Commands/MoveUiTargetOverTheOverlay.h"
#include "commons/ftue/Commands/RestoreTargetUnderTheOverlay.h"
#include "commons/ftue/Commands/SetTargetButtonInteractable.h"
#include "commons/ftue/Commands/SetTargetButtonNotInteractable.h"
#include "commons/ftue/Commands/SetTargetMeshRendererInvisible.h"
#include "commons/ftue/Commands/SetTargetMeshRendererVisible.h"
#include "commons/ftue/Commands/SetUiGroupInteractable.h"
#include "commons/ftue/Commands/SetUiGroupNotInteractable.h"
#include "commons/ftue/Commands/WaitForSeconds.h"
#include "commons/ftue/Commands/WaitForUiInputId.h"

namespace korvel::Commons::Ftue::Commands {

// Builds a fresh set that maps each command word to a factory, so a script line's first word can
// be turned into a command object. Nothing is constructed while the table is filled; a factory
// makes a new object each time it is called, which keeps one line's parameters and state apart
// from another's. The set is returned by value and shares no static state, so two calls give
// independent tables.
FtueCommandSet BuiltinCommands::Set(std::function<double()> gameClock) {
    FtueCommandSet set;
    // The key repeats what the command's own Name() returns, the word CheckParameterIntegrity puts
    // in its messages, so both strings have to change together.
    set.Add("ActivateFtueOverlay", [] { return std::make_unique<ActivateFtueOverlay>(); });
    // Made without arguments: the flow controller has to be supplied afterwards, before Execute
    // dereferences it.
    set.Add("ConsiderCompleted", [] { return std::make_unique<ConsiderCompleted>(); });
    // Depends on Preprocess having run before the flow starts, since its Execute only reports that
    // it is finished and records no label.
    set.Add("DefineLabel", [] { return std::make_unique<DefineLabel>(); });
    set.Add("DisplayNarrative", [] { return std::make_unique<DisplayNarrative>(); });
    set.Add("DisplayUiGroup", [] { return std::make_unique<DisplayUiGroup>(); });
    set.Add("DisplayUiTarget", [] { return std::make_unique<DisplayUiTarget>(); });
    set.Add("EndFlow", [] { return std::make_unique<EndFlow>(); });
    set.Add("ForceClickButton", [] { return std::make_unique<ForceClickButton>(); });
    set.Add("GoToLabel", [] { return std::make_unique<GoToLabel>(); });
    set.Add("GoToLabelFor", [] { return std::make_unique<GoToLabelFor>(); });
    set.Add("HideFtueOverlay", [] { return std::make_unique<HideFtueOverlay>(); });
    set.Add("HideNarrative", [] { return std::make_unique<HideNarrative>(); });
    set.Add("HideUiGroup", [] { return std::make_unique<HideUiGroup>(); });
    set.Add("HideUiTarget", [] { return std::make_unique<HideUiTarget>(); });
    set.Add("MoveUiTargetOverTheOverlay", [] { return std::make_unique<MoveUiTargetOverTheOverlay>(); });
    set.Add("RestoreTargetUnderTheOverlay", [] { return std::make_unique<RestoreTargetUnderTheOverlay>(); });
    set.Add("SetTargetButtonInteractable", [] { return std::make_unique<SetTargetButtonInteractable>(); });
    set.Add("SetTargetButtonNotInteractable", [] { return std::make_unique<SetTargetButtonNotInteractable>(); });
    set.Add("SetTargetMeshRendererInvisible", [] { return std::make_unique<SetTargetMeshRendererInvisible>(); });
    set.Add("SetTargetMeshRendererVisible", [] { return std::make_unique<SetTargetMeshRendererVisible>(); });
    set.Add("SetUiGroupInteractable", [] { return std::make_unique<SetUiGroupInteractable>(); });
    set.Add("SetUiGroupNotInteractable", [] { return std::make_unique<SetUiGroupNotInteractable>(); });
    // The one factory with a capture. The clock is copied into the lambda because the parameter is
    // gone once Set returns, and a reference would dangle by the time a script asks for a wait. An
    // empty clock is not noticed here.
    set.Add("WaitForSeconds", [gameClock] { return std::make_unique<WaitForSeconds>(gameClock); });
    set.Add("WaitForUiInputId", [] { return std::make_unique<WaitForUiInputId>(); });
    return set;
}

}  // namespace korvel::Commons::Ftue::Commands
