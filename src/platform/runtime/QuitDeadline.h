#pragma once

namespace velkaro {

/// A SIGTERM or a SIGINT ends the game within a second, whatever its frame is doing. The video library turns the
/// signal into a request to quit, which the loop meets between frames and ends the game as it always does; a frame, or
/// an end, that goes on for longer (a start that reads and writes a savegame of a huge reserve several times, say) is
/// cut short by ending the process. That loses nothing: every change is saved in the step that makes it, and a record
/// or the embedded backend's database is written whole or not at all. So the process ends with the status of an
/// ordinary end, and not as one killed by the signal.
class QuitDeadline {
public:
    /// How long after the signal the process ends, however far the loop has got.
    static constexpr double SECONDS = 0.5;
    /// The status it ends with then.
    static constexpr int STATUS = 0;

    /// Watches for the signals from now on. Call it once the video library has set its own handlers, which the
    /// watcher hands each signal on to.
    static void install();
};

} // namespace velkaro
