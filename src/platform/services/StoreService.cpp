/*
 * Turns a purchase into JSON and back, so that it can be stored.
 */
#include "platform/services/StoreService.h"

#include <nlohmann/json.hpp>

namespace velkaro {

StorePurchase StorePurchase::fromJson(const Json& stored) {
    // A missing key becomes an empty text, so a purchase stored without a signature still loads.
    const auto text = [&](std::string_view key) { return json::text(stored, key).value_or(""); };
    return {text("productId"), text("transactionReceipt"), text("signedData"), text("signature")};
}

Json StorePurchase::toJson() const {
    return {{"type", "Purchase"},
            {"productId", productId},
            {"transactionReceipt", transactionReceipt},
            {"signedData", signedData},
            {"signature", signature}};
}

} // namespace velkaro
