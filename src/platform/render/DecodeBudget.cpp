#include "platform/render/DecodeBudget.h"

#include "platform/core/ApplicationState.h"
#include "platform/runtime/Runtime.h"

#include <deque>

namespace velkaro {

namespace {

struct Ledger {
    struct Waiting {
        std::size_t bytes;
        Callback<DecodeBudget::Share> start;
    };

    /// Starts the waiting decodes that fit, in the order asked.
    void admit() {
        while (!waiting.empty() && (held == 0 || held + waiting.front().bytes <= DecodeBudget::BYTES)) {
            Waiting next = std::move(waiting.front());
            waiting.pop_front();
            next.start(share(next.bytes));
        }
    }

    DecodeBudget::Share share(std::size_t bytes);

    std::size_t held = 0;
    std::deque<Waiting> waiting;
    bool isAdmitting = false;
};

/// A share can outlive the run that gave it, in a completion dropped at teardown.
std::shared_ptr<Ledger>& ledger() {
    struct State {
        std::shared_ptr<Ledger> ledger = std::make_shared<Ledger>();
    };
    return applicationState<State>().ledger;
}

DecodeBudget::Share Ledger::share(std::size_t bytes) {
    held += bytes;
    return {nullptr, [owner = std::weak_ptr<Ledger>(ledger()), bytes](const void*) {
                const std::shared_ptr<Ledger> ledger = owner.lock();
                if (!ledger)
                    return;
                ledger->held -= bytes;
                // Not from within the completion that let the share go.
                if (!ledger->waiting.empty() && Runtime::exists() && !std::exchange(ledger->isAdmitting, true))
                    runtime().post([owner] {
                        if (const std::shared_ptr<Ledger> ledger = owner.lock()) {
                            ledger->isAdmitting = false;
                            ledger->admit();
                        }
                    });
            }};
}

} // namespace

void DecodeBudget::take(std::size_t bytes, Callback<Share> start) {
    Ledger& books = *ledger();
    books.waiting.push_back({bytes, std::move(start)});
    if (!books.isAdmitting)
        books.admit();
}

std::size_t DecodeBudget::heldBytes() {
    return ledger()->held;
}

} // namespace velkaro
