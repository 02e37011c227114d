// The engine hands each built frame to the platform without copying it: a
// frame a platform keeps must stay as it was shown while later frames are
// built, and what the engine shows after a step is the frame just built.
#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace engine {
namespace {

// A headless platform that also keeps some of the frames it is given, as a
// window keeps the last one it painted to compare the next with.
class KeepingPlatform final : public IPlatform {
public:
    void PollInput(PlatformFrameInput& out) override { inner_.PollInput(out); }
    double FrameDeltaSeconds() override { return inner_.FrameDeltaSeconds(); }
    void Present(std::shared_ptr<const DrawList> frame) override {
        if (keepEvery_ > 0 && presented_ % keepEvery_ == 0) {
            kept_.push_back(frame);
            shownText_.push_back(frame->AllText());
        }
        ++presented_;
        inner_.Present(std::move(frame));
    }
    bool SaveScreenshot(const std::string& path) override { return inner_.SaveScreenshot(path); }
    int ScreenWidth() const override { return inner_.ScreenWidth(); }
    int ScreenHeight() const override { return inner_.ScreenHeight(); }
    bool IsHeadless() const override { return true; }

    void KeepEvery(int frames) { keepEvery_ = frames; }
    const std::vector<std::shared_ptr<const DrawList>>& kept() const { return kept_; }
    const std::vector<std::string>& shownText() const { return shownText_; }
    const DrawList& last() const { return inner_.lastFrame(); }

private:
    HeadlessPlatform inner_;
    int keepEvery_ = 0;
    int presented_ = 0;
    std::vector<std::shared_ptr<const DrawList>> kept_;
    std::vector<std::string> shownText_;
};

// Writes the frame's number as a text item into every frame built.
void LabelFrames(Engine& engine, int& counter) {
    engine.Phase(FramePhase::BuildFrame).Subscribe([&counter](Engine& e) {
        TextRun run;
        run.text = "frame " + std::to_string(++counter);
        e.frame().AddText({}, DrawRect{0, 0, 10, 10}, {run}, TextAlignment::Left);
    });
}

TEST(FrameHandOverTest, FramesAPlatformKeepsStayAsShownWhileLaterFramesAreBuilt) {
    // Kept every frame, every second and every third: each pattern makes the
    // engine meet a held frame at a different point of its turn.
    for (int every : {1, 2, 3}) {
        KeepingPlatform platform;
        platform.KeepEvery(every);
        Engine engine(platform);
        int counter = 0;
        LabelFrames(engine, counter);
        for (int i = 0; i < 9; ++i) {
            engine.Step();
            EXPECT_EQ(engine.frame().AllText(), "frame " + std::to_string(counter));
            EXPECT_EQ(platform.last().AllText(), engine.frame().AllText());
        }
        ASSERT_FALSE(platform.kept().empty());
        for (std::size_t i = 0; i < platform.kept().size(); ++i) {
            EXPECT_EQ(platform.kept()[i]->AllText(), platform.shownText()[i])
                << "kept frame " << i << " of every " << every << " changed after it was shown";
        }
    }
}

TEST(FrameHandOverTest, AFrameWhoseCamerasSetNoBackgroundKeepsTheOneBefore) {
    HeadlessPlatform platform;
    Engine engine(platform);
    bool paint = true;
    engine.Phase(FramePhase::BuildFrame).Subscribe([&paint](Engine& e) {
        if (paint) {
            e.frame().SetClearColor(DrawColor{1, 2, 3, 255});
        }
    });
    engine.Step();
    paint = false;
    for (int i = 0; i < 3; ++i) {
        engine.Step();
        EXPECT_EQ(platform.lastFrame().ClearColor(), (DrawColor{1, 2, 3, 255})) << "frame " << i;
    }
}

}  // namespace
}  // namespace engine
