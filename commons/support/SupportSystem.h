// The registry of outside-service wrappers. It creates them from its
// settings list through the wrapper table, starts each once every wrapper it
// depends on is ready, announces once that every essential wrapper is
// ready, drives a per-frame event for wrappers that poll, and hands the
// wrappers out by their short class name.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "commons/support/ISupportSystem.h"
#include "commons/support/SupportSystemFactory.h"
#include "commons/support/SupportSystemParameters.h"
#include "engine/core/Event.h"

namespace korvel::Commons::Support {

class SupportSystem {
public:
    using ISystem = ISupportSystem;

    // parameters must be a SupportSystemParameters; anything else throws an
    // ArgumentNullException naming "parameters". A dependency that names no
    // entry of the list is a configuration error thrown here.
    static std::unique_ptr<SupportSystem> Create(
        const std::shared_ptr<ISystemParameters>& parameters,
        std::shared_ptr<const SupportSystemFactory> factory);

    SupportSystem(const SupportSystem&) = delete;
    SupportSystem& operator=(const SupportSystem&) = delete;

    // Creates every wrapper and starts those without dependencies. Called
    // once; configuration errors (empty or unknown type name, duplicate
    // name, cyclic dependencies) are thrown from here.
    void Initialize();
    // The wrapper when it is ready; nothing while it is created but not
    // ready (or failed to start); throws for a name never created.
    std::shared_ptr<ISystem> GetSystem(const std::string& name) const;
    template <class T>
    std::shared_ptr<T> GetSystem(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(GetSystem(name));
    }
    // Raises the per-frame event; called first in every frame.
    void SupportUpdate(float delta);
    // Raises the completion event if it has listeners and was not raised yet.
    void OnAllEssentialSystemsInitialized();

    // Raised once, when no essential wrapper is outstanding.
    engine::Event<>& OnInitializationCompleted() { return onInitializationCompleted_; }
    // The frame hook of wrappers that poll, with the frame's delta seconds.
    // Process-wide, as wrappers subscribe without a reference to the registry.
    static inline engine::Event<float> OnUpdateFrame;

    bool HasCompleted() const { return completionRaised_; }

private:
    enum class State { Created, Started, Ready, Failed };
    struct Wrapper {
        std::string key;
        std::shared_ptr<ISystem> system;
        std::vector<std::string> pendingDependencies;
        std::shared_ptr<ISystemParameters> parameters;
        State state = State::Created;
    };

    SupportSystem(std::shared_ptr<SupportSystemParameters> parameters,
                  std::shared_ptr<const SupportSystemFactory> factory);

    Wrapper* FindWrapper(const std::string& key);
    const Wrapper* FindWrapper(const std::string& key) const;
    void ThrowOnCycles() const;
    void Start(Wrapper& wrapper);
    void OnSystemDone(ISystem& system);
    void ReleaseDependents(const std::string& key);
    void FailDependents(const std::string& key);
    void ForgetEssential(const std::string& key);
    void RaiseCompletionOnce();

    std::shared_ptr<SupportSystemParameters> parameters_;
    std::shared_ptr<const SupportSystemFactory> factory_;
    // Every created wrapper in entry order; its state says whether it is
    // waiting, started, ready or failed.
    std::vector<Wrapper> wrappers_;
    std::set<std::string> essentialSystems_;
    bool initialized_ = false;
    bool completionRaised_ = false;
    engine::Event<> onInitializationCompleted_;
};

}  // namespace korvel::Commons::Support
