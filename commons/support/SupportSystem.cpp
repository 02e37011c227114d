// Creation, dependency-ordered start-up and completion of the wrappers.
#include "commons/support/SupportSystem.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "commons/Exceptions/ArgumentException.h"
#include "commons/utilities/Debug/KVLogger.h"

namespace korvel::Commons::Support {

using Utility::Debug::KVLogger;

// Starts wrappers in dependency order and announces once when no essential one is still
// outstanding. Create checks the settings, and Initialize builds all wrappers, rejects cycles and
// starts those without dependencies. Each report of ready goes through OnSystemDone, which starts
// the dependents whose last dependency this was; a failed start marks everything behind it as
// failed. A wrapper moves from Created to Started and then to Ready or Failed, and these states
// keep repeated or late reports from having an effect.
std::unique_ptr<SupportSystem> SupportSystem::Create(
    const std::shared_ptr<ISystemParameters>& parameters,
    std::shared_ptr<const SupportSystemFactory> factory) {
    auto own = std::dynamic_pointer_cast<SupportSystemParameters>(parameters);
    if (!own) {
        throw ArgumentNullException("[SupportSystem] The settings are not SupportSystemParameters",
                                    "parameters");
    }
    if (!factory) {
        throw ArgumentNullException("[SupportSystem] No wrapper table given", "factory");
    }
    // A dependency on a name that is not in the list would leave its
    // dependent unstarted for ever, and the launch with it.
    std::set<std::string> names;
    // All names are gathered first, so an entry may depend on one listed after it.
    for (const auto& entry : own->Record) {
        names.insert(entry.TypeName);
    }
    for (const auto& entry : own->Record) {
        for (const auto& dependency : entry.Dependencies) {
            if (!names.contains(dependency)) {
                throw std::runtime_error("[Support System] " + entry.TypeName + " depends on " +
                                         dependency + ", which is not a registered support system");
            }
        }
    }
    return std::unique_ptr<SupportSystem>(new SupportSystem(std::move(own), std::move(factory)));
}

SupportSystem::SupportSystem(std::shared_ptr<SupportSystemParameters> parameters,
                             std::shared_ptr<const SupportSystemFactory> factory)
    : parameters_(std::move(parameters)), factory_(std::move(factory)) {}

SupportSystem::Wrapper* SupportSystem::FindWrapper(const std::string& key) {
    // The returned pointer stays valid after Initialize has filled the vector, because nothing
    // adds or removes wrappers later.
    auto found = std::find_if(wrappers_.begin(), wrappers_.end(),
                              [&key](const Wrapper& w) { return w.key == key; });
    return found == wrappers_.end() ? nullptr : &*found;
}

const SupportSystem::Wrapper* SupportSystem::FindWrapper(const std::string& key) const {
    return const_cast<SupportSystem*>(this)->FindWrapper(key);
}

void SupportSystem::Initialize() {
    if (initialized_) {
        throw std::logic_error("[SupportSystem] Initialize was already called");
    }
    // Set before anything can throw, so an Initialize that failed halfway cannot be run again on
    // the same object.
    initialized_ = true;
    wrappers_.reserve(parameters_->Record.size());
    for (const auto& entry : parameters_->Record) {
        if (entry.TypeName.empty()) {
            throw ArgumentException("[SupportSystem] Support System TypeName cannot be Empty", "");
        }
        // The full name is used just to find the creator; dependencies, lookups and the essential
        // set use the bare TypeName.
        const std::string fullName =
            SupportSystemFactory::FullName(entry.NameSpace, entry.TypeName, entry.Assembly);
        auto system = factory_->Create(fullName);
        if (!system) {
            throw std::runtime_error("Support system " + fullName + " is invalid");
        }
        // Keys must be unique, because FindWrapper returns the first match and a second wrapper of
        // that name could not be reached.
        if (FindWrapper(entry.TypeName) != nullptr) {
            throw std::invalid_argument("[SupportSystem] Support system " + entry.TypeName +
                                        " is listed more than once");
        }
        if (entry.IsEssentialToLaunch) {
            essentialSystems_.insert(entry.TypeName);
        }
        wrappers_.push_back(
            Wrapper{entry.TypeName, std::move(system), entry.Dependencies, entry.Parameters});
    }

    // The list is fixed before the first start, because a wrapper that gets ready at once empties
    // the pending lists of its dependents and would make them look like starting points.
    std::vector<std::string> startingPoints;
    for (const auto& wrapper : wrappers_) {
        if (wrapper.pendingDependencies.empty()) {
            startingPoints.push_back(wrapper.key);
        }
    }
    // An empty settings list ends here too, as it offers nothing to start.
    if (startingPoints.empty()) {
        throw std::runtime_error(
            "[Support System] Cyclic dependency detected. There is no starting point!");
    }
    // Runs before the first start, so a cycle leaves no wrapper half launched. Having a starting
    // point is not proof enough: A may be free while B and C wait on each other.
    ThrowOnCycles();

    for (const auto& key : startingPoints) {
        Wrapper* wrapper = FindWrapper(key);
        if (wrapper->state == State::Created) {
            Start(*wrapper);
        }
    }
    // With no essential wrapper, ForgetEssential has nothing to remove and would not raise the
    // completion. If the essentials were settled during the loop above, the set is empty as well
    // and the once-only flag stops a second raise.
    if (essentialSystems_.empty()) {
        RaiseCompletionOnce();
    }
}

void SupportSystem::ThrowOnCycles() const {
    // Peel off wrappers whose dependencies can all be met; whatever is left
    // waits on itself through a cycle and would never start.
    std::set<std::string> startable;
    bool progress = true;
    // Repeats because a wrapper may be listed before its dependency. For B on A, then A, the first
    // pass takes A and the second B; a pass that adds nothing ends the loop.
    while (progress) {
        progress = false;
        for (const auto& wrapper : wrappers_) {
            if (startable.contains(wrapper.key)) {
                continue;
            }
            // An empty dependency list counts as met, which is how the peeling begins.
            const bool ready =
                std::all_of(wrapper.pendingDependencies.begin(), wrapper.pendingDependencies.end(),
                            [&startable](const std::string& d) { return startable.contains(d); });
            if (ready) {
                startable.insert(wrapper.key);
                progress = true;
            }
        }
    }
    if (startable.size() == wrappers_.size()) {
        return;
    }
    std::string stuck;
    for (const auto& wrapper : wrappers_) {
        if (!startable.contains(wrapper.key)) {
            stuck += (stuck.empty() ? "" : ", ") + wrapper.key;
        }
    }
    throw std::runtime_error("[Support System] Cyclic dependency detected between: " + stuck);
}

void SupportSystem::Start(Wrapper& wrapper) {
    // Set before Init, which may report ready before it returns; setting it afterwards would
    // overwrite Ready.
    wrapper.state = State::Started;
    const std::string key = wrapper.key;
    auto system = wrapper.system;
    try {
        if (wrapper.parameters) {
            system->SetParameters(wrapper.parameters);
        }
        // The callback holds a plain this pointer, so this object must outlive any wrapper that
        // can still report.
        system->Init([this](ISystem& done) { OnSystemDone(done); });
    } catch (const std::exception& error) {
        Wrapper* failed = FindWrapper(key);
        if (failed->state == State::Ready) {
            // The error came after the report of ready, from the wrapper or
            // from a listener of the completion: it is not a failed start.
            throw;
        }
        // A failed start must not hold the launch: the wrapper stays
        // unavailable, and so does everything that waits on it.
        failed->state = State::Failed;
        KVLogger::LogError("[Support System] " + key + " failed to start: " + error.what());
        // A failed essential counts as settled, so completion means that none is outstanding, not
        // that all are ready. Listeners should still check what GetSystem returns.
        ForgetEssential(key);
        FailDependents(key);
    }
}

void SupportSystem::OnSystemDone(ISystem& system) {
    // The wrapper is recognised by its address, so it has to pass itself to the callback.
    auto found = std::find_if(wrappers_.begin(), wrappers_.end(),
                              [&system](const Wrapper& w) { return w.system.get() == &system; });
    if (found == wrappers_.end()) {
        KVLogger::LogWarning("[Support System] A system that is not registered reported ready");
        return;
    }
    if (found->state == State::Ready) {
        return;
    }
    if (found->state == State::Failed) {
        KVLogger::LogWarning("[Support System] " + found->key +
                             " reported ready after its start had failed; ignored");
        return;
    }
    // Set before listeners or dependents run, so that they already get this wrapper from
    // GetSystem.
    found->state = State::Ready;
    const std::string key = found->key;
    // Comes before the dependents are released, so the completion can be raised while
    // non-essential dependents are still unstarted.
    ForgetEssential(key);
    ReleaseDependents(key);
}

void SupportSystem::ReleaseDependents(const std::string& key) {
    // Index loop: starting a dependent may complete it at once and re-enter
    // here, which changes the lists but never the vector itself.
    for (std::size_t i = 0; i < wrappers_.size(); ++i) {
        auto& pending = wrappers_[i].pendingDependencies;
        // Removes repeated mentions of the key too. If C waits on A and B, A's report leaves B in
        // the list and B's report empties it and starts C. The count above zero keeps out wrappers
        // that never waited on this key.
        const auto removed = std::erase(pending, key);
        if (removed > 0 && pending.empty() && wrappers_[i].state == State::Created) {
            Start(wrappers_[i]);
        }
    }
}

void SupportSystem::FailDependents(const std::string& key) {
    for (std::size_t i = 0; i < wrappers_.size(); ++i) {
        auto& wrapper = wrappers_[i];
        const bool waits =
            std::find(wrapper.pendingDependencies.begin(), wrapper.pendingDependencies.end(),
                      key) != wrapper.pendingDependencies.end();
        if (waits && wrapper.state == State::Created) {
            // Marked before the recursion, so a wrapper reachable by two paths is failed and
            // logged once. If A fails, B on A and C on B both fail, each naming its direct cause.
            wrapper.state = State::Failed;
            KVLogger::LogError("[Support System] " + wrapper.key + " is not started because " +
                               key + " failed to start");
            const std::string failedKey = wrapper.key;
            ForgetEssential(failedKey);
            FailDependents(failedKey);
        }
    }
}

void SupportSystem::ForgetEssential(const std::string& key) {
    // Raises only when this call removed the last name; a non-essential key, or one already
    // removed, changes nothing.
    if (essentialSystems_.erase(key) > 0 && essentialSystems_.empty()) {
        RaiseCompletionOnce();
    }
}

void SupportSystem::RaiseCompletionOnce() {
    if (completionRaised_) {
        return;
    }
    // Set before the raise, so a listener that leads back here cannot raise it twice. It is used
    // up even without listeners, so they must subscribe before Initialize, where the completion
    // may already come.
    completionRaised_ = true;
    onInitializationCompleted_.Raise();
}

void SupportSystem::OnAllEssentialSystemsInitialized() {
    // Without listeners the single raise is kept for later. The set of outstanding essentials is
    // not consulted here.
    if (onInitializationCompleted_.HasListeners()) {
        RaiseCompletionOnce();
    }
}

std::shared_ptr<SupportSystem::ISystem> SupportSystem::GetSystem(const std::string& name) const {
    const Wrapper* wrapper = FindWrapper(name);
    if (wrapper == nullptr) {
        throw std::runtime_error("[SupportSystem] There is no system registered as " + name);
    }
    // An unknown name throws, but a known wrapper that is still starting or has failed gives null,
    // so callers must test the result.
    return wrapper->state == State::Ready ? wrapper->system : nullptr;
}

void SupportSystem::SupportUpdate(float delta) {
    // This raise moves on the clock's request polling and the stub's wait; delta is the time they
    // add up.
    if (OnUpdateFrame.HasListeners()) {
        OnUpdateFrame.Raise(delta);
    }
}

}  // namespace korvel::Commons::Support
