/*
 * Gathers controls that have work to do and validates them in rounds before the stage draws. `add`
 * takes a control once while it waits, and `schedule` books one run for a stage. Validating may
 * add more controls, so `run` repeats its rounds up to a limit and books another run for the rest.
 */
#include "platform/ui/ValidationQueue.h"

#include "platform/core/ApplicationState.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Control.h"

namespace velkaro {

namespace {

/// Controls make and mark other controls. What is left after this many rounds waits a frame.
constexpr int MAX_ROUNDS = 16;

} // namespace

void ValidationQueue::add(Control& control) {
    Stage* stage = control.stage();
    if (!stage || std::exchange(control._queued, true))
        return;
    auto& queue = applicationState<ValidationQueue>();
    queue._waiting.emplace_back(&control);
    queue.schedule(*stage);
}

void ValidationQueue::schedule(Stage& stage) {
    if (std::exchange(_scheduledOn, &stage).get() != &stage)
        stage.callBeforeDrawing([] { applicationState<ValidationQueue>().run(); });
}

void ValidationQueue::run() {
    for (int round = 0; round < MAX_ROUNDS && !_waiting.empty(); ++round)
        runRound();
    if (const Ref<Stage> stage = std::exchange(_scheduledOn, nullptr).lock(); stage && !_waiting.empty())
        schedule(*stage);
}

void ValidationQueue::runRound() {
    const auto isLive = [](const Weak<Control>& control) {
        return control && !control->isDisposed() && control->stage();
    };
    // Taken out whole, so that what is added during the round waits for the next one.
    const std::vector<Weak<Control>> controls = std::exchange(_waiting, {});
    for (const Weak<Control>& control : controls) {
        // Cleared before validating, so that a control can queue itself again meanwhile.
        if (control)
            control->_queued = false;
        if (isLive(control))
            runtime().runProtected([&] { control->validate(); });
    }
    // Sent once for each control, after the whole round is validated.
    for (const Weak<Control>& control : controls)
        if (isLive(control) && !std::exchange(control->_created, true))
            runtime().runProtected([&] { control->dispatchEventWith(Control::CREATION_COMPLETE); });
}

} // namespace velkaro
