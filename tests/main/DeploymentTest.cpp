#include "main/Deployment.h"

#include "platform/core/Disk.h"
#include "support/BackendClient.h"
#include "support/TestRuntime.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fmt/core.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velkaro {
namespace {

constexpr const char* EMBEDDED = "VELKARO_EMBEDDED_BACKEND";
constexpr const char* SET_ASIDE = "VELKARO_SET_ASIDE_DATABASE";
constexpr const char* NO_ROOM = "VELKARO_EMBEDDED_NO_ROOM";

/// A small disk of its own, which can be filled without touching anyone else's. It is mounted in a child process with
/// a user and a mount namespace of its own, so that no developer needs rights over the machine's mounts, and the
/// mount goes with the child.
class SmallDisk {
public:
    explicit SmallDisk(std::filesystem::path path) : _path(std::move(path)) {}

    const std::filesystem::path& path() const { return _path; }

    void fill() {
        std::ofstream filler(_path / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size()) && filler.flush())
            ;
    }
    void free() { std::filesystem::remove(_path / "filler"); }

    /// Runs `body` on a new disk in a child process, and fails the test with whatever failed there. A machine that
    /// refuses the namespaces fails it too: the case would otherwise pass without having run.
    static void run(const std::function<void(SmallDisk&)>& body) {
        const TemporaryFolder folder;
        SmallDisk disk(folder.path() / "disk");
        std::filesystem::create_directory(disk.path());
        std::cout.flush();
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0) << std::strerror(errno);
        if (child == 0) {
            if (const std::string refusal = mountOn(disk.path()); !refusal.empty())
                ADD_FAILURE() << "a small disk of its own cannot be mounted here: " << refusal;
            else
                try {
                    body(disk);
                } catch (const std::exception& failure) {
                    // What escapes must not unwind into the rest of the run, which goes on in the parent.
                    ADD_FAILURE() << "uncaught: " << failure.what();
                }
            std::cout.flush();
            std::fflush(nullptr);
            ::_exit(testing::Test::HasFailure() ? 1 : 0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child) << std::strerror(errno);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "the case on a disk of its own failed, as told above (status " << status << ")";
    }

private:
    /// In this process, which must run one thread: what refused the mount, or nothing.
    static std::string mountOn(const std::filesystem::path& path) {
        const std::string user = fmt::format("{0} {0} 1", ::getuid());
        const std::string group = fmt::format("{0} {0} 1", ::getgid());
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return fmt::format("unshare: {}", std::strerror(errno));
        if (!tell("/proc/self/setgroups", "deny") || !tell("/proc/self/uid_map", user) ||
            !tell("/proc/self/gid_map", group))
            return "the namespace's users cannot be mapped";
        if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", path.c_str(), "tmpfs", 0, "size=4m") != 0)
            return fmt::format("mount: {}", std::strerror(errno));
        return {};
    }

    /// Writes a file of the kernel's, which takes what it is told in one write.
    static bool tell(const char* file, const std::string& text) {
        const int descriptor = ::open(file, O_WRONLY | O_CLOEXEC);
        if (descriptor < 0)
            return false;
        const bool isTold = ::write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::close(descriptor);
        return isTold;
    }

    std::filesystem::path _path;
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
    SmallDisk::run([](SmallDisk& disk) {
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
    });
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
