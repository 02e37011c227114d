// The notification table keeps one notice per id, delivers notices at their time, survives a
// restart, puts a damaged file aside with an error naming it, and keeps the last good file
// when a write fails.
#include "engine/services/ScheduledNotificationTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/FakeDeviceClock.h"
#include "engine/services/RecordingNotificationService.h"
#include "engine/services/libnotify/LibnotifyNotificationService.h"

namespace {

using engine::LocalNotification;
using engine::NotificationStatus;
using engine::RecordingNotificationService;

// Gives each test its own folder and a clock that moves when the test says so. The services share
// that clock, so advancing it is enough to make their notices due.
class ScheduledNotificationTableTest : public ::testing::Test {
protected:
    ScheduledNotificationTableTest() {
        // The test name is part of the path, so tests running at the same time do not touch each
        // other's files.
        folder = std::filesystem::temp_directory_path() /
                 ("plovets-notifications-" + std::to_string(::testing::UnitTest::GetInstance()
                                                                 ->random_seed()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that was broken off may have left behind, since its destructor never
        // removed the folder.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~ScheduledNotificationTableTest() override { std::filesystem::remove_all(folder); }

    std::filesystem::path File() const { return folder / "notifications.json"; }
    // The time is counted from the clock's present moment. Two calls with the same arguments are
    // therefore equal just as long as the clock has not moved between them.
    LocalNotification Notice(int id, const std::string& text, double inSeconds) const {
        return {id, "Title", text, clock->ToLocal(clock->UtcNow()).AddSeconds(inSeconds), "c"};
    }

    std::filesystem::path folder;
    std::shared_ptr<engine::FakeDeviceClock> clock = std::make_shared<engine::FakeDeviceClock>(
        engine::DateTime::FromParts(2026, 5, 1, 9, 0, 0, engine::DateTimeKind::Utc), 2.0);
};

TEST_F(ScheduledNotificationTableTest, DeliversEachNoticeOnceAtItsTime) {
    RecordingNotificationService service(clock, File());
    service.Send(Notice(1, "soon", 60));
    service.Send(Notice(2, "later", 600));
    EXPECT_EQ(service.Status(3), NotificationStatus::Unknown);

    // One second short of the notice's 60, so nothing may be delivered yet. The next second makes
    // the time exactly equal, which already counts as due.
    clock->Advance(59);
    service.DeliverDue();
    EXPECT_TRUE(service.Delivered().empty());
    clock->Advance(1);
    service.DeliverDue();
    // The second call at the same moment must find nothing left, so the count below stays at 1.
    service.DeliverDue();
    ASSERT_EQ(service.Delivered().size(), 1u);
    EXPECT_EQ(service.Delivered()[0].text, "soon");
    EXPECT_EQ(service.Status(1), NotificationStatus::Delivered);
    EXPECT_EQ(service.Status(2), NotificationStatus::Scheduled);

    // Updating keeps the id and takes the new text and time; cancelling forgets it.
    service.Update(Notice(2, "moved", 10));
    EXPECT_EQ(service.Pending().at(2).text, "moved");
    service.Cancel(1);
    EXPECT_EQ(service.Status(1), NotificationStatus::Unknown);
    // The moved notice is now due 70 seconds after the start instead of 600, so its delivery here
    // proves that the new time was taken over.
    clock->Advance(10);
    service.DeliverDue();
    // Cancelling notice 1 removed its status but not the record of its delivery, so there are two.
    ASSERT_EQ(service.Delivered().size(), 2u);
    EXPECT_EQ(service.Delivered()[1].text, "moved");
}

TEST_F(ScheduledNotificationTableTest, PendingNoticesSurviveARestart) {
    {
        RecordingNotificationService service(clock, File());
        service.Send(Notice(7, "come back", 3600));
        service.Send(Notice(8, "gone", 5));
        // Cancelled before the service closes, so the notice must be gone from the file too and
        // not return at the next start.
        service.Cancel(8);
    }
    RecordingNotificationService reopened(clock, File());
    ASSERT_EQ(reopened.Pending().size(), 1u);
    // The clock has stood still since the notice was sent, so building it again gives the same
    // time and the whole notice can be compared.
    EXPECT_EQ(reopened.Pending().at(7), Notice(7, "come back", 3600));
    reopened.Send(Notice(9, "soon", 10));
    // One that fell due while the game was closed is not shown late at the next start.
    clock->Advance(4000);
    // 4000 seconds is past both waiting notices, due at 3600 and at 10. Loading marks them as
    // delivered without showing them, so the DeliverDue call below has nothing to do.
    RecordingNotificationService later(clock, File());
    EXPECT_TRUE(later.Pending().empty());
    EXPECT_EQ(later.Status(7), NotificationStatus::Delivered);
    later.DeliverDue();
    EXPECT_TRUE(later.Delivered().empty());
}

TEST_F(ScheduledNotificationTableTest, ADamagedFileIsNamedAndKeptAside) {
    const struct {
        const char* what;
        const char* json;
        const char* field;
    } cases[] = {
        {"not JSON", "{", ""},
        {"no list", R"({"other": []})", "'notifications'"},
        {"missing text", R"({"notifications": [{"id": 1, "title": "t", "fireTime": 0,
            "channel": "c", "status": "scheduled"}]})",
         "'notifications[0].text'"},
        {"bad status", R"({"notifications": [{"id": 1, "title": "t", "text": "x",
            "fireTime": 0, "channel": "c", "status": "shown"}]})",
         "'notifications[0].status'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the copy set aside by the case before, so the check that it exists speaks for
        // this case alone.
        std::filesystem::remove(folder / "notifications.json.unreadable");
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the service reads it.
        std::ofstream(File()) << c.json;
        std::vector<std::string> errors;
        // The file is read while the service is constructed, so the error must already be in the
        // list on the next line. The list is declared first because the callback refers to it.
        RecordingNotificationService service(clock, File(),
                                             [&](const std::string& e) { errors.push_back(e); });
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(File().string()), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.field), std::string::npos) << errors[0];
        EXPECT_TRUE(service.Pending().empty());
        EXPECT_TRUE(std::filesystem::exists(folder / "notifications.json.unreadable"));
        std::ifstream aside(folder / "notifications.json.unreadable");
        // The damaged text must be kept unchanged, so that nothing in it is lost to whoever wants
        // to recover it.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), c.json);
    }
}

// The temporary file leads to /dev/full, which takes the text into its buffer and fails only
// when it is flushed: the file on disk must stay the last good one.
TEST_F(ScheduledNotificationTableTest, AWriteThatFailsOnAFullDiskKeepsTheOldFileAndSaysSo) {
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    {
        RecordingNotificationService service(clock, File());
        service.Send(Notice(7, "come back", 3600));
    }
    std::ifstream before(File());
    const std::string good(std::istreambuf_iterator<char>(before), {});
    // Makes sure there is a good file with the first notice in it. Without that, finding the file
    // unchanged later would prove nothing.
    ASSERT_NE(good.find("come back"), std::string::npos);

    std::filesystem::path temporary = File();
    // The service writes to this name before it replaces the real file, so the test has to use the
    // same one. The += adds to the file name, where /= would start a new path component.
    temporary += ".tmp";
    std::filesystem::create_symlink("/dev/full", temporary);
    std::vector<std::string> errors;
    {
        RecordingNotificationService service(clock, File(),
                                             [&](const std::string& e) { errors.push_back(e); });
        // Send does not throw when the table cannot be saved. The failure reaches the caller
        // through the error callback.
        service.Send(Notice(8, "lost", 60));
    }
    // Exactly one error, counted after the service has been destroyed, so closing it must not
    // report the failure again.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(temporary.string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(File().string() + " is kept"), std::string::npos) << errors[0];
    std::ifstream after(File());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), {}), good);
    // symlink_status looks at the link itself, where a plain exists would follow it to /dev/full.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temporary)))
        << "the failed temporary is not left behind";
    RecordingNotificationService reopened(clock, File());
    // Just the first notice comes back. The second was never saved, which is the price of keeping
    // the old file whole.
    EXPECT_EQ(reopened.Pending().size(), 1u);
}

}  // namespace

namespace {

// On a machine without a notification daemon (as in CI) the notice is reported as not shown;
// with one it pops up. Either way it counts as delivered and is never shown twice.
TEST(LibnotifyNotificationServiceTest, ADueNoticeIsDeliveredOnceWithOrWithoutADesktop) {
    auto clock = std::make_shared<engine::FakeDeviceClock>(
        engine::DateTime::FromParts(2026, 5, 1, 9, 0, 0, engine::DateTimeKind::Utc));
    std::vector<std::string> errors;
    engine::LibnotifyNotificationService service(
        "Plovets test", clock, "", [&](const std::string& e) { errors.push_back(e); });
    EXPECT_TRUE(service.HasPermission());
    // The notice is set for the present moment, so it is due at once and the clock need not move.
    service.Send({5, "Plovets", "A test notice", clock->ToLocal(clock->UtcNow()), "c"});
    service.DeliverDue();
    service.DeliverDue();
    EXPECT_EQ(service.Status(5), engine::NotificationStatus::Delivered);
    // No error with a daemon, one without. A second attempt to show the notice without a daemon
    // would report a second error, so this also checks that it is tried once.
    EXPECT_LE(errors.size(), 1u);
    // Searching backward from position 0 can match just at the very start, so a result of 0 means
    // that the message begins with the tag.
    for (const std::string& error : errors)
        EXPECT_EQ(error.rfind("[Notifications]", 0), 0u) << error;
}

}  // namespace
