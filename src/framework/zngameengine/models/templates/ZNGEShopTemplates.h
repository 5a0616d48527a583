#pragma once

#include "framework/zngameengine/models/templates/TemplateCollections.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"

namespace velkaro {

class ZNGECoinTemplate : public Object {
public:
    std::string id;
    std::string name;
};

/// One line of a packet's odds. Only the server gives it a meaning.
struct ZNGEProbabilityPackTemplate {
    double min = NOT_A_NUMBER;
    double max = NOT_A_NUMBER;
    double type = NOT_A_NUMBER;
    std::string key;
    double probability = NOT_A_NUMBER;
};

/// A packet of heroes.
class ZNGEPacketTemplate : public Object {
public:
    std::string id;
    int numHeroes = 0;
    std::vector<ZNGEProbabilityPackTemplate> probabilities;
};

class ZNGEItemTemplate : public Object {
public:
    std::string id;
    JsonBox params;
    std::string name;
    std::string description;
    std::string type;
    bool isPacket = false;
    /// The packet that the item opens, if any.
    Ref<ZNGEPacketTemplate> packet;
};

/// One line of a pack.
struct ZNGEItemPackTemplate {
    bool isPacket = false;
    int amount = 1;
    /// Never empty inside a pack.
    Ref<ZNGEItemTemplate> item;
};

/// Something that the shop sells for coins.
class ZNGEPackTemplate : public Object {
public:
    std::string id;
    std::string name;
    std::string description;
    std::string typeCoin;
    int cost = 0;
    std::string typeOfferCoin;
    /// The price that is shown struck through.
    int offerCost = 0;
    bool visible = false;
    std::vector<ZNGEItemPackTemplate> items;

    int numTotalItems() const;
    bool hasOffer() const { return cost < offerCost; }
};

class ZNGESectionPackTemplate : public Object {
public:
    std::string id;
    std::string name;
    int order = 0;
    std::string type;
    std::string description;
    TemplateList<ZNGEPackTemplate> packs;
};

/// A store product. Unlike other templates it changes: the store writes its prices here.
class ZNGEInAppTemplate : public Object {
public:
    std::string id;
    std::string sku;
    std::string name;
    /// The coins credited.
    int offer = 0;
    /// The coins shown.
    int amount = 0;
    std::string description;
    std::string coinType;
    bool mostPopular = false;
    bool bestValue = false;
    double priceAprox = 0;
    /// None until the store has answered.
    std::optional<std::string> price;
    std::string currencyCode = "EUR";
    std::string receipt;
    std::string signature;
};

} // namespace velkaro
