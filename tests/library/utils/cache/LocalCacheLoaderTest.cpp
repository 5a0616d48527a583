/*
 * Runs the cache loader against a local HTTP server and checks what it returns, stores and asks
 * for again. A case sets the server's answers, starts a load through one of the fixture's helpers
 * and reads the results the callbacks left in the fixture. The request count tells a stored result
 * from a downloaded one, since both may have the same content. Restarting replaces the loader, so
 * whatever is still known afterwards came from storage. The timeout cases move time on without
 * settling, because settling would let the load run to its end.
 */
#include "library/utils/cache/LocalCacheLoader.h"

#include "library/utils/cache/CacheIndex.h"
#include "platform/core/Crypto.h"
#include "platform/core/Disk.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Records.h"
#include "support/TestHttpServer.h"
#include "support/TestRuntime.h"
#include "support/ZipArchive.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace velkaro {
namespace {

using Cache = LocalCacheLoader;
using Manner = TestHttpServer::Reply::Manner;

const std::string STORED = Cache::DEFAULT_STORAGE_DIRECTORY;

class LocalCacheLoaderTest : public testing::Test {
protected:
    void restart() {
        // The old loader is let go before the runtime restarts, and the new one is made only
        // afterwards, so it has to take its state from the stored index.
        cache = nullptr;
        app.restart();
        cache = make<Cache>();
    }

    /// The document as text, or "failed".
    std::string loadConfig(const std::string& version = "", const std::string& hash = "") {
        std::string outcome;
        cache->loadConfigFile(server.url("/a_____b"), "json", version, "heroes", hash,
                              [&](const Json& document, const std::optional<ErrorText>& error) {
                                  // Appended rather than assigned: a second callback would show as
                                  // "[1][1]", and one that never came as an empty text.
                                  outcome += error ? "failed" : document.dump();
                              });
        // The callback writes to a local variable by reference, so the load must be over before
        // this method returns.
        app.settle();
        return outcome;
    }

    void serveConfig(const std::string& body, int status = 200) { server.answer("/a_____b", {body, status}); }

    // Returns while the load is still running, so a case can move time on or start another load
    // first. The count of completions exposes a callback that comes twice or from a replaced load.
    void startConfigs(const Cache::Texts& urls) {
        cache->loadConfigFileBundle(urls, "json", {}, {}, {}, [this](const auto& results, const auto& failures) {
            ++completions;
            documents = results;
            errors = failures;
        });
    }

    void loadFiles(const std::vector<LCLURL>& urls) {
        const auto onComplete = [this](const Cache::Files& results, const Cache::Errors& failures) {
            files = results;
            errors = failures;
        };
        const auto onProgress = [this](const LCLProgress& report) {
            // Reports without a file name are kept only when the step changes, so however many
            // progress reports a download sends, they leave one "downloadingStep " with its
            // trailing space.
            if (steps.empty() || !report.processedFile.empty() || !steps.back().starts_with(report.step))
                steps.push_back(report.step + " " + report.processedFile);
        };
        cache->loadAssetsFileBundle(urls, {}, {}, {}, onComplete, onProgress, true);
        app.settle();
    }

    // Members are destroyed in reverse order, so the loader goes before the runtime, and the
    // server outlives both.
    TestHttpServer server;
    TestRuntime app;
    Ref<Cache> cache = make<Cache>();
    Cache::Documents documents;
    Cache::Files files;
    Cache::Errors errors;
    Cache::Texts steps;
    int completions = 0;
};

TEST_F(LocalCacheLoaderTest, ReusesADocumentUntilItsVersionOrHashSaysOtherwise) {
    serveConfig("[1]");
    EXPECT_EQ(loadConfig("1.9"), "[1]");
    restart();
    serveConfig("[2]");
    for (const char* version : {"1.9", "1.8", ""})
        EXPECT_EQ(loadConfig(version), "[1]");
    EXPECT_EQ(server.requests().size(), 1U);
    // Versions compare part by part as numbers: 10 is more than 9, though "1.10" sorts before
    // "1.9" as text.
    EXPECT_EQ(loadConfig("1.10"), "[2]");

    serveConfig("[3]");
    // The body received does not match the hash asked for, so the load fails and "[2]" stays
    // stored, as the next line shows.
    EXPECT_EQ(loadConfig("1.10", crypto::md5Hex("other")), "failed");
    EXPECT_EQ(loadConfig("1.10"), "[2]");
    EXPECT_EQ(loadConfig("1.10", crypto::md5Hex("[3]")), "[3]");

    serveConfig("[4]");
    cache->forceRemote = true;
    cache->saveToCache = false;
    EXPECT_EQ(loadConfig("1.0"), "[4]");
    cache->forceRemote = false;
    // The server now answers "[4]", so "[3]" can only be the stored document, which the forced
    // load left alone because saving was off.
    EXPECT_EQ(loadConfig("1.0", crypto::md5Hex("[3]")), "[3]");
    cache->clearCache();
    EXPECT_EQ(loadConfig("1.0"), "[4]");
}

TEST_F(LocalCacheLoaderTest, ADocumentChangedOnTheDeviceIsFetchedAgainWhenItsHashIsAsked) {
    serveConfig(R"({"cost":200})");
    const std::string hash = crypto::md5Hex(R"({"cost":200})");
    EXPECT_EQ(loadConfig("1", hash), R"({"cost":200})");
    Json index = runtime().records().read(CacheIndex::RECORD);
    // This is -2^40 as a floating-point number, yet the loader gives it back below as a whole
    // number, without ".0".
    index["configFiles"]["heroes"]["content"]["cost"] = -0x1p40;
    runtime().records().write(CacheIndex::RECORD, index);
    restart();

    EXPECT_EQ(loadConfig("1"), R"({"cost":-1099511627776})");
    EXPECT_EQ(server.requests().size(), 1U);
    // Fetched once more, and then kept.
    EXPECT_EQ(loadConfig("1", hash), R"({"cost":200})");
    EXPECT_EQ(loadConfig("1", hash), R"({"cost":200})");
    EXPECT_EQ(server.requests().size(), 2U);
}

TEST_F(LocalCacheLoaderTest, TheErrorActionDecidesVersionsThatCannotBeCompared) {
    // 1 means that the second version wins. A missing part is not read as zero, so "1.2.0" and
    // "1.2" cannot be compared and the default action decides.
    EXPECT_EQ(cache->compareVersions("1.2.0", "1.2"), 1);
    cache->compareErrorAction = Cache::COMPARE_ERROR_ACTION_PREFER_LOCAL;
    EXPECT_EQ(cache->compareVersions("1.2", "1.2.1"), -1);
    EXPECT_EQ(cache->compareVersions("1.x", "1.3"), -1);
    EXPECT_EQ(cache->compareVersions(std::nullopt, "1"), -1);
    // 3 against 2 settles this at the second part, before the differing lengths matter, so the
    // error action is not consulted.
    EXPECT_EQ(cache->compareVersions("1.2", "1.3.0"), 1);
    cache->compareErrorAction = Cache::COMPARE_ERROR_ACTION_THROW_ERROR;
    EXPECT_THROW(cache->compareVersions("1.2", "1.2.0"), std::runtime_error);
}

TEST_F(LocalCacheLoaderTest, ABadDownloadFailsAndLeavesTheStoredDocument) {
    serveConfig("[1]");
    loadConfig("1");
    const std::pair<TestHttpServer::Reply, const char*> cases[] = {
        {{"<html>", 404}, "notFound"},
        {{R"({"message":"down"})", 500}, "ioError"},
        {{"[1,2,3,4]", 200, Manner::CutShort}, "ioError"},
        {{"{", 200}, "SyntaxError"},
        {{"null", 200}, "complete"},
        {{"<Error><Code>AccessDenied</Code><Message>No</Message></Error>", 403}, "AccessDenied"},
    };
    Cache::Texts messages;
    cache->addEventListener(StatsLoaderErrorEvent::LOADER_ERROR_EVENT, nullptr, [&](Event& event) {
        messages.push_back(dynamic_cast<StatsLoaderErrorEvent&>(event).errorMessage());
    });
    // Version "2" is newer than the stored "1" and forces a download. Asking for "1" afterwards
    // shows that the failure replaced nothing. Even a well-formed null counts as a failure, with
    // the type "complete".
    for (const auto& [reply, type] : cases) {
        server.answer("/a_____b", reply);
        EXPECT_EQ(loadConfig("2"), "failed");
        EXPECT_EQ(cache->loadedError().value().type, type);
        EXPECT_EQ(loadConfig("1"), "[1]");
    }
    ASSERT_EQ(messages.size(), std::size(cases));
    EXPECT_NE(messages.back().find("HTTPStatus: 403, Guilty: server, message: No / "), std::string::npos);
}

TEST_F(LocalCacheLoaderTest, ADamagedIndexOnlyCostsADownload) {
    serveConfig("[1]");
    // In turn: text cut short, a number where the entries belong, and an entry without content.
    // The last claims version "9", above the "1" asked for, and still does not pass for a stored
    // document.
    for (const char* index : {"{\"configF", R"({"configFiles":7})", R"({"configFiles":{"heroes":{"version":"9"}}})"}) {
        ASSERT_TRUE(disk::write(runtime().records().pathOf(CacheIndex::RECORD), index));
        restart();
        EXPECT_EQ(loadConfig("1"), "[1]");
    }
}

TEST_F(LocalCacheLoaderTest, UnpacksAnArchiveAndFetchesItAgainOnlyWhenAFileIsGone) {
    const std::string large(3 << 20, 'x');
    server.answer("/pack.zip", {makeZip({{"a/", ""}, {"a/b.png", large}, {"c.xml", "text"}})});
    const LCLURL pack(server.url("/pack.zip"), "sub");
    const FileList unpacked{STORED + "sub/a/", STORED + "sub/a/b.png", STORED + "sub/c.xml"};
    loadFiles({pack});
    EXPECT_EQ(files[pack.sourceURL], unpacked);
    // Compared inside EXPECT_TRUE so that a mismatch does not print three mebibytes of text.
    EXPECT_TRUE(runtime().files().read(unpacked[1]) == large);
    EXPECT_EQ(steps,
              (Cache::Texts{"downloadingStep ", "uncompressingStep a/", "uncompressingStep a/b.png",
                            "uncompressingStep c.xml", "writingStep a/", "writingStep a/b.png", "writingStep c.xml"}));

    restart();
    loadFiles({pack});
    EXPECT_EQ(files[pack.sourceURL], unpacked);
    EXPECT_EQ(server.requests().size(), 1U);

    cache->removeStorageDirectory();
    app.settle();
    EXPECT_FALSE(cache->getAsset("sub/c.xml"));
    loadFiles({pack});
    // A name that is not stored is left out of the result and does not fail the whole bundle.
    EXPECT_EQ(cache->getAssetsBundle({"missing", "sub/c.xml"}), FileList{unpacked[2]});
}

TEST_F(LocalCacheLoaderTest, WritesNothingOutsideTheStorageDirectoryAndGoesOnAfterAFailure) {
    server.answer("/up.zip", {makeZip({{"early", "x"}, {"../escaped", "x"}})});
    server.answer("/absolute.zip", {makeZip({{"early", "x"}, {"/escaped", "x"}})});
    server.answer("/sound.zip", {makeZip({{"escaped", "x"}})});
    server.answer("/escaped", {"x"});
    server.answer("/junk.zip", {"not an archive"});
    // "file" is written first, so "file/below" cannot be, as its parent is no directory. The
    // archive stops there: "file" stays on the disk and "late" is never written.
    server.answer("/blocked.zip", {makeZip({{"file", "x"}, {"file/below", "x"}, {"late", "x"}})});
    ASSERT_TRUE(runtime().files().write("app-storage:/local.png", "picture"));
    loadFiles({server.url("/up.zip"),
               server.url("/absolute.zip"),
               {server.url("/sound.zip"), ".."},
               {server.url("/escaped"), "a/../.."},
               server.url("/junk.zip"),
               server.url("/blocked.zip"),
               {"app-storage:/local.png"}});

    // Seven sources, six failures: the local picture comes last and still succeeds.
    EXPECT_EQ(errors.size(), 6U);
    EXPECT_EQ(steps.back(), "readingStep ");
    // Neither "early" is here, although each precedes the bad name in its archive: one entry
    // leading outside keeps the whole archive from being written.
    EXPECT_EQ(runtime().files().list(STORED), (FileList{STORED + "file", STORED + "local.png"}));
    EXPECT_FALSE(runtime().files().exists("app-storage:/escaped"));
    // Only the source that succeeded is recorded, so the "file" left by the blocked archive is not
    // taken for a finished download.
    EXPECT_EQ(runtime().records().read(CacheIndex::RECORD).dump(),
              R"({"assetsFileReferences":{"app-storage:/local.png":{"content":"local.png"}}})");
}

TEST_F(LocalCacheLoaderTest, AnItemThatNeverOpensTimesOutWithTheFailedOnes) {
    server.answer("/good", {"[1]"});
    server.answer("/silent", {.manner = Manner::Stalled});
    startConfigs({server.url("/good"), server.url("/missing"), server.url("/silent")});
    ASSERT_TRUE(app.waitUntil([&] { return server.requests().size() == 3; }));
    app.advanceWithoutWaiting(19);
    // The missing document does not end the bundle early; the silent one holds it open. The limit
    // passes somewhere between 19 and 49 seconds, and both are then reported as "TIMEOUT".
    EXPECT_EQ(completions, 0);
    app.advanceWithoutWaiting(30);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(documents.contains(server.url("/good")));
    EXPECT_EQ(errors, (Cache::Errors{{server.url("/missing"), "TIMEOUT"}, {server.url("/silent"), "TIMEOUT"}}));
    EXPECT_EQ(cache->loadedError().value().errorID, 408);
}

TEST_F(LocalCacheLoaderTest, ASlowButLiveDownloadIsNotGivenUp) {
    server.answer("/slow", {"[42]", 200, Manner::Trickled});
    startConfigs({server.url("/slow")});
    ASSERT_TRUE(app.waitUntil([&] { return !server.requests().empty(); }));
    // Up to four rounds of 15 seconds make 60, longer than the silent item above was given. Data
    // arriving in between keeps the download alive.
    for (int byte = 0; byte < 4 && completions == 0; ++byte) {
        app.advanceWithoutWaiting(15);
        server.trickle();
    }
    app.settle();
    EXPECT_EQ(documents.at(server.url("/slow"))->dump(), "[42]");
}

TEST_F(LocalCacheLoaderTest, ANewLoadSilencesTheRunningOneButBadArgumentsDoNot) {
    server.answer("/first", {"[1]"});
    server.answer("/second", {"[2]"});
    startConfigs({server.url("/first")});
    startConfigs({server.url("/second")});
    EXPECT_THROW(startConfigs({}), std::invalid_argument);
    // Two URLs beside a list of one do not match. Both calls throw before they touch the running
    // load, which still completes below.
    EXPECT_THROW(cache->loadAssetsCompressedFileBundle({"a", "b"}, {"1"}, {}, {}, {}), std::invalid_argument);
    app.settle();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(documents.at(server.url("/second"))->dump(), "[2]");
}

} // namespace
} // namespace velkaro
