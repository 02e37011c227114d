// The level screen's "Words Found" counter and the praise bubble that pops up at a random
// place of its area when the player completes a word of a praised length band, on the band's
// chosen occurrences and only when every piece of the word lies in a correct place. The
// lengths of the level's band words are counted across its stages.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/CoreGameplay/LevelSystems/Validation/WordConstructedFeedbackParameters.h"
#include "game/UI/Elements/LevelHud/WordConstructedFeedbackHolder.h"

namespace korvel::Plovets::UI::Elements {

class WordConstructedFeedbackUI final : public engine::Component {
public:
    static constexpr const char* ActivateTrigger = "Activate";
    // The animator's state with the bubble shrunk away.
    static constexpr const char* HiddenState = "Hidden";

    engine::Handle<engine::Text> foundWordsText;
    engine::Handle<engine::Text> feedbackText;
    engine::Handle<engine::RectTransform> feedbackRoot;
    engine::Handle<engine::Image> feedbackBackground;
    // In priority order: the first band that holds a length is its band.
    std::vector<WordConstructedFeedbackHolder> feedbackHolder;
    engine::Handle<engine::Animator> newWordFeedbackAnimator;
    // The top-left and bottom-right corners of the area the bubble may appear in.
    engine::Handle<engine::RectTransform> minXMaxY;
    engine::Handle<engine::RectTransform> maxXMinY;

    // Listens to the grid's word events for the component's life.
    void Initialize();
    // Forgets the last level's words and any praise still waiting or under way: a hidden
    // screen keeps its animator where it stopped, so the bubble is put away here.
    void PrepareForNewLevel();
    void UpdateFoundWordsText(int foundWords, int totalWords);
    void OnNewWordConstructed(
        const CoreGameplay::LevelSystems::Validation::WordConstructedFeedbackParameters& word);

    const std::vector<int>& FoundWordLengths() const { return foundWordLengths_; }

protected:
    void OnDestroy() override;

private:
    void CancelPendingPraise();

    std::vector<int> foundWordLengths_;
    engine::Tween pendingPraise_;
    engine::Subscription wordsCounted_;
    engine::Subscription wordConstructed_;
};

}  // namespace korvel::Plovets::UI::Elements
