// The curl service against local files only: a finished request is seen
// from the polling thread with its body or its error.
#include "engine/services/HttpService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace engine {
namespace {

void WaitUntilDone(const IHttpRequest& request) {
    for (int i = 0; i < 500 && !request.IsDone(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

TEST(HttpServiceTest, DeliversBodiesAndFailuresToThePoller) {
    HttpService http;
    auto good = http.Get(std::string("file://") + PLOVETS_TEST_DATA_DIR + "/time_answer.json", 5.0);
    auto missing = http.Get(std::string("file://") + PLOVETS_TEST_DATA_DIR + "/no_such_file", 5.0);
    WaitUntilDone(*good);
    WaitUntilDone(*missing);
    ASSERT_TRUE(good->IsDone());
    EXPECT_TRUE(good->Succeeded());
    EXPECT_EQ(good->Text(), "{\"datetime\":\"2024-03-05T12:00:00+00:00\"}\n");
    ASSERT_TRUE(missing->IsDone());
    EXPECT_FALSE(missing->Succeeded());
    EXPECT_FALSE(missing->Error().empty());
}

TEST(HttpServiceTest, ShutsDownWithARequestStillPending) {
    std::shared_ptr<IHttpRequest> pending;
    {
        HttpService http;
        // A port nobody listens on, on this machine only; closing the
        // service must not wait for it.
        pending = http.Get("http://127.0.0.1:9/", 30.0);
    }
    EXPECT_TRUE(pending->IsDone());
}

}  // namespace
}  // namespace engine
