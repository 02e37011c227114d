// Saved race record.
#include "commons/fakeracesystem/FakeRacePersistenceController.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace korvel::Commons::FakeRaceSystem {

using TimerSystem::SerializableDateTime;

// Carries one race record through the life of a race. DeserializePersistence takes over the stored
// record, StartNewRace fills the field and sets the flags, the increment methods track the player,
// and FinalizeRace books the result and empties the field. Starting, ending and finalising save at
// once, while the two increment methods change memory only and leave saving to the caller. The
// record exists from construction on, so the methods use it without a null check.
FakeRacePersistenceController::FakeRacePersistenceController(
    const FakeRaceSystemParameters& parameters,
    std::shared_ptr<IFakeRacePersistenceProvider> provider,
    std::shared_ptr<const Support::IRealTimeProvider> clock)
    : parameters_(parameters),
      provider_(std::move(provider)),
      clock_(std::move(clock)),
      record_(std::make_shared<FakeRacePersistenceData>()) {}

void FakeRacePersistenceController::DeserializePersistence() {
    // A null result keeps the current record, since the other methods dereference record_
    // unchecked.
    if (std::shared_ptr<FakeRacePersistenceData> stored = provider_->GetPersistence()) {
        record_ = std::move(stored);
    }
    // A template new to the configuration gets its counters here. StartNewRace and FinalizeRace
    // skip the counting for a template that has none.
    for (const FakeRaceTemplate& raceTemplate : parameters_.raceTemplates.templates) {
        if (TemplateRecord(raceTemplate.parameters.name) == nullptr) {
            RaceSpecificPersistenceData counters;
            counters.raceTemplateId = raceTemplate.parameters.name;
            record_->raceSpecificPersistenceData.push_back(counters);
        }
    }
}

namespace {
// The element of a list whose key matches, const or not as the list is.
template <class List, class Key>
auto* FindBy(List& list, Key key, const std::string& value) {
    for (auto& element : list) {
        // The key is a pointer to member, which lets one loop search both the template counters by
        // id and the participants by name.
        if (element.*key == value) {
            return &element;
        }
    }
    // The cast gives the null the same pointer type as &element; the deduced return type needs
    // both returns to agree.
    return static_cast<decltype(&*list.begin())>(nullptr);
}
}  // namespace

RaceSpecificPersistenceData* FakeRacePersistenceController::TemplateRecord(
    const std::string& raceTemplateId) {
    return FindBy(record_->raceSpecificPersistenceData, &RaceSpecificPersistenceData::raceTemplateId,
                  raceTemplateId);
}

const RaceSpecificPersistenceData* FakeRacePersistenceController::TemplateRecord(
    const std::string& raceTemplateId) const {
    const std::vector<RaceSpecificPersistenceData>& list = record_->raceSpecificPersistenceData;
    return FindBy(list, &RaceSpecificPersistenceData::raceTemplateId, raceTemplateId);
}

RaceParticipantPersistence* FakeRacePersistenceController::Player() {
    return FindBy(record_->participantPersistenceData, &RaceParticipantPersistence::name,
                  std::string(kPlayerName));
}

const RaceParticipantPersistence* FakeRacePersistenceController::Player() const {
    const std::vector<RaceParticipantPersistence>& list = record_->participantPersistenceData;
    return FindBy(list, &RaceParticipantPersistence::name, std::string(kPlayerName));
}

void FakeRacePersistenceController::StartNewRace(const FakeRaceSpawnerParameters& raceParameters,
                                                 const std::vector<FakeRaceAIProperties>& aiGroup) {
    const engine::DateTime now = clock_->LocalNow();
    FakeRacePersistenceData& record = *record_;
    record.selectedRaceId = raceParameters.name;
    record.raceStartTime = SerializableDateTime(now);
    record.raceActive = true;
    record.raceEnded = false;
    record.playerFailCount = 0;
    // The total goes up at the start, so a race that is never finalised still counts in it, though
    // not as won or lost.
    if (RaceSpecificPersistenceData* counters = TemplateRecord(raceParameters.name)) {
        counters->totalRaceCount += 1;
    }
    std::vector<std::int32_t> icons;
    if (uiController_) {
        icons = uiController_->GetUniqueIconList(4);
    }
    record.participantPersistenceData.clear();
    // The player goes in first and the opponents follow in group order. All entries carry the same
    // time, so the stable sort of the rankings keeps this order while progress is level.
    record.participantPersistenceData.push_back(
        {kPlayerName, kPlayerUiName, 0, 0, 0, SerializableDateTime(now)});
    for (std::size_t i = 0; i < aiGroup.size(); ++i) {
        // Without a UI to draw distinct icons, opponents take 1, 2, 3 ...
        const std::int32_t icon =
            i < icons.size() ? icons[i] : static_cast<std::int32_t>(i) + 1;
        record.participantPersistenceData.push_back(
            {aiGroup[i].aiName, aiGroup[i].aiName, icon, 0, static_cast<std::int32_t>(i) + 1,
             SerializableDateTime(now)});
    }
    Save(true);
}

// Moves the player by at most one step; targetProgress is a ceiling, not the new value. With a
// target of 10, progress 3 becomes 4, and progress 10 stays as it is. Without a player entry
// nothing happens.
void FakeRacePersistenceController::IncrementPlayerProgress(std::int32_t targetProgress) {
    RaceParticipantPersistence* player = Player();
    if (player == nullptr || player->progress >= targetProgress) {
        return;
    }
    // The lower bound lifts a negative stored value straight to 0: -5 becomes 0, not -4.
    player->progress = std::max(player->progress + 1, 0);
    // The rankings break ties on this time, so it changes only together with the progress.
    player->progressTime = SerializableDateTime(clock_->LocalNow());
}

void FakeRacePersistenceController::IncrementPlayerFailCount() {
    record_->playerFailCount += 1;
}

// Leaves raceActive and the field as they are; FinalizeRace clears them later.
void FakeRacePersistenceController::RaceEndedOutOfGame() {
    record_->raceEnded = true;
    Save(true);
}

// Books the result under the selected template and then drops the field, so Player returns null
// and PlayerRank gives -1 until the next start.
void FakeRacePersistenceController::FinalizeRace(bool success) {
    FakeRacePersistenceData& record = *record_;
    if (RaceSpecificPersistenceData* counters = TemplateRecord(record.selectedRaceId)) {
        (success ? counters->successfulRaceCount : counters->failedRaceCount) += 1;
        // A race started at or before the previous day's midnight begins a new day.
        const engine::DateTime midnight = clock_->LocalToday();
        // With midnight at 00:00 on the 10th, a start at 18:00 on the 9th gives 6 hours and adds
        // one, while a start at 23:00 on the 8th gives 25 hours and resets the count. A race
        // started today gives a negative span and adds one.
        const std::int64_t span = midnight.Ticks() - record.raceStartTime.Value().Ticks();
        if (span >= engine::DateTime::TicksPerDay) {
            counters->todayRaceCount = 0;
        } else {
            counters->todayRaceCount += 1;
        }
    }
    record.participantPersistenceData.clear();
    record.raceActive = false;
    record.raceEnded = false;
    record.lastRaceWasSuccess = success;
    Save(true);
}

void FakeRacePersistenceController::Save(bool writeFile) {
    provider_->Save(writeFile);
}

std::int32_t FakeRacePersistenceController::GetTotalRaceCount() const {
    std::int32_t total = 0;
    for (const RaceSpecificPersistenceData& counters : record_->raceSpecificPersistenceData) {
        total += counters.totalRaceCount;
    }
    return total;
}

// Sums the wins over all templates, not just the selected one; FakeRaceAIProvider chooses the
// opponent group from this total.
std::int32_t FakeRacePersistenceController::GetSuccessfulRaceCount() const {
    std::int32_t total = 0;
    for (const RaceSpecificPersistenceData& counters : record_->raceSpecificPersistenceData) {
        total += counters.successfulRaceCount;
    }
    return total;
}

std::int32_t FakeRacePersistenceController::TodayRaceCount(const std::string& raceId) const {
    const RaceSpecificPersistenceData* counters = TemplateRecord(raceId);
    return counters != nullptr ? counters->todayRaceCount : 0;
}

// Zero also stands for a missing player, so a caller that must tell the two apart has to check
// Player() as well.
std::int32_t FakeRacePersistenceController::PlayerProgress() const {
    const RaceParticipantPersistence* player = Player();
    return player != nullptr ? player->progress : 0;
}

std::int32_t FakeRacePersistenceController::PlayerRank() const {
    const RaceParticipantPersistence* player = Player();
    return player != nullptr ? player->ranking : -1;
}

}  // namespace korvel::Commons::FakeRaceSystem
