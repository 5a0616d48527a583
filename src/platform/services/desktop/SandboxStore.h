#pragma once

#include "platform/services/StoreService.h"

namespace velkaro {

/// A store in which nothing costs money. It sells whatever is listed, and remembers across runs what it has charged.
class SandboxStore : public StoreService {
public:
    /// What becomes of a purchase. A stalled one is charged, but announced only at the next set-up.
    enum class Outcome { Charge, Cancel, Fail, Stall };

    Outcome outcome = Outcome::Charge;
    /// While it is false, set-ups, price requests and consumptions fail.
    bool isReachable = true;

    void setUp(Billing billing, const std::string& publicKey, Callback<> onSuccess, Callback<> onError) override;
    void loadProducts(std::vector<StoreProduct> listed, Callback<const std::vector<StoreProduct>&> onSuccess,
                      Callback<> onError) override;
    void purchase(const std::string& productId, int quantity) override;
    void consume(const std::string& productId, Callback<Consumption> onAnswer) override;
    void finish(const StorePurchase& purchase) override;

    bool owns(const std::string& productId) const;
};

} // namespace velkaro
