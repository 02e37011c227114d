// Building the reward feedback layer.
#include "game/UI/Templates/FeedbackTemplates.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/UI/Feedback/PoolableUIDisplayPanel.h"
#include "game/UI/Feedback/RewardIconPools.h"
#include "game/UI/Templates/LevelHudTemplates.h"
#include "game/UI/Templates/TemplateParts.h"

namespace korvel::Plovets::UI::Templates {

namespace Sorbel = korvel::Commons::Sorbel;
using engine::UiFactory;
using engine::Vector2;
using Feedback::PoolableUIType;
using TemplateParts::Point;

// The name is checked at once, but nothing is built until the returned function is called with a
// root object. The function holds its own shared pointer to the table, so the theme it reads is
// still alive however late that call comes.
Sorbel::UiElementBuilder FeedbackTemplates::Element(std::shared_ptr<const UiTemplates> table,
                                                    const std::string& name) {
    if (name != "PoolableUIDisplayPanel")
        return {};
    return [table](engine::GameObject& root) -> Sorbel::UiElement& {
        const UiTheme& t = table->Theme();
        UiFactory::RectOf(root).Stretch();
        // The layer covers the whole screen, so its group must let presses through; otherwise
        // everything under it would stop answering even while no icon is flying.
        auto& group = root.AddComponent<engine::CanvasGroup>();
        group.SetBlocksRaycasts(false);
        auto& panel = root.AddComponent<Feedback::PoolableUIDisplayPanel>();

        // Bursts gather in the middle of the screen, a little above the centre.
        panel.poolParent = &Point(root.transform(), "Pool", Vector2(0.5f, 0.55f));
        // Every reward lands on its own counter of the top bar: coins (and the boosters, which
        // have none there) on the coin counter, hammers on the hammer counter, skip tokens on
        // theirs, hearts and lives on the lives counter; each flies through a bend so the
        // flight curves.
        const TopBarIcons icons = LevelHudTemplates::CounterIcons(t);
        // The left counters are measured from the top left corner and the heart counter from the
        // top right one, so each target keeps to its own corner when the screen's width changes.
        const Vector2 topLeft(0.0f, 1.0f);
        engine::Transform& leftBend = Point(root.transform(), "LeftBend", Vector2(0.3f, 0.75f));
        engine::Transform& coinTarget = Point(root.transform(), "CoinTarget", topLeft, icons.coin);
        engine::Transform& hammerTarget =
            Point(root.transform(), "HammerTarget", topLeft, icons.hammer);
        engine::Transform& skipTarget =
            Point(root.transform(), "SkipTokenTarget", topLeft, icons.skipTokens);
        engine::Transform& rightBend = Point(root.transform(), "RightBend", Vector2(0.7f, 0.75f));
        engine::Transform& heartTarget =
            Point(root.transform(), "HeartTarget", Vector2(1.0f, 1.0f), icons.heart);

        // The rows hold references, so the bends and targets above must exist first. Several kinds
        // may share a point: both hammers end on one target. A kind flies through the bend on the
        // side of its counter.
        const struct {
            PoolableUIType type;
            const char* pool;
            engine::Transform& bend;
            engine::Transform& target;
        } kinds[] = {
            {PoolableUIType::Coin, "coin", leftBend, coinTarget},
            {PoolableUIType::Hammer, "hammer", leftBend, hammerTarget},
            {PoolableUIType::GoldenHammer, "golden_hammer", leftBend, hammerTarget},
            {PoolableUIType::LetterIndicatorBooster, "letter_indicator_booster", leftBend,
             coinTarget},
            {PoolableUIType::BlockPlacerBooster, "block_placer_booster", leftBend, coinTarget},
            {PoolableUIType::FreezeTimeBooster, "freeze_time_booster", leftBend, coinTarget},
            {PoolableUIType::RVSkip, "rv_skip", leftBend, skipTarget},
            {PoolableUIType::Heart, "heart", rightBend, heartTarget},
            {PoolableUIType::InfiniteLife, "infinite_life", rightBend, heartTarget}};
        // The same product as the spawn radius in FlightSettings; change both together, because
        // the texts below use it to stay clear of the scattered icons.
        const float scatter = t.Sizes.IconFontSize * 2.5f;
        for (const auto& kind : kinds)
            panel.spawnerSettings.push_back(
                FlightSettings(t, kind.type, kind.pool, kind.bend, kind.target));

        // The "+N" of a burst, under its icons.
        engine::RectTransform& rewardRoot = UiFactory::CreateRect("RewardRoot", root.transform());
        // Both anchors are the burst's own point, so the size is absolute and the offset is
        // counted from the middle of the burst.
        rewardRoot.SetAnchors(Vector2(0.5f, 0.55f), Vector2(0.5f, 0.55f));
        rewardRoot.SetSizeDelta(Vector2(t.Sizes.PopupWidth, t.Sizes.HeadingFontSize * 1.6f));
        // One heading size below the scatter. With icons of 40 and a heading of 50 the scatter is
        // 100 and the offset -150; the box is 80 high, so around a centred pivot its upper edge is
        // at -110, just under the lowest icon.
        rewardRoot.SetAnchoredPosition(Vector2(0.0f, -scatter - t.Sizes.HeadingFontSize));
        engine::Text& rewardText =
            UiFactory::CreateText("RewardText", rewardRoot, "", t.Sizes.HeadingFontSize,
                                  t.Palette.Coin);
        rewardText.SetFace(engine::FontFace::Display);
        rewardText.SetBold(true);
        // Hidden until a reward is shown. The text is a child of this object, so switching the
        // root switches both.
        rewardRoot.gameObject().SetActive(false);
        // The four sources below get copies of this pair, but the pointers lead to one object and
        // one text. A change of look reaches all four, and two amounts cannot stand there at the
        // same time.
        const Feedback::Controllers::RewardDisplay display{&rewardRoot.gameObject(), &rewardText};
        panel.idleCoinReward = display;
        panel.piggyBankReward = display;
        panel.inLevelShopReward = display;
        panel.singleOfferReward = display;

        // A bundle's coins, "+N" under the bursts until the coins fly.
        engine::Text& bundleCoins =
            UiFactory::CreateText("BundleCoinText", root.transform(), "", t.Sizes.HeadingFontSize,
                                  t.Palette.Coin);
        bundleCoins.SetFace(engine::FontFace::Display);
        bundleCoins.SetBold(true);
        engine::RectTransform& bundleRect = UiFactory::RectOf(bundleCoins.gameObject());
        // The same box and offset as the reward text, so a bundle's amount appears in the same
        // spot. It is a separate object, which lets it be shown and hidden on its own.
        bundleRect.SetAnchors(Vector2(0.5f, 0.55f), Vector2(0.5f, 0.55f));
        bundleRect.SetSizeDelta(Vector2(t.Sizes.PopupWidth, t.Sizes.HeadingFontSize * 1.6f));
        bundleRect.SetAnchoredPosition(Vector2(0.0f, -scatter - t.Sizes.HeadingFontSize));
        bundleCoins.gameObject().SetActive(false);
        panel.bundleCoinAmountText = &bundleCoins;
        panel.bundleDelayBetweenRewardAnimations =
            t.RewardBursts.BundleDelayBetweenRewardAnimations;
        return panel;
    };
}

// Each call makes a new settings object, so kinds can be tuned apart even when they share points.
// The bend and target are kept as pointers and have to outlive the settings; here they are
// children of the same root.
std::shared_ptr<Feedback::PoolableUISpawnerSettings> FeedbackTemplates::FlightSettings(
    const UiTheme& t, PoolableUIType type, const char* poolId, engine::Transform& bend,
    engine::Transform& target) {
    auto settings = std::make_shared<Feedback::PoolableUISpawnerSettings>();
    settings->type = type;
    settings->poolableId = poolId;
    settings->spawnRadius = t.Sizes.IconFontSize * 2.5f;
    // Delays, durations and the number of icons to move come from the theme and are equal for
    // every kind; the kinds differ in type, pool and path.
    const UiRewardBursts& bursts = t.RewardBursts;
    settings->initialDelayForSpawn = bursts.InitialDelayForSpawn;
    settings->minDelayBeforeMovement = bursts.MinDelayBeforeMovement;
    settings->maxDelayBeforeMovement = bursts.MaxDelayBeforeMovement;
    settings->coinAmountToMove = bursts.IconsToMove;
    settings->minMoveDuration = bursts.MinMoveDuration;
    settings->maxMoveDuration = bursts.MaxMoveDuration;
    settings->minDelayForNextCurrencyMovement = bursts.MinDelayForNextMovement;
    settings->maxDelayForNextCurrencyMovement = bursts.MaxDelayForNextMovement;
    settings->movementEase = engine::Ease::InOutSine;
    // A single path whose points are in flight order: the bend has to come before the target, or
    // the icons would end away from their counter.
    settings->pathContainers = {Feedback::PathContainer{{&bend, &target}}};
    return settings;
}

}  // namespace korvel::Plovets::UI::Templates
