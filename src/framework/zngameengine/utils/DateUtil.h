#pragma once

#include "platform/core/Date.h"

#include <cmath>

namespace velkaro {

struct DateUtil {
    /// The moment of a backend date such as "2016-05-20T10:11:12.345Z", without the fraction of its second.
    /// Not-a-number for a text that is no date.
    static double isoToDate(std::string_view text) {
        return std::floor(date::parseIso(text) / date::SECOND) * date::SECOND;
    }
};

} // namespace velkaro
