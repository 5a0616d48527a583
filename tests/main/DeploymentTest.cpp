#include "main/Deployment.h"

#include "platform/core/Disk.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

constexpr const char* EMBEDDED = "VELKARO_EMBEDDED_BACKEND";
constexpr const char* SET_ASIDE = "VELKARO_SET_ASIDE_DATABASE";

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
