/*
 * Finds out whether a backend call failed during an action, and picks the words for it. The caller
 * takes a mark before the action, hands it to since afterwards and gives the result to textsOf.
 */
#include "game/screens/common/KTCallFailure.h"

#include "framework/server/ZNGENubrix.h"
#include "framework/zngameengine/globals/ZNGEModelContainerKeys.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "game/globals/KTConstants.h"
#include "game/gui/Pieces.h"

namespace velkaro {

namespace {

const ServiceRequest* transport() {
    // Without a registered backend, mark gives 0 and since gives nothing.
    const auto backend = findRegistered<ZNGENubrix>(ZNGEModelContainerKeys::NUBRIX);
    return backend ? &backend->serviceRequest() : nullptr;
}

KTCallFailure::Texts textsOfKeys(const char* title, const char* message) {
    return {textOf(title), textOf(message)};
}

} // namespace

int KTCallFailure::mark() {
    const ServiceRequest* calls = transport();
    return calls ? calls->failedCalls() : 0;
}

std::optional<CallFailure> KTCallFailure::since(int mark) {
    const ServiceRequest* calls = transport();
    // With a mark of 3 and a count of 5, two calls have failed meanwhile and the later one's
    // reason is returned, whichever flow made it.
    return calls && calls->failedCalls() > mark ? std::optional(calls->latestFailure()) : std::nullopt;
}

KTCallFailure::Texts KTCallFailure::textsOf(std::optional<CallFailure> failure) {
    if (!failure)
        return {};
    switch (*failure) {
    case CallFailure::Refused:
        return textsOfKeys("call_refused_title", "call_refused_message");
    case CallFailure::NoAnswer:
        return textsOfKeys("call_unanswered_title", "call_unanswered_message");
    case CallFailure::NoRoom:
        // The embedded backend keeps its database on this device's own disk.
        return textsOfKeys("call_no_room_title",
                           KTConstants::hasEmbeddedBackend() ? "call_no_room_here_message" : "call_no_room_message");
    case CallFailure::ServerFailed:
        break;
    }
    // The general words, for a server failure.
    return textsOfKeys("call_failed_title", "call_failed_message");
}

} // namespace velkaro
