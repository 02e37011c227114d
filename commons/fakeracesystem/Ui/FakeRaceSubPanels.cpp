// Filling the race panel's faces and rows.
#include <fmt/format.h>

#include "commons/fakeracesystem/Ui/PlacementIndicator.h"
#include "commons/fakeracesystem/Ui/RaceNotStartedPanel.h"
#include "commons/fakeracesystem/Ui/RaceOnGoingPanel.h"
#include "commons/fakeracesystem/Ui/RaceWonPanel.h"

namespace korvel::Commons::FakeRaceSystem::Ui {

namespace {

// Writes the race data into the faces' texts, rows and reward chips. Format falls back to the raw
// format string when it does not fit its arguments, so a bad text setting cannot throw out of a
// redraw. The not-started and won faces keep their own chips, while the running face leaves them
// to its rows. All of them return the chips they hold before taking new ones, since FillChips
// appends to the list it is given.
template <class... A>
std::string Format(const std::string& format, A... args) {
    try {
        return fmt::format(fmt::runtime(format), args...);
    } catch (const fmt::format_error&) {
        return format;
    }
}

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (auto* t = text.Get())
        t->SetText(value);
}

}  // namespace

void RaceNotStartedPanel::UpdateIndicators(const FakeRaceUIData::NotStartedData& data) {
    SetText(notStartedMessageText, Format(notStartedMessageFormat, data.targetCount));
    SetText(raceDurationText, FakeRaceUIUtility::GetTimeText(data.raceDuration));
    UpdateRewardPool(data.rewardData);
}

void RaceNotStartedPanel::UpdateRewardPool(const FakeRaceRewardData& rewards) {
    if (!utility_)
        return;
    OnPanelClosed();
    // The chips show the sum of all places' rewards, one per reward name. They come from the pool
    // chips, matching the ones OnPanelClosed gives back, and a reward without a representation is
    // logged.
    utility_->FillChips(FakeRaceUIUtility::GetRewardPool(rewards), notStartedRewardPoolParent.Get(),
                        true, rewardContainers_, true);
}

void PlacementIndicator::UpdateIndicators(const RaceParticipantUIData& participant,
                                          const engine::SpriteRef& icon, std::int32_t targetCount) {
    // The player's row is recognised by the internal name; uiName is only the text shown.
    if (auto* marker = playerIndicator.Get())
        marker->SetActive(participant.name == PlayerName);
    SetText(nameText, participant.uiName);
    if (auto* i = image.Get())
        i->SetSprite(icon);
    SetText(progressText, fmt::format("{0}/{1}", participant.progress, targetCount));
    // Progress beyond the row's marks fills them all.
    for (std::size_t i = 0; i < progressImages.size(); ++i)
        if (auto* mark = progressImages[i].Get())
            mark->SetActive(static_cast<std::int32_t>(i) < participant.progress);
}

void PlacementIndicator::UpdateRewards(const std::optional<FakeRaceRewardDatum>& rewards) {
    // Runs before the checks below, so a row whose place has no reward also loses its old chips.
    ReturnRewards();
    if (!utility_ || !rewards)
        return;
    // Takes placement chips, which must go back through ReturnPlacementRewardContainer as
    // ReturnRewards does, or the two kinds would mix in the pools.
    utility_->FillChips(rewards->rewards, rewardParent.Get(), false, rewardContainers_, false);
}

void PlacementIndicator::ReturnRewards() {
    if (utility_)
        utility_->ReturnPlacementRewardContainer(rewardContainers_);
    // Clearing makes a second call harmless: returning the same handles twice would put each chip
    // into the pool twice.
    rewardContainers_.clear();
}

void RaceOnGoingPanel::Initialize(std::shared_ptr<FakeRaceUIUtility> utility) {
    // The rows get their copies first, because the move below leaves the parameter empty.
    for (auto& row : placementIndicators)
        row.Initialize(utility);
    FakeRaceSubPanel::Initialize(std::move(utility));
}

void RaceOnGoingPanel::UpdateIndicators(const FakeRaceUIData::OnGoingData& data) {
    SetText(onGoingMessageText, Format(onGoingMessageFormat, data.targetCount));
    UpdateRemainingTime(data.remainingTime);
    UpdatePlacementIndicators(data);
}

void RaceOnGoingPanel::UpdateRemainingTime(std::int32_t remaining) {
    SetText(remainingRaceTimeText, FakeRaceUIUtility::GetTimeText(remaining));
}

// Row, ranking and reward are matched by index: row 0 shows rankings[0] with the reward of
// places[0]. The lists may differ in length, and a ranked row beyond the rewards simply shows
// none.
void RaceOnGoingPanel::UpdatePlacementIndicators(const FakeRaceUIData::OnGoingData& data) {
    const auto& places = data.rewardPool.participantRewards;
    for (std::size_t i = 0; i < placementIndicators.size(); ++i) {
        auto& row = placementIndicators[i];
        // A race with fewer participants than rows leaves the spare rows hidden.
        const bool used = i < data.rankings.size();
        if (auto* r = row.root.Get())
            r->SetActive(used);
        if (!used) {
            // A hidden row would otherwise keep its chips out of the pool.
            row.ReturnRewards();
            continue;
        }
        const auto& participant = data.rankings[i];
        // A negative index becomes a huge unsigned value, so the one size check below catches it
        // too and gives an empty sprite.
        const auto index = static_cast<std::size_t>(participant.uiIconIndex);
        const engine::SpriteRef icon = index < icons.size() ? icons[index] : engine::SpriteRef{};
        row.UpdateIndicators(participant, icon, data.targetCount);
        row.UpdateRewards(i < places.size() ? std::optional(places[i]) : std::nullopt);
    }
}

// Replaces the base behaviour because this face's chips are held by its rows, and they belong to
// the placement pool.
void RaceOnGoingPanel::OnPanelClosed() {
    for (auto& row : placementIndicators)
        row.ReturnRewards();
}

void RaceWonPanel::UpdateIndicators(const FakeRaceUIData::FinishedData& data) {
    SetText(successMessageText,
            Format(successMessageFormat, FakeRaceUIUtility::GetOrdinalSuffix(data.playerRank + 1)));
    UpdateSuccessRewardIndicators(data);
}

void RaceWonPanel::UpdateSuccessRewardIndicators(const FakeRaceUIData::FinishedData& data) {
    if (!utility_)
        return;
    // Comes before the rewards check, so a win without rewards does not keep the chips of an
    // earlier one.
    OnPanelClosed();
    if (data.playerRewards)
        utility_->FillChips(data.playerRewards->rewards, successRewardParent.Get(), true,
                            rewardContainers_, false);
}

}  // namespace korvel::Commons::FakeRaceSystem::Ui
