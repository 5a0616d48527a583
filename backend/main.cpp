#include "backend/Server.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>
#include <malloc.h>
#include <sys/resource.h>

namespace {

using namespace velkaro;

constexpr const char* SIGNING_KEY_SETTING = "VELKARO_SIGNING_KEY";

/// "HOST:PORT", "[IPV6]:PORT", or a port alone for loopback.
void setAddress(backend::ServerOptions& options, const std::string& address) {
    const std::size_t colon = address.rfind(':');
    const std::string_view digits = std::string_view(address).substr(colon + 1);
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), port);
    if (error != std::errc() || end != digits.end())
        throw StartError("--listen takes HOST:PORT, not " + address);
    options.port = port;
    if (colon != std::string::npos && colon > 0)
        options.host = address.starts_with('[') ? address.substr(1, colon - 2) : address.substr(0, colon);
}

/// A password's digest takes 16 MiB. Left alone, the allocator learns to serve blocks that large from the heap of each
/// connection's thread that ever hashed one, and those heaps never give them back.
void returnLargeBlocksToTheSystem() {
    constexpr int LARGE_BLOCK = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
}

/// The soft limit of open files is often far below what a full server needs, and below the hard one.
void allowOpenFilesFor(std::size_t numConnections) {
    constexpr rlim_t OTHER_FILES = 256;
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return;
    const rlim_t wanted = std::min(limit.rlim_max, static_cast<rlim_t>(numConnections) + OTHER_FILES);
    if (wanted > limit.rlim_cur) {
        limit.rlim_cur = wanted;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

void serveUntilStopped(const backend::ServerOptions& options) {
    // Blocked before the server starts, so that its threads inherit the mask and only this one takes the signal.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const backend::Server server(options);
    log::info("Listening on {}", server.baseUrl());
    int received = 0;
    sigwait(&stopSignals, &received);
    log::info("Stopping");
}

int run(int argc, char** argv) {
    backend::ServerOptions options{.contentFolder = installedContentFolder() / "host", .logCalls = true};
    std::string address = "127.0.0.1:6978";

    CLI::App command("Velkaro's backend and file host. The setting VELKARO_SIGNING_KEY must hold the players' key.");
    command.set_version_flag("--version", VELKARO_VERSION);
    command.add_option("--listen", address, "HOST:PORT to listen on")->capture_default_str();
    command.add_option("--data-dir", options.dataFolder, "Folder of the database")->required();
    command.add_option("--content-dir", options.contentFolder, "The baked host folder")->capture_default_str();
    auto requestSeconds = std::chrono::duration_cast<std::chrono::seconds>(options.requestTime).count();
    command.add_option("--request-seconds", requestSeconds, "Time in which a request must arrive whole")
        ->check(CLI::Range(1, 3600))
        ->capture_default_str();
    command.add_option("--max-connections", options.maxConnections, "Connections served at once")
        ->check(CLI::Range(1, 100'000))
        ->capture_default_str();
    CLI::Option* certificate =
        command.add_option("--certificate", options.certificateFile, "PEM certificate, for HTTPS");
    CLI::Option* privateKey = command.add_option("--private-key", options.privateKeyFile, "Its PEM private key");
    certificate->needs(privateKey);
    privateKey->needs(certificate);
    CLI11_PARSE(command, argc, argv);

    setAddress(options, address);
    options.requestTime = std::chrono::seconds(requestSeconds);
    allowOpenFilesFor(options.maxConnections);
    options.signingKey = Settings::load().find(SIGNING_KEY_SETTING).value_or("");
    if (options.signingKey.empty())
        throw StartError(std::string("the setting ") + SIGNING_KEY_SETTING + " must hold the signing key");
    serveUntilStopped(options);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    returnLargeBlocksToTheSystem();
    try {
        return run(argc, argv);
    } catch (const std::exception& failure) {
        log::error("velkaro-backend cannot start: {}", failure.what());
        return EXIT_FAILURE;
    }
}
