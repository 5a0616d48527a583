#pragma once

#include "backend/Server.h"
#include "support/BackendClient.h"
#include "support/TestRuntime.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <vector>

namespace velkaro {

/// The real backend on the shipped content, in a temporary folder, with a seed and a virtual clock.
///
/// A request is named by its call ("game/resolveGame") or by the path of its file ("/config_lang.json").
class TestBackend {
public:
    static constexpr const char* SIGNING_KEY = "TestSigningKey012345";
    /// Stands for every call, and for no file.
    static constexpr const char* ANY_CALL = "*";
    static constexpr int ALWAYS = -1;

    struct Fault {
        /// With `Applied` the call takes effect and only its reply is lost.
        backend::RequestStage stage = backend::RequestStage::Arrived;
        /// The error code of the reply. Without one it is an empty reply of `status`, which the client reads as "911".
        std::string code;
        /// 507 is how the backend says that its disk is full.
        int status = 503;
        /// So many matching requests pass first.
        int skip = 0;
        int times = 1;
    };

    /// What `options` leaves empty is filled in. To share the game's time, give a clock that reads the game's.
    explicit TestBackend(backend::ServerOptions options = {});
    ~TestBackend();

    const std::string& url() const { return _url; }
    int port() const { return _options.port; }
    const std::filesystem::path& dataFolder() const { return _options.dataFolder; }
    /// The server's time, unless the options gave a clock.
    VirtualClock& clock() { return _clock; }
    BackendClient client() const { return {_url, _options.signingKey}; }

    /// Connections are refused until `restart`, which brings the same data back at the same address.
    void stop();
    void restart();
    /// Restarts on a copy of the content in which this file of the host folder has been replaced, or changed.
    void publish(const std::string& file, const std::string& bytes);
    void editContent(const std::string& file, const std::function<void(Json&)>& edit);

    void fail(const std::string& request, const Fault& fault);
    /// The next such request fails before it is applied.
    void fail(const std::string& request);
    /// Such requests wait, not yet applied, until `release`.
    void hold(const std::string& request);
    void release();
    /// Withdraws the faults that are left.
    void heal();

    /// In order of arrival, the failed ones included.
    std::vector<std::string> requests() const;
    std::vector<std::string> calls() const;
    int count(const std::string& request) const;
    void forgetRequests();

    /// Straight from the database. Users are numbered from 1 as they sign up.
    Json savegame(int user = 1) const;
    /// Changes the stored document as no call could, and raises its revision.
    void editSavegame(const std::function<void(Json&)>& edit, int user = 1) const;

private:
    std::optional<backend::HttpReply> intercept(const std::string& request, backend::RequestStage stage);

    TemporaryFolder _folder;
    VirtualClock _clock;
    backend::ServerOptions _options;
    std::string _url;

    mutable std::mutex _mutex;
    std::condition_variable _released;
    std::vector<std::pair<std::string, Fault>> _faults;
    std::set<std::string> _held;
    std::vector<std::string> _requests;

    std::optional<backend::Server> _server;
};

} // namespace velkaro
