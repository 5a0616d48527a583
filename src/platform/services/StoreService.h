#pragma once

#include "platform/core/Json.h"
#include "platform/services/DeviceService.h"

namespace velkaro {

struct StoreProduct {
    std::string id;
    double price = 0;
    std::string currencyCode;
    /// As the player reads it.
    std::string priceText = {};
};

/// The store's proof of a charge.
struct StorePurchase {
    static StorePurchase fromJson(const Json& stored);
    Json toJson() const;

    std::string productId;
    /// On iOS.
    std::string transactionReceipt = {};
    /// On Android.
    std::string signedData = {};
    std::string signature = {};
};

struct StoreNotice {
    /// The error code for a product that was bought and has not been consumed.
    static constexpr const char* ALREADY_OWNED = "7";

    std::vector<StorePurchase> purchases;
    std::string errorCode = {};
};

/// The device's in-app billing. A charged product is owned until it is consumed, and its purchase is announced at each
/// set-up until it is finished.
class StoreService : public DeviceService {
public:
    enum class Billing { PlayStore, AppStore };
    enum class Consumption { Consumed, NotOwned, Failed };

    // The data of these is a `StoreNotice`.
    static constexpr const char* CHARGED = "purchaseCharged";
    static constexpr const char* CANCELLED = "purchaseCancelled";
    static constexpr const char* FAILED = "purchaseFailed";

    static Ref<StoreService> makeDefault();

    virtual void setUp(Billing billing, const std::string& publicKey, Callback<> onSuccess, Callback<> onError) = 0;
    /// `listed` are the products with their list prices. The answer has what the store charges for those it sells.
    virtual void loadProducts(std::vector<StoreProduct> listed, Callback<const std::vector<StoreProduct>&> onSuccess,
                              Callback<> onError) = 0;
    virtual void purchase(const std::string& productId, int quantity) = 0;
    virtual void consume(const std::string& productId, Callback<Consumption> onAnswer) = 0;
    virtual void finish(const StorePurchase& purchase) = 0;
};

} // namespace velkaro
