// Evaluation and forwarding of condition tree nodes.
#include "commons/conditionalevents/GameStateQueryNode.h"

#include <algorithm>
#include <stdexcept>

namespace korvel::Commons::ConditionalEvents {

// Evaluates a condition tree by recursion: a node passes a call to its leaf query or to its two
// children and, where there is an answer, combines the results. Listening, resets and frame
// updates reach both branches, whereas IsValid stops as soon as the result is settled. Saved text
// mirrors the shape of the tree, and loading expects a tree of that same shape.
template <class F>
void GameStateQueryNode::Forward(F call) {
    if (oper == OperationType::Single) {
        call(static_cast<IGameStateQuery&>(*node));
    } else {
        call(static_cast<IGameStateQuery&>(*a));
        call(static_cast<IGameStateQuery&>(*b));
    }
}

void GameStateQueryNode::StartListening() {
    Forward([](IGameStateQuery& q) { q.StartListening(); });
}

void GameStateQueryNode::StopListening() {
    Forward([](IGameStateQuery& q) { q.StopListening(); });
}

void GameStateQueryNode::Reset() {
    Forward([](IGameStateQuery& q) { q.Reset(); });
}

void GameStateQueryNode::UpdateFrame(float deltaTime) {
    Forward([deltaTime](IGameStateQuery& q) { q.UpdateFrame(deltaTime); });
}

bool GameStateQueryNode::IsValid() const {
    // A forced node answers before its queries are asked, so the bypass covers this whole subtree
    // but no sibling.
    if (isBypassed) {
        return true;
    }
    switch (oper) {
        case OperationType::Single:
            return node->IsValid();
        case OperationType::And:
            return a->IsValid() && b->IsValid();
        case OperationType::Or:
            return a->IsValid() || b->IsValid();
    }
    throw std::out_of_range("[Conditions] Unknown operation " +
                            std::to_string(static_cast<int>(oper)));
}

float GameStateQueryNode::CompletionPercentage() const {
    switch (oper) {
        case OperationType::Single:
            return node->CompletionPercentage();
        case OperationType::And:
            // Operands at 0.5 and 1.0 give 0.75 here; Or gives 1.0, since only its nearer operand
            // counts.
            return (a->CompletionPercentage() + b->CompletionPercentage()) / 2.0F;
        case OperationType::Or:
            return std::max(a->CompletionPercentage(), b->CompletionPercentage());
    }
    throw std::out_of_range("[Conditions] Unknown operation " +
                            std::to_string(static_cast<int>(oper)));
}

std::string GameStateQueryNode::SerializeData() const {
    if (oper == OperationType::Single) {
        return node->SerializeData();
    }
    // And and Or share the separator; the tree's shape says which is which.
    return "(" + a->SerializeData() + "|" + b->SerializeData() + ")";
}

void GameStateQueryNode::DeserializeData(const std::string& datum) {
    if (oper == OperationType::Single) {
        node->DeserializeData(datum);
        return;
    }
    std::string inner = datum;
    // Only the node's own outer pair is removed: "([Value:3]|([X]|[Y]))" becomes
    // "[Value:3]|([X]|[Y])".
    if (inner.size() >= 2 && inner.front() == '(' && inner.back() == ')') {
        inner = inner.substr(1, inner.size() - 2);
    }
    int depth = 0;
    for (std::size_t i = 0; i < inner.size(); ++i) {
        if (inner[i] == '(') {
            ++depth;
        } else if (inner[i] == ')') {
            --depth;
        } else if (inner[i] == '|' && depth == 0) {
            // The first bar outside parentheses splits the operands. In the example above that is
            // index 9; the bar inside the right operand sits at depth 1 and is left for that child
            // to split.
            a->DeserializeData(inner.substr(0, i));
            b->DeserializeData(inner.substr(i + 1));
            return;
        }
    }
    throw std::invalid_argument("No 0 level separator detected");
}

}  // namespace korvel::Commons::ConditionalEvents
