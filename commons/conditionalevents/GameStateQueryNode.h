// One node of a compiled condition tree: a leaf query (Single) or an And/Or
// over two child nodes. And asks its second operand only when the first
// holds, Or only when it does not.
#pragma once

#include <memory>
#include <string>

#include "commons/conditionalevents/GameEventTypes.h"
#include "commons/conditionalevents/GameStateQueryBase.h"
#include "commons/conditionalevents/IGameStateQuery.h"

namespace korvel::Commons::ConditionalEvents {

class GameStateQueryNode final : public IGameStateQuery {
public:
    explicit GameStateQueryNode(std::shared_ptr<GameStateQueryBase> leaf)
        : node(std::move(leaf)), oper(OperationType::Single) {}
    GameStateQueryNode(OperationType operation, std::unique_ptr<GameStateQueryNode> left,
                       std::unique_ptr<GameStateQueryNode> right)
        : a(std::move(left)), b(std::move(right)), oper(operation) {}

    void StartListening() override;
    void StopListening() override;
    [[nodiscard]] std::string SerializeData() const override;
    // Throws std::invalid_argument "No 0 level separator detected" when an
    // operator node's text holds no top-level separator.
    void DeserializeData(const std::string& datum) override;
    void Reset() override;
    [[nodiscard]] bool IsValid() const override;
    [[nodiscard]] float CompletionPercentage() const override;
    void UpdateFrame(float deltaTime) override;
    // Marks the node as holding whatever its queries say.
    void ForceValid() { isBypassed = true; }

    OperationType Operation() const { return oper; }
    const GameStateQueryNode* A() const { return a.get(); }
    const GameStateQueryNode* B() const { return b.get(); }
    const std::shared_ptr<GameStateQueryBase>& Leaf() const { return node; }

private:
    // Passes a call to the leaf, or to A and then B.
    template <class F>
    void Forward(F call);

    std::unique_ptr<GameStateQueryNode> a;
    std::unique_ptr<GameStateQueryNode> b;
    std::shared_ptr<GameStateQueryBase> node;
    OperationType oper;
    bool isBypassed = false;
};

}  // namespace korvel::Commons::ConditionalEvents
