// What libFuzzer calls. VELKARO_FUZZ_TARGET names the target, and its seeds are written to VELKARO_FUZZ_CORPUS.
#include "fuzz/FuzzTarget.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

using namespace velkaro;

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr std::size_t COUNTERS = 1 << 18;
/// The share of changes that keep a JSON input well-formed. Changing bytes seldom gets past the parser.
constexpr double STRUCTURED_SHARE = 0.8;

[[gnu::section("__libfuzzer_extra_counters"), gnu::used]] std::uint8_t coverage[COUNTERS];

/// It lasts as long as the process, which libFuzzer ends abruptly.
FuzzTarget* target = nullptr;

void collectValues(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    if (value.is_structured())
        for (Json& part : value)
            collectValues(part, values);
}

/// Drops a member of some value, or replaces the value by an awkward one or by another from the same document.
void mutate(Json& document, Random random) {
    static const Json AWKWARD = Json::parse(R"([null, true, false, 0, -1, 1, 0.5, 1e-300, 1e300, -1e300, 2147483647,
        -2147483648, 4294967296, 100000, "", "-1", "1e99", "../x", [], {}, [null], [[]], {"": {}}])");
    const auto below = [&](std::size_t count) {
        return static_cast<std::size_t>(random.next() * static_cast<double>(count));
    };
    std::vector<Json*> values;
    collectValues(document, values);

    Json& chosen = *values[below(values.size())];
    const double kind = random.next();
    if (kind < 0.3 && chosen.is_structured() && !chosen.empty())
        chosen.erase(std::next(chosen.begin(), static_cast<std::ptrdiff_t>(below(chosen.size()))));
    else
        chosen = kind < 0.8 ? AWKWARD[below(AWKWARD.size())] : *values[below(values.size())];
}

} // namespace

// GCC reports coverage through this call alone, which libFuzzer has given up, so the linker brings it here.
extern "C" [[gnu::no_sanitize_address]] void __wrap___sanitizer_cov_trace_pc() {
    ++coverage[reinterpret_cast<std::uintptr_t>(__builtin_return_address(0)) / 4 % COUNTERS];
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("VELKARO_FUZZ_TARGET");
    target = FuzzTarget::named(name ? name : "").release();
    log::redirect([](log::Level, std::string_view) {});

    const auto seeds = target->seeds();
    if (const char* corpus = std::getenv("VELKARO_FUZZ_CORPUS"))
        for (std::size_t index = 0; index < seeds.size(); ++index)
            std::ofstream(std::filesystem::path(corpus) / ("seed" + std::to_string(index))) << seeds[index];
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    target->run({data, size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    Random random(seed);
    auto document =
        random.next() < STRUCTURED_SHARE ? json::parse({reinterpret_cast<char*>(data), size}) : std::nullopt;
    if (document) {
        mutate(*document, random);
        if (const std::string text = json::write(*document); text.size() <= maxSize)
            return text.copy(reinterpret_cast<char*>(data), text.size());
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
