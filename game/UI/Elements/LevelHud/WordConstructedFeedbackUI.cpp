// The word counter and the praise rule.
#include "game/UI/Elements/LevelHud/WordConstructedFeedbackUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/CoreGameplay/LevelSystems/Blocks/Plovet.h"

namespace korvel::Plovets::UI::Elements {

using CoreGameplay::GameplayEvents;
using CoreGameplay::LevelSystems::Validation::WordConstructedFeedbackParameters;

// Turns word events from gameplay into a counter text and an occasional praise bubble. The two
// subscriptions last for the component's life, while the recorded word lengths last for one level.
// A constructed word is matched to a length band, recorded, tested against the band's interval and
// its pieces' places, and only then given its text, position and colour and a delayed animator
// trigger. PrepareForNewLevel has to run between levels, or old lengths would shift which
// occurrences are praised.
void WordConstructedFeedbackUI::Initialize() {
    foundWordLengths_.clear();
    wordsCounted_ = GameplayEvents::OnValidWordsCountUpdated.SubscribeScoped(
        [this](int found, int total) { UpdateFoundWordsText(found, total); });
    wordConstructed_ = GameplayEvents::OnWordConstructed.SubscribeScoped(
        [this](const WordConstructedFeedbackParameters& word) { OnNewWordConstructed(word); });
}

void WordConstructedFeedbackUI::OnDestroy() {
    // The waiting call captures this, so it must be cancelled before the component goes away.
    CancelPendingPraise();
    wordsCounted_.Reset();
    wordConstructed_.Reset();
}

void WordConstructedFeedbackUI::PrepareForNewLevel() {
    foundWordLengths_.clear();
    CancelPendingPraise();
    if (auto* animator = newWordFeedbackAnimator.Get()) {
        animator->ResetTrigger(ActivateTrigger);
        animator->Play(HiddenState);
    }
}

void WordConstructedFeedbackUI::CancelPendingPraise() {
    pendingPraise_.Kill(false);
    pendingPraise_ = {};
}

void WordConstructedFeedbackUI::UpdateFoundWordsText(int foundWords, int totalWords) {
    if (auto* text = foundWordsText.Get()) {
        text->SetText(fmt::format("<size=80%>Words Found:</size> {0}/{1}", foundWords, totalWords));
    }
}

void WordConstructedFeedbackUI::OnNewWordConstructed(
    const WordConstructedFeedbackParameters& word) {
    const int length = static_cast<int>(word.word.size());
    const auto band = std::find_if(feedbackHolder.begin(), feedbackHolder.end(),
                                   [length](const WordConstructedFeedbackHolder& holder) {
                                       return holder.minWordLength <= length &&
                                              length <= holder.maxWordLength;
                                   });
    // A length outside every band is neither recorded nor praised.
    if (band == feedbackHolder.end())
        return;
    foundWordLengths_.push_back(length);

    // The new length is already in the list, so the count is at least 1.
    const auto occurrence = std::count_if(
        foundWordLengths_.begin(), foundWordLengths_.end(), [&band](int recorded) {
            return band->minWordLength <= recorded && recorded <= band->maxWordLength;
        });
    const int interval = band->showInterval;
    // Interval 0 praises the first occurrence only and -1 praises each one. With 3, occurrences 1,
    // 4 and 7 pass, since (4 - 1) % 3 is 0.
    const bool shown = interval == 0    ? occurrence == 1
                       : interval == -1 ? true
                                        : (occurrence - 1) % interval == 0;
    if (!shown)
        return;
    // A word that fails here has already been recorded, so it still uses up its occurrence. A null
    // piece fails the word too.
    for (const auto& piece : word.usedPlovets) {
        const auto* plovet = piece.Get();
        if (plovet == nullptr || !plovet->IsInCorrectPlace())
            return;
    }
    if (band->messages.empty())
        return;

    if (auto* text = feedbackText.Get()) {
        const int last = static_cast<int>(band->messages.size()) - 1;
        text->SetText(band->messages[static_cast<std::size_t>(engine::Random::Range(0, last + 1))]);
    }
    auto* topLeft = minXMaxY.Get();
    auto* bottomRight = maxXMinY.Get();
    if (auto* bubble = feedbackRoot.Get(); bubble != nullptr && topLeft && bottomRight) {
        const engine::Vector2 a = topLeft->anchoredPosition();
        const engine::Vector2 b = bottomRight->anchoredPosition();
        // Corners (-200, 100) and (200, -50) give x from -200 to 200 and y from -50 to 100; y
        // starts at b because the bottom-right corner holds the lower value.
        bubble->SetAnchoredPosition(
            {engine::Random::Range(a.x, b.x), engine::Random::Range(b.y, a.y)});
    }
    if (auto* background = feedbackBackground.Get())
        background->SetColor(band->background);

    // A newer word replaces a praise still waiting, so two never queue up.
    CancelPendingPraise();
    pendingPraise_ = engine::Tweens::DelayedCall(word.extraAnimationDelay, [this] {
        if (auto* animator = newWordFeedbackAnimator.Get()) {
            animator->ResetTrigger(ActivateTrigger);
            animator->SetTrigger(ActivateTrigger);
        }
    });
}

}  // namespace korvel::Plovets::UI::Elements
