/*
 * Drives the Nubrix client against a local test server and checks what it sends, how it reads
 * replies and how it keeps a session. Each test sets the server's answer, makes a call, lets the
 * app settle and then inspects the last request, the response and the recorded events. The client
 * first wraps each call as signed form data, then turns the reply into a code and a kind of
 * failure. AuthFacade sits on top and stores the access token in a record that outlives a restart.
 */
#include "library/nubrix/Nubrix.h"

#include "library/nubrix/IConnectionChecker.h"
#include "library/nubrix/auth/AuthFacade.h"
#include "library/nubrix/services/Leaderboards.h"
#include "library/nubrix/services/Savegame.h"
#include "library/nubrix/services/Users.h"
#include "library/utils/ErrorSeverity.h"
#include "platform/core/Crypto.h"
#include "platform/storage/Records.h"
#include "support/TestHttpServer.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace velkaro {
namespace {

using Manner = TestHttpServer::Reply::Manner;
using Texts = std::vector<std::string>;

constexpr const char* API_PATH = "/api/game/v1/";
constexpr const char* KEY = "aSigningKeyOf20Chars";

class NubrixTest : public testing::Test {
protected:
    NubrixTest() { connect(server.url()); }

    // Replaces the client and attaches the listeners anew, because they belong to the instance.
    // Anything set on the former client, such as a token, a fallback address or a connection
    // checker, has to be set again.
    void connect(const std::string& url) {
        nubrix = make<Nubrix>("game", KEY, url, "v1");
        nubrix->enableDebug();
        for (const char* type : {ServiceRequest::ON_LOADING, ServiceRequest::ON_LOADING_COMPLETE})
            nubrix->serviceRequest().addEventListener(type, nullptr, [this, type] { events.emplace_back(type); });
        nubrix->addEventListener(NubrixServiceRequestEvent::SERVICE_REQUEST_STATS, nullptr, [this](Event& event) {
            events.push_back(event.data().as<NubrixServiceRequestEvent::Stats>().serviceRequestPath);
        });
        nubrix->addEventListener(NubrixServiceRequestEvent::SERVICE_REQUEST_ERROR_STATS, nullptr, [this](Event& event) {
            error = event.data().as<NubrixServiceRequestEvent::ErrorStats>();
        });
    }

    // The client is released before the runtime restarts beneath it. The server keeps running, as
    // the backend would while the game is closed.
    void restart() {
        nubrix = nullptr;
        app.restart();
        connect(server.url());
    }

    void answer(const std::string& body) { server.answer(API_PATH, {.body = body}); }

    // Clears what earlier calls recorded, so that events and error describe this call alone. An
    // error left at its default means that no error statistics were sent.
    Response call(const Json& params = {}, const HttpFields& outParams = {}) {
        std::vector<Response> responses;
        events.clear();
        error = {};
        nubrix->serviceRequest().load(
            "users", "me", [&](const Response& response) { responses.push_back(response); }, params, outParams);
        app.settle();
        EXPECT_EQ(responses.size(), 1U);
        return responses.at(0);
    }

    // Reads the latest request, and throws if the field was not sent.
    std::string sentField(const std::string& name) { return server.requests().back().form.at(name); }
    std::string sentData() { return crypto::fromBase64(sentField("data")).value(); }
    Json sent(const char* member) { return json::member(Json::parse(sentData()), member); }

    // Members are destroyed in reverse order, so the fixture lets go of the client before the
    // runtime and the server.
    TestHttpServer server;
    TestRuntime app;
    Ref<Nubrix> nubrix;
    Texts events;
    NubrixServiceRequestEvent::ErrorStats error;
};

TEST_F(NubrixTest, SignsTheControllerTheActionAndTheToken) {
    answer(R"({"success":true})");
    call();
    // A version or language that was never set is still sent, as null, whereas the access token is
    // left out altogether.
    EXPECT_EQ(sentData(), R"({"controller":"users","action":"me","params":{"version":null,"lang":null}})");
    // The signed text is the controller, the action and the token joined without a separator:
    // "usersme" at first, and "usersmet0ken" once a token is set.
    EXPECT_EQ(sentField("hash"), crypto::hmacSha256Hex(KEY, "usersme"));

    nubrix->setAuthToken("t0ken");
    nubrix->setAppVersion("1.6.0");
    nubrix->setLang("es");
    // The client's own values win over the caller's: "xx" becomes "es", and the forged hash is
    // replaced by the computed one. The whole number 500.0 is written without a fraction.
    call({{"name", "Ñu/\"?>>>\n\x01"}, {"coins", 500.0}, {"lang", "xx"}}, {{"hash", "forged"}, {"extra", "a+b =&"}});
    EXPECT_EQ(sentData(), R"({"controller":"users","action":"me","accessToken":"t0ken","params":)"
                          R"({"name":"Ñu/\"?>>>\n\u0001","coins":500,"lang":"es","version":"1.6.0"}})");
    EXPECT_EQ(sentField("hash"), crypto::hmacSha256Hex(KEY, "usersmet0ken"));
    EXPECT_EQ(sentField("extra"), "a+b =&");
    EXPECT_EQ(events, (Texts{"on_loading", "on_loading_complete", "NUBRIX:users:me:OK"}));
    EXPECT_TRUE(app.log().contains("[ServiceRequest.Complete]"));
    // Debug output is on in this fixture, so this holds for the most talkative log.
    EXPECT_FALSE(app.log().contains(KEY) || app.log().contains("t0ken"));
}

TEST_F(NubrixTest, MapsEveryReplyToItsCode) {
    const std::string info = ErrorSeverity::GAErrorSeverityInfo;
    const std::string warning = ErrorSeverity::GAErrorSeverityWarning;
    // An error in the body decides the code before the HTTP status does: 401 with code 205 gives
    // "205", while 401 with an empty body gives "704". An empty severity stands for a failure, or
    // a success, that sends no error statistics.
    const struct {
        TestHttpServer::Reply reply;
        std::string code;
        std::string severity;
        std::string message = "Unknown Error";
        CallFailure failure = CallFailure::ServerFailed;
    } cases[] = {
        {{R"({"success":1,"error":false})"}, "0", ""},
        {{R"({"error":{"code":"605.10","desc":"No"}})"}, "605.10", info, "No", CallFailure::Refused},
        {{R"({"error":{"code":205,"desc":"Old"}})", 401}, "205", info, "Old"},
        {{R"({"error":{"desc":"Why"}})"}, "1", info, "Why", CallFailure::Refused},
        {{"{}", 500}, "1", ""},
        {{"<html>", 502}, "10", info, "Invalid JSON"},
        {{"null"}, "10", info, "Invalid JSON"},
        {{"[1]"}, "10", info, "Invalid JSON"},
        {{R"({"success":true})", 200, Manner::CutShort}, "10", info, "Invalid JSON", CallFailure::NoAnswer},
        {{"", 503}, "911", ""},
        {{"", 401}, "704", ""},
        {{R"({"error":{"code":"911","desc":"Full"}})", 507}, "911", info, "Full", CallFailure::NoRoom},
        {{"", 200}, "911", warning},
    };
    int failures = nubrix->serviceRequest().failedCalls();
    for (const auto& [reply, code, severity, message, failure] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", reply.status, reply.body));
        server.answer(API_PATH, reply);
        const Response response = call();
        EXPECT_EQ(response.success, code == "0");
        EXPECT_EQ(response.errorCode, code);
        EXPECT_EQ(response.errorMessage, message);
        EXPECT_EQ(response.rawData->empty(), !response.success);
        EXPECT_EQ(error.severity, severity);
        // A success must leave the failure count and the latest failure alone, so the expected
        // count rises only for the replies that fail.
        if (response.success)
            continue;
        EXPECT_EQ(response.failure, failure);
        EXPECT_EQ(nubrix->serviceRequest().latestFailure(), failure);
        EXPECT_EQ(nubrix->serviceRequest().failedCalls(), ++failures);
    }
    // These are the events of the last case only, an empty reply with status 200, for which the
    // loading is reported complete twice.
    EXPECT_EQ(events, (Texts{"on_loading", "on_loading_complete", "on_loading_complete", "NUBRIX:users:me:ERROR:911"}));
    EXPECT_EQ(error.errorMessage, "Error type: complete, ErrorID: 911, URL: NUBRIX:users:me:ERROR, HTTPStatus: 200, "
                                  "Guilty: Server, message: ");
}

TEST_F(NubrixTest, FailsWhenTheBackendCannotBeReached) {
    TestHttpServer impostor(TestHttpServer::Security::UntrustedCertificate);
    // The impostor would answer with success, so a client that accepted its certificate would show
    // up here. The empty request list below proves that nothing was sent to it either.
    impostor.answer(API_PATH, {.body = R"({"success":true})"});
    for (const std::string& url : {TestHttpServer::refusingUrl(), impostor.url()}) {
        connect(url);
        const Response response = call();
        EXPECT_EQ(response.errorCode, "911");
        EXPECT_EQ(response.failure, CallFailure::NoAnswer);
    }
    EXPECT_TRUE(impostor.requests().empty());

    // An empty address fails with another code than an unreachable one, and counts as a failure of
    // the server.
    connect("");
    EXPECT_EQ(call().errorCode, "1");
    EXPECT_EQ(nubrix->serviceRequest().latestFailure(), CallFailure::ServerFailed);

    struct Offline : Object, IConnectionChecker {
        bool hasInternetConnection() const override { return false; }
    };
    connect(server.url());
    // The checker must be set after connect(), which has just made a new client. Being offline
    // ends the call with its own code and without a statistics event.
    nubrix->setConnectionChecker(make<Offline>());
    EXPECT_EQ(call().errorCode, "5");
    EXPECT_EQ(nubrix->serviceRequest().latestFailure(), CallFailure::NoAnswer);
    EXPECT_EQ(events, (Texts{"on_loading", "on_loading_complete"}));
}

TEST_F(NubrixTest, GivesUpAfterTwentyFiveSecondsOfSilence) {
    server.answer(API_PATH, {.manner = Manner::Stalled});
    std::string code;
    nubrix->user().me({}, [&](const Response& response) { code = response.errorCode; });
    // The request has to reach the server before the clock is moved, or the silence being measured
    // would not have begun. The two jumps then stop at 24 and 26 seconds, on either side of the
    // limit.
    ASSERT_TRUE(app.waitUntil([&] { return !server.requests().empty(); }));
    app.advanceWithoutWaiting(24);
    EXPECT_EQ(code, "");
    app.advanceWithoutWaiting(2);
    EXPECT_EQ(code, "911");
}

TEST_F(NubrixTest, TakesTheFallbackAddressForGoodButOnlyWithoutAStatus) {
    server.answer(API_PATH, {R"({"success":true})", 200, Manner::CutShort});
    nubrix->setFallbackURL(TestHttpServer::refusingUrl());
    // A status had arrived before the reply was cut short, so the fallback is not tried. Had it
    // been, its refusal would have given "911".
    EXPECT_EQ(call().errorCode, "10");

    answer(R"({"success":true})");
    connect(TestHttpServer::refusingUrl());
    nubrix->setFallbackURL(server.url());
    EXPECT_TRUE(call().success);
    // The second "on_loading" is the attempt at the fallback address. The caller still gets one
    // response, and one completion is reported.
    EXPECT_EQ(events, (Texts{"on_loading", "on_loading", "on_loading_complete", "NUBRIX:users:me:OK"}));

    // After the switch, the main address is no longer consulted: it would answer now, yet the call
    // goes to the fallback, which refuses.
    nubrix->serviceRequest().setApiURL(server.url());
    nubrix->setFallbackURL(TestHttpServer::refusingUrl());
    EXPECT_EQ(call().errorCode, "911");
}

TEST_F(NubrixTest, APayloadThatIsNoObjectFailsTheCallsThatReadIt) {
    answer("{}");
    Texts outcomes;
    const auto succeeded = [&] { outcomes.emplace_back("success"); };
    const auto failed = [&](const Response& response) { outcomes.push_back(response.errorCode); };
    nubrix->user().me(succeeded, failed);
    nubrix->savegame().create(succeeded, failed);
    nubrix->savegame().load("id", succeeded, failed);
    nubrix->savegame().update("id", {}, succeeded, failed);
    // The failure callback of getRanking receives no response, so the test supplies the code
    // itself to keep the five outcomes alike.
    nubrix->leaderboards().getRanking({}, succeeded, [&] { outcomes.emplace_back("10"); });
    app.settle();
    EXPECT_EQ(outcomes, Texts(5, "10"));
}

TEST_F(NubrixTest, UploadsOnlyTheClientPartOfASavegame) {
    answer(R"({"success":{"_id":"s1"}})");
    Json stored;
    // The coins are dropped before sending, and only clientData goes up. The caller receives the
    // savegame that the server returned, not the one it passed in.
    nubrix->savegame().update("s1", {{"coins", 9}, {"clientData", {{"seen", true}}}},
                              [&](const Json& savegame) { stored = savegame; });
    app.settle();
    EXPECT_EQ(sent("params").dump(),
              R"({"savegameId":"s1","savegame":{"clientData":{"seen":true}},"version":null,"lang":null})");
    EXPECT_EQ(stored["_id"], "s1");
}

TEST_F(NubrixTest, AGuestSessionIsCreatedResumedAndEnded) {
    auto auth = make<AuthFacade>(nubrix);
    answer(R"({"success":{"accessToken":"guest"}})");
    bool storedFirst = false;
    // Asks for the session inside the callback, since the token must already be stored when the
    // caller hears of the success.
    auth->login(make<AnonymousAuthProvider>(), [&] { storedFirst = auth->hasSession(); });
    app.settle();
    EXPECT_EQ(sent("action"), "newAnonymousUser");
    EXPECT_TRUE(storedFirst);
    using std::filesystem::perms;
    const auto record = runtime().records().pathOf(AuthFacade::SESSION_RECORD);
    // Neither the record nor its folder may grant any right to the group or to others, because the
    // record holds the token.
    for (const auto& path : {record, record.parent_path()})
        EXPECT_EQ(std::filesystem::status(path).permissions() & (perms::group_all | perms::others_all), perms::none);

    // A reply whose token is null, empty or not a text must not displace the one in use.
    for (const char* token : {"null", "\"\"", "7"}) {
        answer(fmt::format(R"({{"success":{{"accessToken":{}}}}})", token));
        auth->getUser({});
        app.settle();
        EXPECT_EQ(nubrix->serviceRequest().authToken(), "guest");
    }

    // The facade holds the client, so it has to go first for restart() to release the client
    // fully. The new facade then finds the token in the record.
    auth = nullptr;
    restart();
    auth = make<AuthFacade>(nubrix);
    answer(R"({"success":{"user":{"providers":["Anonymous"]},"savegames":["s1"]}})");
    UserData user;
    auth->getUser([&](const UserData& found) { user = found; });
    app.settle();
    EXPECT_EQ(sent("accessToken"), "guest");
    EXPECT_TRUE(user.hasAuthProvider(AuthProviders::ANONYMOUS));
    EXPECT_FALSE(user.hasAuthProvider(AuthProviders::FACEBOOK));
    EXPECT_EQ(json::texts(*user.savegames), Texts{"s1"});

    auth->logout();
    std::string code;
    auth->getUser({}, [&](const ErrorText& failure) { code = failure; });
    // No settling is needed before this check: without a session, getUser fails at once instead of
    // asking the server.
    EXPECT_EQ(code, ErrorCode::UNAUTHORIZED_USER);
    // Logging out keeps the record and sets its token to null.
    EXPECT_EQ(runtime().records().read(AuthFacade::SESSION_RECORD).dump(), R"({"access_token":null})");
    EXPECT_THROW(auth->linkAccount(make<SimpleAuthProvider>("a@b.c", "secret"), {}), std::logic_error);
}

TEST_F(NubrixTest, AResumedSessionIsReplacedOnlyOnRequestOrAfterLogout) {
    const auto storedToken = [] { return SessionStorage(AuthFacade::SESSION_RECORD).accessToken(); };
    // Stores a guest token without any client, so that the next facade starts from a resumed
    // session.
    make<AuthFacade>(nullptr)->authenticate("guest");
    const auto auth = make<AuthFacade>(nubrix);
    answer(R"({"success":{"accessToken":"social"}})");
    auth->chooseAccountAndlogin(make<FacebookAuthProvider>("proof"), AuthProviders::FACEBOOK, {});
    app.settle();
    EXPECT_EQ(sentField("access_token"), "proof");
    EXPECT_EQ(sent("params").dump(),
              R"({"provider":"facebook","chosenAccount":"facebook","version":null,"lang":null})");
    // The chosen account's token is used for requests from now on, but the record still holds the
    // guest's, so a restart would resume the guest.
    EXPECT_EQ(nubrix->serviceRequest().authToken(), "social");
    EXPECT_EQ(storedToken(), "guest");

    auth->logout();
    auth->login(make<SimpleAuthProvider>("a@b.c", "secret"), {});
    app.settle();
    // After the logout the login goes out without the former token, and this time the new one is
    // stored.
    EXPECT_TRUE(sent("accessToken").is_null());
    EXPECT_EQ(storedToken(), "social");
}

} // namespace
} // namespace velkaro
