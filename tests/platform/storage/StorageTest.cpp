/*
 * Runs the file layer against a temporary folder made anew for each test: path resolution,
 * records, zip archives and XML. The record tests write a record, then damage it, kill the writer
 * or have the write refused, and read it back through the same object. Two of them touch state of
 * the whole process, a forked writer and a lowered file size limit; the writer is reaped and the
 * limit restored before the results are judged.
 */
#include "platform/core/Disk.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Records.h"
#include "platform/storage/Xml.h"
#include "support/TestRuntime.h"
#include "support/ZipArchive.h"

#include <csignal>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velkaro {
namespace {

namespace fs = std::filesystem;

class Storage : public testing::Test {
protected:
    LogCapture log;
    TemporaryFolder folder;
    // Must stay below the folder: members are built in the order they are declared, and this one
    // asks the folder for its path.
    Records records{folder.path() / "records"};
};

TEST_F(Storage, NothingResolvesOutsideItsRootAndTheApplicationIsReadOnly) {
    FileSystem files(folder.path() / "app", folder.path() / "storage");
    ASSERT_TRUE(disk::write(folder.path() / "app/logo.png", "logo"));
    ASSERT_TRUE(files.write("app-storage://packs//a/../b.zip", "pack"));
    EXPECT_THAT(files.list("app-storage:/packs"), testing::ElementsAre("app-storage:/packs/b.zip"));
    EXPECT_EQ(files.read("app:/logo.png"), "logo");

    for (const char* url : {"app-storage:/../app/logo.png", "app-storage:/packs/../../app/logo.png", "/etc/passwd"})
        EXPECT_FALSE(files.read(url) || files.write(url, "") || files.remove(url)) << url;
    EXPECT_FALSE(files.write("app:/logo.png", "") || files.remove("app:/logo.png"));
}

TEST_F(Storage, ARecordIsPrivateAndADamagedOneIsSetAside) {
    // Used as a plain path this name would climb out of the records folder, so the test finds the
    // file through pathOf alone.
    const std::string name = "../Session Storage";
    records.write(name, {{"token", nullptr}});
    records.writeMember(name, "runs", 2);
    EXPECT_EQ(json::write(records.read(name)), R"({"token":null,"runs":2})");
    EXPECT_EQ(fs::status(records.pathOf(name)).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(records.pathOf(name).parent_path()).permissions(), fs::perms::owner_all);

    // Five bytes leave {"tok of the text above, which no longer parses. Reading then yields an
    // empty object and moves the bytes to a file ending in .damaged.
    fs::resize_file(records.pathOf(name), 5);
    EXPECT_EQ(records.read(name), Json::object());
    EXPECT_EQ(disk::read(records.pathOf(name).string() + ".damaged"), "{\"tok");
    EXPECT_TRUE(log.contains("damaged"));

    // A key named twice damages a record too, and what was set aside before stays.
    ASSERT_TRUE(disk::write(records.pathOf(name), R"({"runs":2,"runs":0})"));
    EXPECT_EQ(records.read(name), Json::object());
    EXPECT_EQ(disk::read(records.pathOf(name).string() + ".damaged"), "{\"tok");
    EXPECT_EQ(disk::read(records.pathOf(name).string() + ".damaged.2"), R"({"runs":2,"runs":0})");
}

TEST_F(Storage, ARecordSurvivesBeingKilledInAWrite) {
    // The two versions differ in letter and length, so a half-written file or a mix of both equals
    // neither.
    const Json versions[] = {{{"data", std::string(300000, 'a')}}, {{"data", std::string(200000, 'b')}}};
    records.write("save", versions[0]);
    for (int round = 1; round <= 12; ++round) {
        const pid_t writer = fork();
        if (writer == 0)
            for (int turn = 0;; ++turn) // until it is killed
                records.write("save", versions[turn % 2]);
        // The kill comes 7 ms into the first round and 84 ms into the twelfth, to strike at
        // different moments of a write.
        usleep(round * 7000);
        kill(writer, SIGKILL);
        // Waiting makes sure that the child is gone before the record is read, and leaves no
        // zombie behind.
        waitpid(writer, nullptr, 0);
        const Json found = records.read("save");
        ASSERT_TRUE(found == versions[0] || found == versions[1]);
    }
}

TEST_F(Storage, ARefusedWriteKeepsTheOldRecord) {
    records.write("save", {{"level", 1}});
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{64, usual.rlim_max};
    // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write fail with an error that the code can handle.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool written = records.write("save", {{"level", std::string(1000, '2')}});
    // Restored before any expectation, since the limit would hold for other files this process
    // writes too.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(records.read("save")["level"], 1);
    EXPECT_TRUE(log.contains("Cannot write"));
}

TEST_F(Storage, AnArchiveIsReadInOrderOrRefusedWhole) {
    const std::string archive = makeZip({{"z.txt", std::string(600, 'z')}, {"a/b.txt", std::string(600, 'b')}});
    const auto entries = zip::read(archive).value();
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[1].name, "a/b.txt");
    EXPECT_EQ(entries[1].bytes, std::string(600, 'b'));

    // The two entries unpack to 1200 bytes, more than the 1000 given here.
    EXPECT_FALSE(zip::read(archive, 1000));
    EXPECT_FALSE(zip::read(archive.substr(0, archive.size() - 30)));
    EXPECT_FALSE(zip::read(std::string(archive).replace(37, 2, "??")));
    // The harmless first entry shows that one bad name refuses the whole archive.
    for (const char* name : {"../x", "a/../../x", "/etc/x", "..\\x", "app:/x"})
        EXPECT_FALSE(zip::read(makeZip({{"fine", ""}, {name, ""}}))) << name;
}

TEST_F(Storage, XmlIsReadOrRefused) {
    const auto root = XmlElement::parse(R"(<atlas><region x="2.5" y="wide"/><Code>Denied</Code></atlas>)").value();
    EXPECT_EQ(root.child("region")->number("x"), 2.5);
    EXPECT_FALSE(root.child("region")->number("y"));
    EXPECT_EQ(root.child("Code")->text, "Denied");
    EXPECT_FALSE(XmlElement::parse("<atlas><region></atlas>"));
}

} // namespace
} // namespace velkaro
