// The banner that tells the player progress is not being saved: it appears
// once a write has failed, with the store's reason, and not before.
#include "commons/Persistence/SaveFailureNotice.h"

#include <gtest/gtest.h>

#include <random>

#include "commons/Persistence/CommonData.h"
#include "commons/Persistence/Persistence.h"
#include "engine/core/GameObject.h"
#include "engine/support/EngineFixture.h"
#include "engine/ui/Text.h"

namespace {

namespace fs = std::filesystem;
using korvel::Commons::Persistence;
using korvel::Commons::SaveFailureNotice;

// Gives each test its own store on disk. The random suffix keeps runs that share the temp
// directory apart, and the destructor removes the folder with whatever the store or the test left
// in it.
class SaveFailureNoticeTest : public engine::testing::EngineFixture {
protected:
    SaveFailureNoticeTest()
        : folder(fs::temp_directory_path() /
                 ("plovets-notice-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(folder);
    }
    ~SaveFailureNoticeTest() override { fs::remove_all(folder); }

    // Looks through every Text component in the scene rather than asking the notice, so a second
    // banner would show up as a second entry.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (engine::Text* text : engine::Object::FindObjectsOfType<engine::Text>())
            texts.push_back(text->text());
        return texts;
    }

    fs::path folder;
};

TEST_F(SaveFailureNoticeTest, AFailedWriteShowsTheBannerOnceWithTheReason) {
    Persistence store(folder, [](const std::string&) {});
    auto& notice = engine::GameObject::Create("Notice").AddComponent<SaveFailureNotice>(&store);
    store.SetData<std::int32_t>(korvel::Commons::CommonData::LevelIndex, 1);
    store.Save();
    store.ResetHasUsedTheFrame();
    Step(2);
    EXPECT_FALSE(notice.IsShown()) << "the write worked";
    EXPECT_TRUE(Texts().empty());

    // A directory sitting on the temp file's name keeps the store from opening a file there. The
    // same name must then appear in the banner as part of the reason.
    fs::create_directory(folder / "playerData.dat.tmp");  // no write can finish now
    store.Save();
    store.ResetHasUsedTheFrame();
    Step(2);
    ASSERT_TRUE(notice.IsShown());
    const auto texts = Texts();
    // Asserted, not expected, because the lines below index texts[0].
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("Progress is not being saved"), std::string::npos) << texts[0];
    EXPECT_NE(texts[0].find("playerData.dat.tmp"), std::string::npos) << texts[0];

    // The path is still blocked, so this save fails too, yet the count must stay at 1.
    store.Save();
    Step(2);
    EXPECT_EQ(Texts().size(), 1u) << "told once";
}

}  // namespace
