/*
 * Runs the HTTP client and the download queue against a local test server and checks what reaches
 * their callbacks. Requests go out through the fixture, which keeps the last response and
 * progress, while queue items write their results into one list of notes whose order is then
 * compared. Callbacks arrive later, as the test runtime is advanced or settled, so a test must do
 * that before it looks at a result.
 */
#include "platform/net/DownloadQueue.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/FileSystem.h"
#include "support/TestHttpServer.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace velkaro {
namespace {

using testing::ElementsAre;
using Manner = TestHttpServer::Reply::Manner;
using Outcome = HttpResponse::Outcome;

class Net : public testing::Test {
protected:
    // The response is emptied first, so that one left from an earlier request cannot pass for the
    // answer to this one.
    void send(const HttpRequest& request, Owner owner = nullptr) {
        response.reset();
        runtime().http().send(owner, request,
                              {.onProgress = [this](double bytes) { received = bytes; },
                               .onFinish = [this](const HttpResponse& result) { response = result; }});
        EXPECT_FALSE(response) << "a completion never arrives inside the call";
    }

    // Settling lets the request finish; if no response had come by then, taking the value would
    // throw and fail the test.
    HttpResponse fetch(const HttpRequest& request) {
        send(request);
        test.settle();
        return response.value();
    }

    Download noted(const std::string& url) {
        return {.url = url,
                .onComplete = [this](const std::string& bytes) { notes.push_back(bytes); },
                .onFail =
                    [this](const HttpResponse& result) { notes.push_back("failed " + std::to_string(result.status)); }};
    }

    TestHttpServer server;
    TestRuntime test;
    std::optional<HttpResponse> response;
    double received = 0;
    std::vector<std::string> notes;
};

TEST_F(Net, PostsAFormAndDeliversTheBodyOfAnErrorStatus) {
    // Plus, equals, ampersand, space and a letter beyond ASCII all change or split the field if
    // they are not escaped, and the long tail makes the body large in both directions.
    const std::string data = "a+b=c&ñ " + std::string(20000, '/');
    server.answerWith("/api", [](const TestHttpServer::Request& request) {
        return TestHttpServer::Reply{.body = request.form.at("data"), .status = 503};
    });
    const HttpResponse result = fetch({.url = server.url("/api"), .form = HttpFields{{"data", data}}});
    // The outcome tells whether the exchange was carried through, not whether the server was
    // content: a 503 completes and keeps its body.
    EXPECT_EQ(result.outcome, Outcome::Completed);
    EXPECT_EQ(result.status, 503);
    EXPECT_EQ(result.body, data);
}

TEST_F(Net, FollowsARedirect) {
    // The location is a bare path, so it has to be resolved against the address first asked for.
    server.answer("/old", {.body = "moved", .status = 302, .headers = {{"Location", "/new"}}});
    server.answer("/new", {.body = "picture", .contentType = "image/png"});
    const HttpResponse result = fetch({.url = server.url("/old")});
    EXPECT_EQ(result.body, "picture");
    EXPECT_EQ(result.header("content-type"), "image/png");
}

TEST_F(Net, FailsWhenRefusedCutShortOrNotTrusted) {
    TestHttpServer impostor(TestHttpServer::Security::UntrustedCertificate);
    server.answer("/cut", {.body = "0123456789", .manner = Manner::CutShort});
    // The impostor must stay last: the check of the error text after the loop reads the response
    // that the last fetch left behind.
    for (const std::string& url :
         {TestHttpServer::refusingUrl(), server.url("/cut"), std::string("file:///etc/passwd"), impostor.url("/")})
        EXPECT_EQ(fetch({.url = url}).outcome, Outcome::Failed) << url;
    EXPECT_THAT(response->error, testing::HasSubstr("certificate"));
    // The certificate is refused before the request is sent, so the impostor never sees one.
    EXPECT_TRUE(impostor.requests().empty());
}

TEST_F(Net, OnlySilenceTimesOut) {
    std::atomic<bool> mayBegin = false;
    server.answerWith("/slow", [&](const TestHttpServer::Request&) {
        // Holds the reply back until the test stores true. The wait returns at once if that has
        // already happened, so the order of the two does not matter.
        mayBegin.wait(false);
        return TestHttpServer::Reply{.body = "0123456789", .manner = Manner::StalledInBody};
    });
    send({.url = server.url("/slow"), .idleTimeout = 1000});
    test.advanceWithoutWaiting(0.8);
    mayBegin = true;
    mayBegin.notify_all();
    ASSERT_TRUE(test.waitUntil([&] { return received == 5; }));
    // The five bytes that arrived started the count anew: 1.6 seconds have passed in all, but just
    // 0.8 in silence. The next 0.3 bring the silence to 1.1, past the limit of 1000 milliseconds.
    test.advanceWithoutWaiting(0.8);
    EXPECT_FALSE(response);
    test.advanceWithoutWaiting(0.3);
    EXPECT_EQ(response.value().outcome, Outcome::TimedOut);
}

TEST_F(Net, AReplyAfterItsOwnerHasGoneIsDropped) {
    const auto owner = make<Object>();
    server.answer("/late", {.manner = Manner::Stalled});
    send({.url = server.url("/late")}, owner);
    // The server must have the request before the owner goes, or the test would not cover a reply
    // that is already on its way.
    ASSERT_TRUE(test.waitUntil([&] { return !server.requests().empty(); }));
    owner->dispose();
    server.release();
    test.settle();
    EXPECT_FALSE(response);
}

TEST_F(Net, TheQueueRunsInOrderPastFailures) {
    server.answer("/a", {.body = "remote"});
    ASSERT_TRUE(runtime().files().write("app-storage:/b", "local"));
    const auto queue = make<DownloadQueue>([&] { notes.emplace_back("done"); });
    for (const std::string& url :
         {server.url("/a"), server.url("/none"), std::string("app:/none"), std::string("app-storage:/b")})
        queue->append(noted(url));
    queue->resume();
    test.settle();
    // An address without an answer gives 404, and a missing local file fails with status 0, as no
    // server was asked. Neither stops the queue, and the end is told once, after the last item.
    EXPECT_THAT(notes, ElementsAre("remote", "failed 404", "failed 0", "local", "done"));
}

TEST_F(Net, TheQueuePausesEmptiesAndAborts) {
    server.answer("/a", {.body = "a", .manner = Manner::Stalled});
    const auto queue =
        make<DownloadQueue>([&] { notes.emplace_back("done"); }, [&] { notes.emplace_back("cancelled"); });
    queue->append(noted(server.url("/a")));
    queue->resume();
    ASSERT_TRUE(test.waitUntil([&] { return !server.requests().empty(); }));
    queue->pause();
    server.release();
    test.settle();
    // The server has answered by now, but a paused queue passes nothing on until it is resumed.
    EXPECT_TRUE(notes.empty());
    queue->resume();
    test.settle();

    // Both ways drop the waiting item without calling its callbacks. Emptying tells nobody, while
    // aborting calls the queue's second callback, hence the single "cancelled".
    for (const auto drop : {&DownloadQueue::empty, &DownloadQueue::abort}) {
        queue->append(noted(server.url("/a")));
        (*queue.*drop)();
        test.settle();
    }
    EXPECT_THAT(notes, ElementsAre("a", "done", "cancelled"));
}

} // namespace
} // namespace velkaro
