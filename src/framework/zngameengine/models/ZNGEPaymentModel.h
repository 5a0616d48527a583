#pragma once

#include "framework/zngameengine/models/templates/ZNGEShopTemplates.h"
#include "platform/core/Callback.h"

#include <set>

namespace velkaro {

class Event;
struct StorePurchase;

/// Sells coins through the device's store. A charge is written into a journal on the device, validated by the backend,
/// consumed at the store and only then taken out, so whatever cuts it short leaves it to be replayed.
class ZNGEPaymentModel : public Object {
public:
    static constexpr const char* JOURNAL_RECORD = "PurchasesNotEnded";

    int numTriesServerError = 5;
    double delayNextRequestMs = 1500;

    explicit ZNGEPaymentModel(std::string storePublicKey) : _storePublicKey(std::move(storePublicKey)) {}

    bool isNotSupported() const;
    /// After a failure a later call tries again.
    void initialize(Callback<> onSuccess, Callback<> onError);
    /// Asks the store for the prices that the templates still lack.
    void setInAppsPrices(const TemplateList<ZNGEInAppTemplate>& inApps, Callback<> onSuccess, Callback<> onError);
    /// Replays the product's unfinished purchase, if there is one, instead of charging again. The callbacks wait until
    /// the application is active, and the next purchase or replay replaces them.
    void purchaseInApp(const Ref<ZNGEInAppTemplate>& inApp, Callback<> onSuccess, Callback<> onCancel,
                       Callback<> onFailure);
    /// Replays the journal, without telling the player.
    void resolveNotEndedPurchases();

protected:
    void construct() override;

private:
    struct Settlement;

    void onCharged(Event& event);
    void onCancelled(Event& event);
    void onFailed(Event& event);
    Ref<ZNGEInAppTemplate> currentInApp() const;

    void settle(const StorePurchase& purchase);
    void validate(const Settlement& settlement, int retries);
    void onValidationFailed(const Settlement& settlement, int retries, const ErrorText& code);
    void consume(const Settlement& settlement);
    void complete(const Settlement& settlement);
    void stall(const Settlement& settlement);
    void endSettled(const StorePurchase& purchase, std::string_view end);
    void endPurchase(const StorePurchase& purchase, std::string_view end);

    bool isJournaled(const std::string& productId) const { return json::has(*_purchasesNotEnded, productId); }
    void writeJournal() const;
    void callWhenActive(Callback<> callback);
    void onActivate();

    std::string _storePublicKey;
    bool _initialized = false;
    Callback<> _onSuccess;
    Callback<> _onCancel;
    Callback<> _onFailure;
    std::vector<Callback<>> _awaitingActivation;
    std::string _currentPurchaseSku;
    JsonBox _purchasesNotEnded;
    /// The products whose validation or consumption is under way.
    std::set<std::string> _settling;
};

ZNGEPaymentModel& paymentModel();

} // namespace velkaro
