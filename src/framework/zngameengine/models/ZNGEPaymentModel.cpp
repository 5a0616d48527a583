/*
 * Turns a store charge into coins along a fixed chain: settle writes the purchase to the journal,
 * validate asks the backend, consume uses it up at the store, and complete shows the coins and
 * closes the entry. New charges enter through onCharged, while purchaseInApp and
 * resolveNotEndedPurchases feed journaled ones into the same settle. A failure after the journal
 * is written leaves the entry for a later replay, unless the backend rejects the receipt, which
 * closes it. Until initialize has succeeded, purchaseInApp only reports failure.
 */
#include "framework/zngameengine/models/ZNGEPaymentModel.h"

#include "framework/server/ZNGENubrix.h"
#include "framework/server/ZNGEPurchaseService.h"
#include "framework/zngameengine/globals/ZNGEGlobalData.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/models/stats/ZNGEStatsManager.h"
#include "framework/zngameengine/utils/ZNGEPlatformUtils.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/StoreService.h"
#include "platform/storage/Records.h"

#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

constexpr std::array<std::string_view, 3> INVALID_RECEIPT_CODES{
    ErrorCode::INVALID_RECEIPT, ErrorCode::INVALID_RECEIPT_PLATFORM, ErrorCode::INVALID_INAPP_ID};

StoreService& store() {
    return deviceService<StoreService>();
}

std::string receiptOf(const StorePurchase& purchase) {
    if (ZNGEPlatformUtils::isIOS())
        return purchase.transactionReceipt;
    return json::write({{"receipt", {{"signedData", purchase.signedData}, {"signature", purchase.signature}}}});
}

/// Shows the coins at once. The backend has added them already, and its reply to the save replaces this figure.
void credit(const ZNGEInAppTemplate& inApp) {
    // A coinType other than BASIC_COIN_KEY counts as premium: with premiumCoins at 20 and an offer
    // of 100, the listeners are shown 120.
    ZNGESaveGameVO& savegame = currentSavegame();
    (inApp.coinType == ZNGEGlobalData::BASIC_COIN_KEY ? savegame.basicCoins : savegame.premiumCoins) += inApp.offer;
    savegameModel().savegameUpdated();
    savegameModel().updateSavegame();
}

} // namespace

/// A charged purchase on its way through the backend and the store.
struct ZNGEPaymentModel::Settlement {
    StorePurchase purchase;
    Ref<ZNGEInAppTemplate> inApp;
    ZNGEPurchaseInAppRequest request;
};

void ZNGEPaymentModel::construct() {
    Object::construct();
    _purchasesNotEnded = runtime().records().read(JOURNAL_RECORD);
    runtime().application().addEventListener(ApplicationEvent::ACTIVATE, this, &ZNGEPaymentModel::onActivate);
}

bool ZNGEPaymentModel::isNotSupported() const {
    return !store().isSupported();
}

void ZNGEPaymentModel::initialize(Callback<> onSuccess, Callback<> onError) {
    if (isNotSupported())
        return onError();
    if (_initialized)
        return onSuccess();

    // The listeners are in place before setUp, so a charge that the store reports while setting up
    // is not missed.
    store().addEventListener(StoreService::CHARGED, this, &ZNGEPaymentModel::onCharged);
    store().addEventListener(StoreService::CANCELLED, this, &ZNGEPaymentModel::onCancelled);
    store().addEventListener(StoreService::FAILED, this, &ZNGEPaymentModel::onFailed);
    const auto billing =
        ZNGEPlatformUtils::isIOS() ? StoreService::Billing::AppStore : StoreService::Billing::PlayStore;
    const auto onSetUp = [this, onSuccess] {
        _initialized = true;
        onSuccess();
    };
    store().setUp(billing, _storePublicKey, guard(onSetUp), onError);
}

void ZNGEPaymentModel::setInAppsPrices(const TemplateList<ZNGEInAppTemplate>& inApps, Callback<> onSuccess,
                                       Callback<> onError) {
    std::vector<StoreProduct> unpriced;
    for (const auto& inApp : inApps)
        if (!inApp->price || inApp->price->empty())
            unpriced.push_back({inApp->sku, inApp->priceAprox, inApp->currencyCode});
    // Comes before the check for support, so a fully priced list succeeds even on a device without
    // a usable store.
    if (unpriced.empty())
        return onSuccess();
    if (isNotSupported())
        return onError();

    // Each template with a matching sku is filled. One that the store gave no product for stays
    // unpriced, and onSuccess is called all the same.
    const auto fillIn = [inApps, onSuccess](const std::vector<StoreProduct>& products) {
        for (const StoreProduct& product : products)
            for (const auto& inApp : inApps)
                if (inApp->sku == product.id) {
                    inApp->price = product.priceText;
                    inApp->priceAprox = product.price;
                    inApp->currencyCode = product.currencyCode;
                }
        onSuccess();
    };
    store().loadProducts(std::move(unpriced), fillIn, onError);
}

void ZNGEPaymentModel::purchaseInApp(const Ref<ZNGEInAppTemplate>& inApp, Callback<> onSuccess, Callback<> onCancel,
                                     Callback<> onFailure) {
    if (!_initialized)
        return onFailure();
    // Stored before the purchase starts, because its outcome is reported through these members. If
    // the product is already being settled, settle returns at once, and the run under way calls
    // these callbacks when it ends.
    _onSuccess = std::move(onSuccess);
    _onCancel = std::move(onCancel);
    _onFailure = std::move(onFailure);
    statsManager().registerPurchaseInit(inApp);
    _currentPurchaseSku = inApp->sku;
    if (isJournaled(inApp->sku))
        settle(StorePurchase::fromJson(json::member(*_purchasesNotEnded, inApp->sku)));
    else
        store().purchase(inApp->sku, 1);
}

void ZNGEPaymentModel::resolveNotEndedPurchases() {
    _onSuccess = _onCancel = _onFailure = nullptr;
    // A copy, because settling writes to the journal and may erase entries, which would upset a
    // loop over the original. Each value is a purchase, and the keys are product ids.
    const Json journal = *_purchasesNotEnded;
    for (const Json& entry : journal)
        settle(StorePurchase::fromJson(entry));
}

void ZNGEPaymentModel::onCharged(Event& event) {
    const auto notice = event.data().as<StoreNotice>();
    if (!notice.purchases.empty())
        settle(notice.purchases.front());
}

void ZNGEPaymentModel::onCancelled(Event& event) {
    const auto notice = event.data().as<StoreNotice>();
    if (!notice.purchases.empty()) {
        if (const auto inApp = currentInApp())
            statsManager().registerPurchaseCanceled(inApp);
        endPurchase(notice.purchases.front(), "cancel");
    }
    callWhenActive(_onCancel);
}

void ZNGEPaymentModel::onFailed(Event& event) {
    const auto notice = event.data().as<StoreNotice>();
    // Copied because endPurchase clears the member, and the check for an owned product further
    // down still needs it.
    const std::string sku = _currentPurchaseSku;
    if (!notice.purchases.empty()) {
        if (const auto inApp = currentInApp())
            statsManager().registerPurchaseError(inApp);
        endPurchase(notice.purchases.front(), "error");
    }
    if (notice.errorCode == StoreNotice::ALREADY_OWNED && !isJournaled(sku))
        store().consume(sku, {});
    callWhenActive(_onFailure);
}

Ref<ZNGEInAppTemplate> ZNGEPaymentModel::currentInApp() const {
    return _currentPurchaseSku.empty() ? nullptr : templatesModel().getInappBySku(_currentPurchaseSku);
}

void ZNGEPaymentModel::settle(const StorePurchase& purchase) {
    // Without the check of _settling, a second notice for a product under way would have it
    // validated twice and its coins shown twice.
    if (purchase.productId.empty() || _settling.contains(purchase.productId))
        return;
    (*_purchasesNotEnded)[purchase.productId] = purchase.toJson();
    // Written before anything is sent, so if the run ends during validation, the next one still
    // finds the purchase.
    writeJournal();
    log::info("Init Purchase {}", purchase.productId);

    const Ref<ZNGESaveGameVO> savegame = savegameModel().currentSaveGame;
    const Ref<ZNGEInAppTemplate> inApp = templatesModel().getInappBySku(purchase.productId);
    // Without a savegame or a template the entry stays in the journal. The product is not in
    // _settling yet, so a later replay can take it up again.
    if (!savegame || !inApp)
        return callWhenActive(_onFailure);
    _settling.insert(purchase.productId);
    validate({purchase, inApp, {savegame->id, inApp->id, receiptOf(purchase), ZNGEPlatformUtils::platform()}}, 0);
}

void ZNGEPaymentModel::validate(const Settlement& settlement, int retries) {
    nubrix().purchases().purchaseInApp(
        settlement.request, [self = Ref(this), settlement] { self->consume(settlement); },
        [self = Ref(this), settlement, retries](const ErrorText& code) {
            self->onValidationFailed(settlement, retries, code);
        });
}

void ZNGEPaymentModel::onValidationFailed(const Settlement& settlement, int retries, const ErrorText& code) {
    if (std::ranges::count(INVALID_RECEIPT_CODES, code) > 0) {
        endSettled(settlement.purchase, "invalidReceipt");
        callWhenActive(_onFailure);
    } else if (retries < numTriesServerError) {
        // With numTriesServerError at 5, retries goes from 0 to 5: one first call and five
        // repeats, each sent 1500 ms after the failure before it. That makes at least 7.5 seconds
        // of waiting before stall.
        Timer::once(this, delayNextRequestMs, [this, settlement, retries] { validate(settlement, retries + 1); });
    } else {
        stall(settlement);
    }
}

void ZNGEPaymentModel::consume(const Settlement& settlement) {
    // The backend has accepted the receipt by now, but the journal does not record that, so a
    // replay after stall validates it again.
    if (isNotSupported())
        return stall(settlement);
    // A product that the store no longer holds was consumed by a run that ended before it could close the entry.
    store().consume(settlement.inApp->sku, guard([this, settlement](StoreService::Consumption answer) {
                        if (answer == StoreService::Consumption::Failed)
                            stall(settlement);
                        else
                            complete(settlement);
                    }));
}

void ZNGEPaymentModel::complete(const Settlement& settlement) {
    const StorePurchase& purchase = settlement.purchase;
    credit(*settlement.inApp);
    // Closes the entry before the caller is told, so a purchase of the same product started from
    // _onSuccess is a new charge and not a replay.
    endSettled(purchase, "complete");
    callWhenActive(_onSuccess);
    if (ZNGEPlatformUtils::isIOS())
        statsManager().registerPurchaseComplete(settlement.inApp, purchase.transactionReceipt);
    else
        statsManager().registerPurchaseComplete(settlement.inApp, purchase.signedData, purchase.signature);
}

void ZNGEPaymentModel::stall(const Settlement& settlement) {
    // Only the lock is lifted. The journal entry stays, so the next purchase of this product or
    // replay of the journal settles it again.
    _settling.erase(settlement.purchase.productId);
    callWhenActive(_onFailure);
    statsManager().registerPurchaseError(settlement.inApp);
}

void ZNGEPaymentModel::endSettled(const StorePurchase& purchase, std::string_view end) {
    _settling.erase(purchase.productId);
    _purchasesNotEnded->erase(purchase.productId);
    writeJournal();
    endPurchase(purchase, end);
}

void ZNGEPaymentModel::endPurchase(const StorePurchase& purchase, std::string_view end) {
    _currentPurchaseSku.clear();
    if (!isNotSupported())
        store().finish(purchase);
    log::info("Finish Purchase {} type: {}", purchase.productId, end);
}

void ZNGEPaymentModel::writeJournal() const {
    runtime().records().write(JOURNAL_RECORD, *_purchasesNotEnded);
}

// Takes the callback by value, so one that waits in the queue is still called after a later
// purchase has replaced the members.
void ZNGEPaymentModel::callWhenActive(Callback<> callback) {
    if (runtime().isActive())
        callback();
    else
        _awaitingActivation.push_back(std::move(callback));
}

void ZNGEPaymentModel::onActivate() {
    // The queue is emptied before the calls, so a callback added during the loop lands in a new
    // list and does not disturb this one.
    for (const Callback<>& callback : std::exchange(_awaitingActivation, {}))
        callback();
}

ZNGEPaymentModel& paymentModel() {
    return registered<ZNGEPaymentModel>(ZNGEModelContainerKeys::PAYMENT_MODEL);
}

} // namespace velkaro
