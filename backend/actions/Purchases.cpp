/*
 * Sells goods in two ways: a pack paid from the savegame's own coins, and a store product proved
 * by a signed receipt. Both look up the catalogue entry that the call names and refuse by
 * throwing. The receipt route goes from product to signed order id, which the receipts table then
 * admits once.
 */
#include "backend/Database.h"
#include "backend/Rewards.h"
#include "backend/Secrets.h"
#include "backend/actions/Actions.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace velkaro::backend::actions {

namespace {

constexpr std::size_t MAX_RECEIPT_BYTES = 16384;

// The reference points into the call's catalogue. A desktop caller is served from the "android"
// products.
const Product& productParam(const Call& call) {
    const std::string platform = call.params.text("platform", code::NO_PLATFORM);
    const auto* products = lookUp(call.catalog.products, platform == "desktop" ? "android" : platform);
    if (!products)
        throw Refusal(code::INVALID_RECEIPT_PLATFORM, "Receipt of another platform");
    const Product* product = lookUp(*products, call.params.text("inAppId", code::NO_INAPP_ID));
    if (!product)
        throw Refusal(code::INVALID_INAPP_ID, "Unknown product");
    return *product;
}

/// The order id of a receipt that the store signed for this product.
std::string verifiedOrder(const Call& call, const Product& product) {
    // Text that does not parse becomes a null value, so a malformed receipt ends in the same
    // refusal as a wrongly signed one.
    const Json wrapper =
        parseBounded(call.params.text("receipt", code::NO_RECEIPT, MAX_RECEIPT_BYTES)).value_or(Json());
    const Json& receipt = json::member(wrapper, "receipt");
    const std::string signedData = json::text(receipt, "signedData").value_or("");
    const Json order = parseBounded(signedData).value_or(Json());
    // The signature covers the text as sent, so it is checked on `signedData` itself. The sku
    // comparison stops a receipt for one product from paying for another.
    if (!isSigned(signedData, json::text(receipt, "signature").value_or(""), call.world.signingKey) ||
        json::text(order, "productId") != product.sku)
        throw Refusal(code::INVALID_RECEIPT, "Invalid receipt");
    return Params(order).text("orderId", code::INVALID_RECEIPT);
}

} // namespace

Reply purchase(Call& call) {
    Savegame& savegame = call.savegame();
    const Pack* pack = lookUp(call.catalog.packs, call.params.text("keyItem", code::NO_KEY_ITEM));
    if (!pack)
        throw Refusal(code::NO_ITEM, "Unknown pack");
    // Prizes of 2 and 3 known packets need room for 5; a negative amount counts as 0.
    std::size_t numPackets = 0;
    for (const Prize& prize : pack->contents)
        if (prize.kind == Prize::Kind::Packet && call.catalog.packets.contains(prize.key))
            numPackets += static_cast<std::size_t>(std::max(prize.amount, 0));
    // Stands before the charge, so that a refusal here leaves the coins untouched.
    savegame.checkRoomForPackets(numPackets);
    savegame.charge(pack->price);
    handOver(call, savegame, pack->contents);
    return true;
}

// A repeated receipt succeeds without a credit: a client that lost the first reply must be able to finish the purchase.
Reply purchaseInApp(Call& call) {
    Savegame& savegame = call.savegame();
    const Product& product = productParam(call);
    const std::string order = verifiedOrder(call, product);
    // An order id already stored inserts no row, and without a new row there is no credit.
    if (call.world.database.execute("INSERT OR IGNORE INTO receipts VALUES (?, ?)", order, call.user()) > 0)
        savegame.credit(product.offer.coin, product.offer.amount);
    return true;
}

} // namespace velkaro::backend::actions
