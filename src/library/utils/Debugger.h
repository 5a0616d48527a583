#pragma once

#include "platform/core/Ref.h"

#include <string>
#include <string_view>

namespace velkaro {

class Object;

/// Where the debug log is shown, above the game.
class DebugStage {
public:
    /// Puts the panel on top if it is not there, and shows `log` in it. A press on it calls `Debugger::onPanelPressed`.
    virtual void showPanel(const std::string& log, int width) = 0;
    virtual void hidePanel() = 0;
    virtual bool hasPanel() const = 0;

protected:
    ~DebugStage() = default;
};

/// The debug log: a text that grows until it is cleared, with a header wherever the caller changes.
struct Debugger {
    struct Switches {
        /// Off, `debug` does nothing at all.
        bool debugMode = true;
        /// Off, no message is recorded.
        bool debugAll = true;
        bool showTraces = true;
        bool autoShow = true;
        /// A press on the panel also clears the log.
        bool autoClear = true;
        /// In pixels.
        int logWidth = 600;
        /// Without one the panel never shows.
        Ref<DebugStage> stage;
    };

    Debugger() = delete;

    static Switches& switches();
    static const std::string& logText();

    static void debug(const Object* caller = nullptr, std::string_view text = "");
    static void showLog(const Ref<DebugStage>& stage = nullptr);
    static void hideLog();
    static void clearLog();
    static void onPanelPressed();
};

} // namespace velkaro
