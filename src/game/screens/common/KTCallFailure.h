#pragma once

#include "library/nubrix/Response.h"

#include <optional>
#include <string>

namespace velkaro {

/// Why something that the player asked for failed, as far as a backend call tells, in the words in which they are told:
/// the rules answer every failed call with the same code.
class KTCallFailure {
public:
    struct Texts {
        std::string title;
        std::string message;
    };

    /// The number of calls that have failed so far, to compare with later.
    static int mark();
    /// Why the latest call failed after `mark`, or nothing when none did.
    static std::optional<CallFailure> since(int mark);
    /// What to say of it. Without a failed call both are empty, which leaves an error popup its defaults.
    static Texts textsOf(std::optional<CallFailure> failure);
};

} // namespace velkaro
