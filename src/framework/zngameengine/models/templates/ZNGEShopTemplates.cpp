/*
 * Adds up the amounts of a pack's lines: 5 and 3 give 8.
 */
#include "framework/zngameengine/models/templates/ZNGEShopTemplates.h"

namespace velkaro {

int ZNGEPackTemplate::numTotalItems() const {
    // A double keeps the running sum from overflowing an int.
    double total = 0;
    for (const ZNGEItemPackTemplate& item : items)
        total += item.amount;
    return toInt(total);
}

} // namespace velkaro
