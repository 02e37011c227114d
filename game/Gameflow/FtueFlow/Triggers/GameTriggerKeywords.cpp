// The game's trigger keyword table.
#include "game/Gameflow/FtueFlow/Triggers/GameTriggerKeywords.h"

#include "game/Gameflow/FtueFlow/Triggers/AtCompletionOfSection.h"
#include "game/Gameflow/FtueFlow/Triggers/AtLevelStart.h"
#include "game/Gameflow/FtueFlow/Triggers/AtSuccessLevelNumber.h"
#include "game/Gameflow/FtueFlow/Triggers/IncompleteFtueId.h"
#include "game/Gameflow/FtueFlow/Triggers/LevelNumber.h"
#include "game/Gameflow/FtueFlow/Triggers/LevelStageNumber.h"
#include "game/Gameflow/FtueFlow/Triggers/OnFirstHomeMetaLoad.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Triggers {

// Pairs each trigger keyword's name with a factory that builds the keyword object when the set
// calls it. Each factory captures its own copy of the context, so it stays usable after the
// caller's reference is gone. The copy holds the bookstore only weakly, so registering keywords
// does not keep the bookstore alive.
korvel::Commons::ConditionalEvents::KeywordSet GameTriggerKeywords::Set(
    const TriggerContext& context) {
    korvel::Commons::ConditionalEvents::KeywordSet set;
    // The string is what the set is given to find the keyword by, so renaming the class alone
    // leaves the registered name unchanged.
    set.Add("AtCompletionOfSection", [context] { return std::make_shared<AtCompletionOfSection>(context); });
    set.Add("AtLevelStart", [context] { return std::make_shared<AtLevelStart>(context); });
    set.Add("AtSuccessLevelNumber", [context] { return std::make_shared<AtSuccessLevelNumber>(context); });
    set.Add("IncompleteFtueId", [context] { return std::make_shared<IncompleteFtueId>(context); });
    set.Add("LevelNumber", [context] { return std::make_shared<LevelNumber>(context); });
    set.Add("LevelStageNumber", [context] { return std::make_shared<LevelStageNumber>(context); });
    set.Add("OnFirstHomeMetaLoad", [context] { return std::make_shared<OnFirstHomeMetaLoad>(context); });
    return set;
}

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Triggers
