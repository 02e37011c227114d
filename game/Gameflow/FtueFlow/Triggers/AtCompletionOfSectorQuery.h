// Holds once the bookstore section it names has been completed, until
// another section completes. Names compare in upper case.
#pragma once

#include <memory>
#include <string>

#include "commons/conditionalevents/GameStateQueryBase.h"
#include "game/Gameflow/FtueFlow/Triggers/ThresholdText.h"
#include "game/Metagame/Bookstore/BookstoreSystem.h"
#include "game/Metagame/Bookstore/ISectionCompletedEventObserver.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Triggers {

// Remembers the name of the last section the bookstore reported as completed and holds while it
// equals the expected one. StartListening registers this object as an observer, SectionCompleted
// records the name, and IsValid compares without asking the bookstore. Sections completed while it
// is not registered are therefore not noticed.
class AtCompletionOfSectorQuery final : public korvel::Commons::ConditionalEvents::GameStateQueryBase,
                                        public Metagame::ISectionCompletedEventObserver {
public:
    // The section must already be in upper case: it is stored unchanged, while reported names are
    // converted before the comparison.
    AtCompletionOfSectorQuery(const std::string& section,
                              std::weak_ptr<Metagame::BookstoreSystem> bookstore)
        : GameStateQueryBase(section, korvel::Commons::ConditionalEvents::ComparerType::Equal),
          expectedValue(section),
          bookstore_(std::move(bookstore)) {}
    // The bookstore is given a plain pointer to this object, so the registration has to end before
    // the object does.
    ~AtCompletionOfSectorQuery() override { StopListening(); }
    // Registration belongs to this object's address; a copy would carry the names but receive no
    // events.
    AtCompletionOfSectorQuery(const AtCompletionOfSectorQuery&) = delete;
    AtCompletionOfSectorQuery& operator=(const AtCompletionOfSectorQuery&) = delete;

    void StartListening() override {
        // The weak pointer does not keep the bookstore alive; once it is gone, starting and
        // stopping do nothing.
        if (auto bookstore = bookstore_.lock()) {
            bookstore->RegisterOnSectionCompletedEvent(this);
        }
    }
    void StopListening() override {
        if (auto bookstore = bookstore_.lock()) {
            bookstore->UnregisterOnSectionCompletedEvent(this);
        }
    }
    void SectionCompleted(const Metagame::PlovetsMetaSection& section) override {
        realValue = UpperInvariant(section.name);
    }
    // With "GARDEN" expected, completing "Garden" makes this true and completing "Attic"
    // afterwards makes it false again. StopListening leaves the last name in place, so the answer
    // does not change with it.
    [[nodiscard]] bool IsValid() const override { return realValue == expectedValue; }
    [[nodiscard]] std::string Name() const override { return "AtCompletionOfSector"; }
    [[nodiscard]] std::string Debug() const override {
        return Name() + " => " + (IsValid() ? "True" : "False") + " RSect " + realValue + " " +
               std::string(korvel::Commons::ConditionalEvents::ComparerName(comparer)) +
               " TSect " + expectedValue;
    }

private:
    std::string realValue;
    std::string expectedValue;
    std::weak_ptr<Metagame::BookstoreSystem> bookstore_;
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Triggers
