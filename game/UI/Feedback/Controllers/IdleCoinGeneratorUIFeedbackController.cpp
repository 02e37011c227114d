// The idle-coin burst, in one wave or, multiplied by a video, in two.
#include "game/UI/Feedback/Controllers/IdleCoinGeneratorUIFeedbackController.h"

#include <string>

namespace korvel::Plovets::UI::Feedback::Controllers {

namespace {
// Holds back the burst's full amount when it is created and releases it icon by icon on landing. A
// plain burst spawns and moves in one go. A premium one spawns its base share and stops after the
// first spawn completion. OnMultiplierTextMovementCompleted then spawns the rest, and the second
// completion starts the move. isFirstSpawn tells the two completions apart, and spawner_ remembers
// which burst the multiplier animation belongs to.
void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (text)
        text->SetText(value);
}
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}
}  // namespace

void IdleCoinGeneratorUIFeedbackController::HideDisplays() {
    SetActive(premiumRewardRoot, false);
    defaultReward.Hide();
    if (defaultReward.text)
        defaultReward.text->gameObject().SetActive(true);
}

void IdleCoinGeneratorUIFeedbackController::CleanUp() {
    isFirstSpawn = true;
    HideDisplays();
    SetActive(premiumBGImage, false);
}

void IdleCoinGeneratorUIFeedbackController::OnSpawnerCreated(
    const std::shared_ptr<PoolableUISpawner>& spawner) {
    if (!Serves(*spawner))
        return;
    spawner_ = spawner;
    // Resets isFirstSpawn and the displays left by an earlier burst, so it has to come before the
    // spawn sequence below.
    CleanUp();
    const PoolableUISpawnerParameters& p = spawner->Parameters();
    // Reserved once for both waves; the second wave must not reserve again.
    Reserve(PoolableUIType::Coin, p.totalAmount);
    if (p.isPremium) {
        // With a total of 300 and a multiplier of 3 the first wave is 100 coins, and no move is
        // started yet.
        spawner->PlaySpawnSequence(BaseAmount(p));
    } else {
        spawner->PlaySpawnSequence(p.totalAmount);
        spawner->PlayMoveSequence();
    }
}

void IdleCoinGeneratorUIFeedbackController::OnSpawnStarted(PoolableUISpawner& spawner) {
    if (!Serves(spawner))
        return;
    const PoolableUISpawnerParameters& p = spawner.Parameters();
    if (p.isPremium) {
        SetActive(premiumRewardRoot, true);
        SetActive(premiumBGImage, true);
        SetText(premiumRewardText, "+" + std::to_string(BaseAmount(p)));
        SetText(multiplierText, "x" + std::to_string(p.multiplier));
    } else {
        defaultReward.Show(p.totalAmount);
        if (defaultReward.text)
            defaultReward.text->gameObject().SetActive(true);
    }
}

void IdleCoinGeneratorUIFeedbackController::OnSpawnCompleted(PoolableUISpawner& spawner) {
    auto remembered = spawner_.lock();
    // Only the burst remembered last takes part in the two-wave sequence; plain bursts were
    // already sent moving when created.
    if (!Serves(spawner) || remembered.get() != &spawner || !spawner.Parameters().isPremium)
        return;
    if (isFirstSpawn) {
        // The icons wait for the multiplier animation.
        isFirstSpawn = false;
        return;
    }
    spawner.PlayMoveSequence();
}

void IdleCoinGeneratorUIFeedbackController::OnMultiplierTextMovementCompleted() {
    // The reference is weak, so a burst released while the multiplier animation ran makes this a
    // no-op.
    auto spawner = spawner_.lock();
    if (!spawner)
        return;
    const PoolableUISpawnerParameters& p = spawner->Parameters();
    // The settings are switched before the second wave spawns; without multiplier settings the
    // burst keeps its current ones.
    if (p.multiplierSettings)
        spawner->UpdateSettings(p.multiplierSettings);
    // In the 300 times 3 case this adds 200 coins, and the text goes from +100 to +300.
    spawner->PlaySpawnSequence(p.totalAmount - BaseAmount(p), nullptr, SecondWaveOuterRadius);
    SetText(premiumRewardText, "+" + std::to_string(p.totalAmount));
}

void IdleCoinGeneratorUIFeedbackController::OnObjectReachedDestination(PoolableUISpawner& spawner) {
    if (Serves(spawner))
        Release(spawner);
}

void IdleCoinGeneratorUIFeedbackController::OnUISpawnerAnimationCompleted(
    PoolableUISpawner& spawner) {
    if (Serves(spawner))
        HideDisplays();
}

void IdleCoinGeneratorUIFeedbackController::OnSpawnerKilled(PoolableUISpawner& spawner) {
    if (Serves(spawner))
        HideDisplays();
}

}  // namespace korvel::Plovets::UI::Feedback::Controllers
