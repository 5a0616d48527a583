#pragma once

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

namespace velkaro {

struct SortOptions {
    bool descending = false;
    bool caseInsensitive = false;
    /// Gives an empty result when two elements tie.
    bool unique = false;
};

struct VectorUtils {
    VectorUtils() = delete;

    template <class Range> static auto vectorToArray(const Range& vector) {
        return std::vector(std::begin(vector), std::end(vector));
    }

    /// A sorted copy; ties keep their order. `field` is a member, a getter or a function of the element. Its type
    /// decides between numeric and text order, and a tuple sorts by several fields.
    template <class T, class Field>
    static std::vector<T> sortOn(const std::vector<T>& vector, Field field, SortOptions options = {}) {
        std::vector<T> sorted;
        for (const int index : sortedIndices(vector, field, options))
            sorted.push_back(vector[index]);
        return sorted;
    }

    /// The same order, as positions in `vector`.
    template <class T, class Field>
    static std::vector<int> sortedIndices(const std::vector<T>& vector, Field field, SortOptions options = {}) {
        const auto keyAt = [&](int index) {
            auto key = std::invoke(field, vector[index]);
            if constexpr (std::is_same_v<decltype(key), std::string>)
                if (options.caseInsensitive)
                    key = text::lowerCased(key);
            return key;
        };
        std::vector<int> indices(vector.size());
        std::iota(indices.begin(), indices.end(), 0);
        std::ranges::stable_sort(indices, [&](int left, int right) {
            return options.descending ? keyAt(right) < keyAt(left) : keyAt(left) < keyAt(right);
        });
        if (options.unique && std::ranges::adjacent_find(indices, {}, keyAt) != indices.end())
            indices.clear();
        return indices;
    }
};

} // namespace velkaro
