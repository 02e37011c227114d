// Test support: a headless engine per test, a log capture, and a component
// that records its callbacks into a shared journal.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace engine::testing {

// Collects every log line while alive; the console echo is off meanwhile.
class LogCapture {
public:
    struct Line {
        LogType type;
        std::string message;
    };
    LogCapture() {
        wasEchoing_ = Debug::consoleOutput();
        Debug::SetConsoleOutput(false);
        subscription_ = Application::logMessageReceived.SubscribeScoped(
            [this](const std::string& message, const std::string&, LogType type) {
                lines.push_back({type, message});
            });
    }
    ~LogCapture() { Debug::SetConsoleOutput(wasEchoing_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(LogType type) const {
        int n = 0;
        for (const auto& line : lines) {
            n += line.type == type ? 1 : 0;
        }
        return n;
    }
    bool Contains(const std::string& fragment) const {
        for (const auto& line : lines) {
            if (line.message.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::vector<Line> lines;

private:
    Subscription subscription_;
    bool wasEchoing_ = true;
};

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() : engine_(std::make_unique<Engine>(platform_)) {}
    // Ends the run while the derived fixture's members still exist, since
    // the quit and destroy callbacks may write into them.
    void TearDown() override { engine_->Shutdown(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine_->Step();
        }
    }

    HeadlessPlatform platform_;
    LogCapture log_;
    std::unique_ptr<Engine> engine_;
};

// Writes "<label>.<Callback>" to a journal for every callback it gets.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}

    std::function<void()> onUpdate;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) {
            onUpdate();
        }
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override {
        Note(paused ? "OnApplicationPause(true)" : "OnApplicationPause(false)");
    }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }

private:
    void Note(const char* callback) { journal_.push_back(label_ + "." + callback); }

    std::vector<std::string>& journal_;
    std::string label_;
};

}  // namespace engine::testing
