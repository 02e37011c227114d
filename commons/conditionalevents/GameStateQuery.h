// A leaf query that compares a value of type T with a threshold. Derived
// classes say how a value is read back from text and how near it is.
#pragma once

#include <string>

#include "commons/conditionalevents/GameStateQueryBase.h"

namespace korvel::Commons::ConditionalEvents {

// Answers a clause by comparing a current value with a fixed threshold. Here only Reset and
// DeserializeData change the value, so live updates are left to derived classes. Parsing, ratio
// and text go through three virtual hooks, which the saving, progress and debug code calls.
template <class T>
class GameStateQuery : public GameStateQueryBase {
public:
    GameStateQuery(std::string eventObject, ComparerType comparer, T threshold)
        : GameStateQueryBase(std::move(eventObject), comparer),
          threshold(std::move(threshold)),
          initialValue(value) {}

    // The comparison is strict: with threshold 5, a value of 5 compares as 0 and satisfies only
    // Equal, while 6 compares as 1 and satisfies only Greater.
    [[nodiscard]] bool CheckState() const { return Satisfies(value, comparer, threshold); }
    [[nodiscard]] bool IsValid() const override { return CheckState() || isBeingForced; }
    void ForceValid() override { isBeingForced = true; }
    void Reset() override { value = T{}; }
    [[nodiscard]] float CompletionPercentage() const override {
        return IsValid() ? 1.0F : GetRatio(value, threshold);
    }
    [[nodiscard]] std::string SerializeData() const override {
        return "[Value:" + ToText(value) + "]";
    }
    void DeserializeData(const std::string& data) override {
        const auto first = data.find(':');
        if (first == std::string::npos) {
            return;
        }
        const auto next = data.find(':', first + 1);
        // For "[Value:12]" the colon is at index 6, the rest is "12]", and the loop below strips
        // the bracket to leave "12". Text without a colon leaves the value unchanged.
        std::string text = data.substr(first + 1, next == std::string::npos
                                                      ? std::string::npos
                                                      : next - first - 1);
        while (!text.empty() && text.back() == ']') {
            text.pop_back();
        }
        value = ParseValueFromString(text);
    }
    [[nodiscard]] std::string Debug() const override {
        return Name() + " => " + (IsValid() ? "True" : "False") + "v " + ToText(value) + " " +
               std::string(ComparerName(comparer)) + " t " + ToText(threshold);
    }

protected:
    [[nodiscard]] virtual T ParseValueFromString(const std::string& text) const = 0;
    [[nodiscard]] virtual float GetRatio(const T& current, const T& target) const = 0;
    [[nodiscard]] virtual std::string ToText(const T& v) const = 0;

    T threshold;
    // Must stay declared before initialValue, whose initialiser reads it: members are initialised
    // in declaration order.
    T value{};
    T initialValue;
    bool isBeingForced = false;
};

}  // namespace korvel::Commons::ConditionalEvents
