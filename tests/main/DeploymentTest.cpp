#include "main/Deployment.h"

#include "platform/core/Disk.h"
#include "support/BackendClient.h"
#include "support/TestRuntime.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/mount.h>

namespace velkaro {
namespace {

constexpr const char* EMBEDDED = "VELKARO_EMBEDDED_BACKEND";
constexpr const char* SET_ASIDE = "VELKARO_SET_ASIDE_DATABASE";
constexpr const char* NO_ROOM = "VELKARO_EMBEDDED_NO_ROOM";

/// A small disk of its own, which can be filled without touching anyone else's.
class SmallDisk {
public:
    SmallDisk() : _path(_folder.path() / "disk") {
        std::filesystem::create_directory(_path);
        _isMounted = ::mount("tmpfs", _path.c_str(), "tmpfs", 0, "size=4m") == 0;
    }
    ~SmallDisk() {
        if (_isMounted)
            ::umount(_path.c_str());
    }

    bool isMounted() const { return _isMounted; }
    const std::filesystem::path& path() const { return _path; }

    void fill() {
        std::ofstream filler(_path / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size()) && filler.flush())
            ;
    }
    void free() { std::filesystem::remove(_path / "filler"); }

private:
    TemporaryFolder _folder;
    std::filesystem::path _path;
    bool _isMounted = false;
};

TEST(Deployment, TheEmbeddedBackendSetsADamagedDatabaseAsideAndTheGameIsToldWhere) {
    const TemporaryFolder root;
    const auto database = root.path() / "embedded/backend/backend.sqlite";
    {
        const Deployment first(Settings(), root.path(), 1);
        EXPECT_EQ(first.settings().find(EMBEDDED), "1");
        EXPECT_EQ(first.settings().find(SET_ASIDE), std::nullopt);
    }
    std::string bytes = disk::read(database).value();
    bytes.replace(0, 16, "not a database!!");
    ASSERT_TRUE(disk::write(database, bytes));

    const Deployment second(Settings(), root.path(), 1);
    EXPECT_EQ(second.settings().find(SET_ASIDE), database.string() + ".damaged");
    EXPECT_EQ(disk::read(database.string() + ".damaged"), bytes);
}

TEST(Deployment, ADamagedDatabaseOnAFullDiskLetsTheGameSaySoAndIsToldOfAtTheNextStart) {
    SmallDisk disk;
    if (!disk.isMounted())
        GTEST_SKIP() << "a small disk of its own cannot be mounted here";
    const auto database = disk.path() / "embedded/backend/backend.sqlite";
    { const Deployment first(Settings(), disk.path(), 1); }
    std::string bytes = disk::read(database).value();
    bytes.replace(0, 16, "not a database!!");
    ASSERT_TRUE(disk::write(database, bytes));

    disk.fill();
    {
        const Deployment full(Settings(), disk.path(), 1);
        EXPECT_EQ(full.settings().find(NO_ROOM), "1");
        EXPECT_EQ(full.settings().find(SET_ASIDE), database.string() + ".damaged");
        EXPECT_EQ(full.settings().find(EMBEDDED), "1");
    }
    EXPECT_EQ(disk::read(database.string() + ".damaged"), bytes);

    disk.free();
    {
        const Deployment freed(Settings(), disk.path(), 1);
        EXPECT_EQ(freed.settings().find(NO_ROOM), std::nullopt);
        EXPECT_EQ(freed.settings().find(SET_ASIDE), database.string() + ".damaged");
        BackendClient(freed.settings().find("VELKARO_SERVER").value(),
                      freed.settings().find("VELKARO_SIGNING_KEY").value())
            .signUp();
    }
    // Once the player has begun anew, the records set aside are no news.
    const Deployment later(Settings(), disk.path(), 1);
    EXPECT_EQ(later.settings().find(SET_ASIDE), std::nullopt);
}

TEST(Deployment, AServerOfItsOwnIsNeitherEmbeddedNorSetAsideWhateverTheEnvironmentSays) {
    const TemporaryFolder root;
    Settings settings;
    settings.set("VELKARO_SERVER", "http://192.0.2.1:6978");
    settings.set("VELKARO_SIGNING_KEY", "key");
    settings.set(EMBEDDED, "1");
    settings.set(SET_ASIDE, "/tmp/elsewhere");
    const Deployment deployment(settings, root.path(), 1);
    EXPECT_EQ(deployment.settings().find(EMBEDDED), std::nullopt);
    EXPECT_EQ(deployment.settings().find(SET_ASIDE), std::nullopt);
}

} // namespace
} // namespace velkaro
