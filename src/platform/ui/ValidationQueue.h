#pragma once

#include "platform/core/Object.h"

#include <vector>

namespace velkaro {

class Control;
class Stage;

/// The controls on the stage that have work to do before the next drawing.
class ValidationQueue {
public:
    /// Does nothing off the stage.
    static void add(Control& control);

private:
    void schedule(Stage& stage);
    void run();
    void runRound();

    std::vector<Weak<Control>> _waiting;
    Weak<Stage> _scheduledOn;
};

} // namespace velkaro
