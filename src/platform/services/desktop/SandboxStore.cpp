#include "platform/services/desktop/SandboxStore.h"

#include "platform/core/Numbers.h"
#include "platform/services/desktop/Signing.h"
#include "platform/storage/Records.h"

#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

/// By product id: the purchase of each product that is owned, with a mark once it is finished.
constexpr const char* RECORD = "desktop_store";
constexpr const char* FINISHED = "finished";
constexpr const char* GENERAL_ERROR = "6";
constexpr int ORDER_ID_BYTES = 12;

Json ownedProducts() {
    return runtime().records().read(RECORD);
}

StorePurchase newOrder(const std::string& productId) {
    const std::string order =
        json::write({{"orderId", crypto::toHex(crypto::randomBytes(ORDER_ID_BYTES))}, {"productId", productId}});
    const std::string signature = signForBackend(order);
    return {productId, json::write({{"receipt", {{"signedData", order}, {"signature", signature}}}}), order, signature};
}

std::string priceText(const StoreProduct& product) {
    return toFixed(product.price, 2) + " " + (product.currencyCode == "EUR" ? "€" : product.currencyCode);
}

} // namespace

Ref<StoreService> StoreService::makeDefault() {
    return make<SandboxStore>();
}

void SandboxStore::setUp(Billing, const std::string&, Callback<> onSuccess, Callback<> onError) {
    if (!isReachable)
        return runtime().post(onError);
    for (const Json& owned : ownedProducts())
        if (!json::has(owned, FINISHED))
            notifyLater(CHARGED, StoreNotice{{StorePurchase::fromJson(owned)}});
    runtime().post(onSuccess);
}

void SandboxStore::loadProducts(std::vector<StoreProduct> listed, Callback<const std::vector<StoreProduct>&> onSuccess,
                                Callback<> onError) {
    if (!isReachable)
        return runtime().post(onError);
    for (StoreProduct& product : listed)
        product.priceText = priceText(product);
    runtime().post([onSuccess, products = std::move(listed)] { onSuccess(products); });
}

void SandboxStore::purchase(const std::string& productId, int) {
    if (owns(productId))
        return notifyLater(FAILED, StoreNotice{{}, StoreNotice::ALREADY_OWNED});
    if (outcome == Outcome::Cancel)
        return notifyLater(CANCELLED, StoreNotice{{StorePurchase{productId}}});

    const StorePurchase order = newOrder(productId);
    if (outcome == Outcome::Fail || !runtime().records().writeMember(RECORD, productId, order.toJson()))
        return notifyLater(FAILED, StoreNotice{{StorePurchase{productId}}, GENERAL_ERROR});
    if (outcome == Outcome::Charge)
        notifyLater(CHARGED, StoreNotice{{order}});
}

void SandboxStore::consume(const std::string& productId, Callback<Consumption> onAnswer) {
    Consumption answer = Consumption::Failed;
    if (Json owned = ownedProducts(); isReachable) {
        if (owned.erase(productId) == 0)
            answer = Consumption::NotOwned;
        else if (runtime().records().write(RECORD, owned))
            answer = Consumption::Consumed;
    }
    runtime().post([onAnswer, answer] { onAnswer(answer); });
}

void SandboxStore::finish(const StorePurchase& purchase) {
    Json owned = json::member(ownedProducts(), purchase.productId);
    if (json::text(owned, "signedData") != purchase.signedData)
        return;
    owned[FINISHED] = true;
    runtime().records().writeMember(RECORD, purchase.productId, owned);
}

bool SandboxStore::owns(const std::string& productId) const {
    return json::has(ownedProducts(), productId);
}

} // namespace velkaro
