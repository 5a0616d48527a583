#include "support/Pupil.h"
#include "tour/Tour.h"

#include <set>

namespace velkaro {

namespace {

TEST_P(Tour, Tutorials) {
    std::set<std::string> seen;
    Pupil(game).learnEverything([&](const std::string& step) {
        if (seen.insert(step).second)
            picture(step, 0);
        return false;
    });
}

} // namespace

} // namespace velkaro
