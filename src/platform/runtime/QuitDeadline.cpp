#include "platform/runtime/QuitDeadline.h"

#include "platform/core/Log.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>
#include <unistd.h>

namespace velkaro {

namespace {

constexpr std::array SIGNALS = {SIGTERM, SIGINT};

/// Where the handler tells the watcher that a signal came; a pipe, since a handler may do little more than write.
int pipeEnds[2] = {-1, -1};
struct sigaction previous[NSIG];

void handOn(int signal) {
    const int saved = errno;
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const auto written = write(pipeEnds[1], &byte, 1);
    const struct sigaction& theirs = previous[signal];
    if ((theirs.sa_flags & SA_SIGINFO) == 0 && theirs.sa_handler != SIG_DFL && theirs.sa_handler != SIG_IGN)
        theirs.sa_handler(signal);
    errno = saved;
}

void watch() {
    char byte = 0;
    while (read(pipeEnds[0], &byte, 1) < 0 && errno == EINTR) {
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(QuitDeadline::SECONDS));
    log::warning("The game had not ended {} s after it was told to, and ends at once", QuitDeadline::SECONDS);
    // It ended as it was asked to, with nothing lost, so it says so as an ordinary end does.
    _exit(QuitDeadline::STATUS);
}

} // namespace

void QuitDeadline::install() {
    if (pipeEnds[0] >= 0 || pipe(pipeEnds) != 0)
        return;
    for (const int signal : SIGNALS) {
        struct sigaction ours = {};
        ours.sa_handler = handOn;
        sigemptyset(&ours.sa_mask);
        ours.sa_flags = SA_RESTART;
        sigaction(signal, &ours, &previous[signal]);
    }
    std::thread(watch).detach();
}

} // namespace velkaro
