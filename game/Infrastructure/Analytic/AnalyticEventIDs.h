// The names of the game's analytics events and their parameters.
#pragma once

namespace korvel::Plovets::Infrastructure::Analytic {

// Supplies the event names and parameter keys that CoreAnalytics and MetaAnalytics pass to the
// tracker's LogEvent, both through the alias E. An event constant goes in as the name, and
// parameter constants become the keys of the values sent with it. All are plain C strings of one
// type, so the compiler can't notice an event name used as a key or the reverse. Several constants
// differ from their text, and it is the text that gets sent, so search for both when tracing an
// event.
struct AnalyticEventIDs {
    // Events
    static constexpr const char* INSTALLED_STORE = "INSTALLED_STORE";
    static constexpr const char* TESTGROUP_ALLOCATED = "TESTGROUP_ALLOCATED";
    static constexpr const char* TESTGROUP_CHANGED = "TESTGROUP_CHANGED";
    static constexpr const char* BOOSTER_USED = "BOOSTER_USED";
    static constexpr const char* RV_SKIPPED = "RV_SKIPPED";
    static constexpr const char* RV_STARTED = "RV_STARTED";
    static constexpr const char* RV_WATCHED = "RV_WATCHED";
    static constexpr const char* FS_STARTED = "FS_STARTED";
    static constexpr const char* FS_WATCHED = "FS_WATCHED";
    static constexpr const char* MREC_WATCHED = "MREC_WATCHED";
    static constexpr const char* BANNER_WATCHED = "BANNER_WATCHED";
    static constexpr const char* IAP_PURCHASED = "IAP_PURCHASED";
    static constexpr const char* OUT_OF_LIVES = "OUT_OF_LIVES";
    static constexpr const char* FULL_LIFE_REFILL = "FULL_LIFE_REFILL";
    static constexpr const char* ACTIVE = "ACTIVE";
    static constexpr const char* RESIGN_ACTIVE = "RESIGN_ACTIVE";
    static constexpr const char* GAME_KILLED = "GAME_KILLED";
    static constexpr const char* TUTORIAL_STARTED = "TUTORIAL_STARTED";
    static constexpr const char* TUTORIAL_STEP_COMPLETED = "TUTORIAL_STEP_COMPLETED";
    static constexpr const char* LEVEL_STARTED = "LEVEL_STARTED";
    // The tracker receives PHASE_STARTED, while the stage's number still travels under
    // STAGE_NUMBER.
    static constexpr const char* STAGE_STARTED = "PHASE_STARTED";
    // StageStarted sends this straight after STAGE_STARTED, and only when the staging constructor
    // has more than one page.
    static constexpr const char* BLOCK_PAGE = "2ND_BLOCKTAB";
    static constexpr const char* STAGE_COMPLETED = "PHASE_COMPLETED";
    // Unlike the start and completion events, the text keeps STAGE here. The same text is also a
    // REMOVE_TYPE value, for pieces removed by a reset.
    static constexpr const char* STAGE_RESET = "STAGE_RESET";
    // Limited by CoreAnalyticParameters: with the default of 30, level 30 still sends it and level
    // 31 doesn't.
    static constexpr const char* BLOCK_REMOVED = "BLOCK_REMOVED";
    static constexpr const char* EXTRA_TIME_USED = "EXTRA_TIME_USED";
    static constexpr const char* LEVEL_COMPLETED = "LEVEL_COMPLETED";
    // Covers both quitting and running out of time; FAIL_TYPE tells them apart.
    static constexpr const char* LEVEL_FAILED = "LEVEL_FAILED";
    static constexpr const char* LEVEL_REWARD_COLLECTED = "LEVEL_REWARD_COLLECTED";
    static constexpr const char* LEVEL_SCENE_LOADED = "LEVEL_SCENE_LOADED";
    static constexpr const char* HOME_SCENE_LOADED = "HOME_SCENE_LOADED";
    static constexpr const char* CASH_REGISTER_COLLECTED = "CASH_REGISTER_COLLECTED";
    static constexpr const char* SECTION_COMPLETED = "SECTION_COMPLETED";
    static constexpr const char* ITEM_PLACED = "ITEM_PLACED";
    static constexpr const char* PANEL_OPENED = "PANEL_OPENED";
    // Parameters
    static constexpr const char* STORE_NAME = "STORE_NAME";
    static constexpr const char* AB_GROUP_NAME = "GROUP_NAME";
    static constexpr const char* OLD_AB_GROUP_NAME = "OLD_TESTGROUP_NAME";
    static constexpr const char* NEW_AB_GROUP_NAME = "NEW_TESTGROUP_NAME";
    static constexpr const char* LEVEL_NUMBER = "LEVEL_NUMBER";
    static constexpr const char* STAGE_NUMBER = "STAGE_NUMBER";
    static constexpr const char* BOOSTER_TYPE = "BOOSTER_TYPE";
    // The key drops the BOOSTER_ prefix. GetBoosterUsageName supplies its values, COIN or TOKEN.
    static constexpr const char* BOOSTER_USAGE_TYPE = "USAGE_TYPE";
    static constexpr const char* RV_PLACEMENT = "RV_PLACEMENT";
    static constexpr const char* META_IMPRESSION = "META_IMPRESSION";
    static constexpr const char* BANNER_COUNT = "BANNER_COUNT";
    static constexpr const char* IAP_NAME = "IAP_NAME";
    static constexpr const char* DAYS_SINCE_START = "DAYS_SINCE_START";
    static constexpr const char* GROSS_REVENUE = "GROSS_REVENUE";
    static constexpr const char* POINT_OF_SALES = "POINT_OF_SALES";
    static constexpr const char* COINS_IN_BANK = "COINS_IN_BANK";
    // Holds four hexadecimal digits for each 16-bit unit of the packed record, or NO_RECORD when
    // that is empty.
    static constexpr const char* GAMEPLAY_RECORD = "GAMEPLAY_RECORD";
    static constexpr const char* STAGE_DURATION = "STAGE_DURATION";
    static constexpr const char* INPUTS = "INPUTS";
    static constexpr const char* TUTORIAL_NAME = "TUTORIAL_NAME";
    static constexpr const char* TUTORIAL_START_TYPE = "START_TYPE";
    static constexpr const char* TUTORIAL_STEP_NUMBER = "STEP_NUMBER";
    static constexpr const char* SOUND_STATE = "SOUND_STATE";
    static constexpr const char* MUSIC_STATE = "MUSIC_STATE";
    static constexpr const char* HAPTIC_STATE = "HAPTIC_STATE";
    // CoreAnalytics passes NotRequested for this, which GetNotificationStateString turns into the
    // text NULL.
    static constexpr const char* NOTIFICATION_STATE = "NOTIFICATION_STATE";
    static constexpr const char* BLOCK_REMOVE_TYPE = "REMOVE_TYPE";
    // Whole seconds, rounded down; goes with LEVEL_COMPLETED but not with LEVEL_FAILED.
    static constexpr const char* LEVEL_DURATION = "LEVEL_DURATION";
    static constexpr const char* FAIL_TYPE = "FAIL_TYPE";
    static constexpr const char* EARNED_COINS = "EARNED_COINS";
    static constexpr const char* MULTIPLIER_USED = "MULTIPLIER_USED";
    static constexpr const char* REWARD_TIER = "REWARD_TIER";
    // MetaAnalytics fills this with the section's id as a string, not with a computed number.
    static constexpr const char* SECTION_NUMBER = "SECTION_NUMBER";
    static constexpr const char* TASK_NAME = "TASK_NAME";
    // Carries the customization option's id, or QUEST when the item was placed without one.
    static constexpr const char* COLOR_SCHEME = "COLOR_SCHEME";
    static constexpr const char* PANEL_NAME = "PANEL_NAME";
};

}  // namespace korvel::Plovets::Infrastructure::Analytic
