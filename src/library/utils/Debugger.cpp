/*
 * Collects debug messages in one application-wide text and shows it on a panel supplied by a
 * DebugStage. A message passes through debug, which records it and then either opens the panel or
 * refreshes one that is already up. The switches are read on each call, so they can be changed at
 * any time.
 */
#include "library/utils/Debugger.h"

#include "library/utils/ClassUtils.h"
#include "platform/core/ApplicationState.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/display/DisplayObject.h"

namespace velkaro {

namespace {

struct DebugLog {
    Debugger::Switches switches;
    std::string text;
    Weak<const Object> lastCaller;
};

DebugLog& debugLog() {
    return applicationState<DebugLog>();
}

void record(std::string_view line) {
    debugLog().text.append("\n").append(line);
    if (Debugger::switches().showTraces)
        log::debug("{}", line);
}

/// A display object's name tells apart the instances of one class.
std::string nameOf(const Object* caller) {
    const auto* shown = dynamic_cast<const DisplayObject*>(caller);
    return shown ? shown->name() : "";
}

// Updates only a panel that is already up, so that logging with autoShow off does not open it.
void refreshPanel() {
    if (const auto& stage = Debugger::switches().stage; stage && stage->hasPanel())
        Debugger::showLog();
}

} // namespace

Debugger::Switches& Debugger::switches() {
    return debugLog().switches;
}

const std::string& Debugger::logText() {
    return debugLog().text;
}

void Debugger::debug(const Object* caller, std::string_view text) {
    if (!switches().debugMode)
        return;
    if (switches().debugAll) {
        // Callers are compared by identity, so two objects of one class each get a header.
        // clearLog leaves lastCaller alone: the same caller going on after a clear gets no new
        // header.
        if (caller != debugLog().lastCaller.get())
            record(fmt::format("----------------{}-----{} --  DEBUGGING:---", ClassUtils::getClassString(caller),
                               nameOf(caller)));
        debugLog().lastCaller = caller;
        record(text);
    }
    if (switches().autoShow)
        showLog();
    else
        refreshPanel();
}

void Debugger::showLog(const Ref<DebugStage>& stage) {
    // The stage is kept, so later calls without one show the log there.
    if (stage)
        switches().stage = stage;
    if (switches().stage)
        switches().stage->showPanel(logText(), switches().logWidth);
}

void Debugger::hideLog() {
    if (switches().stage)
        switches().stage->hidePanel();
}

void Debugger::clearLog() {
    debugLog().text.clear();
    refreshPanel();
}

void Debugger::onPanelPressed() {
    // Hiding comes first: clearLog refreshes a panel that is still up, which would show it again.
    hideLog();
    if (switches().autoClear)
        clearLog();
}

} // namespace velkaro
