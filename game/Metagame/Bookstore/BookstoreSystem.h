// Stand-in for the bookstore: so far it only knows the level from which the
// game starts in the bookstore scene instead of a level.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "commons/SystemParameters/ISystemParameters.h"
#include "game/Metagame/Bookstore/BookstoreParameters.h"
#include "game/Metagame/Bookstore/ICurrentSectionProvider.h"
#include "game/Metagame/Tasks/ITaskCompletionHandler.h"
#include "game/Metagame/Bookstore/ISectionCompletedEventObserver.h"

namespace korvel::Plovets::Metagame {

class BookstoreSystem final : public ICurrentSectionProvider, public ITaskCompletionHandler {
public:
    // A record of another type throws std::invalid_argument: without it the
    // game could not decide where to start.
    static std::shared_ptr<BookstoreSystem> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& record);
    explicit BookstoreSystem(std::shared_ptr<BookstoreParameters> parameters)
        : parameters_(std::move(parameters)) {}
    BookstoreSystem(const BookstoreSystem&) = delete;
    BookstoreSystem& operator=(const BookstoreSystem&) = delete;

    // The zero-based level index from which the game starts in the bookstore.
    int BookstoreStartupLevel() const { return parameters_->BookstoreStartupLevelIndex; }
    void SceneOpened() {}

    // No section is opened yet: the bookstore's sections are not built.
    bool IsSectionCompleted(const std::string&) const override { return false; }
    std::shared_ptr<PlovetsMetaSection> Current() const override { return nullptr; }
    bool HasEverOpenedMeta() const override { return false; }
    void SetTaskIsPending(const std::shared_ptr<Task>&) override {}
    void SetPendingTaskCompleted() override {}

    // Observers of section completion; adding one twice keeps one entry.
    // They are kept without ownership and must unregister before they go.
    void RegisterOnSectionCompletedEvent(ISectionCompletedEventObserver* observer) override {
        if (std::find(observers_.begin(), observers_.end(), observer) == observers_.end()) {
            observers_.push_back(observer);
        }
    }
    void UnregisterOnSectionCompletedEvent(ISectionCompletedEventObserver* observer) override {
        std::erase(observers_, observer);
    }
    // Tells every observer that the section is complete.
    void SectionCompleted(const PlovetsMetaSection& section) {
        const auto snapshot = observers_;
        for (auto* observer : snapshot) {
            observer->SectionCompleted(section);
        }
    }

private:
    std::shared_ptr<BookstoreParameters> parameters_;
    std::vector<ISectionCompletedEventObserver*> observers_;
};

}  // namespace korvel::Plovets::Metagame
