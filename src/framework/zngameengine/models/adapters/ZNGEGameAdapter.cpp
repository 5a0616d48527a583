/*
 * Reads coins, gems, packets, items, packs, shop sections, in-app products, scene types and the
 * configuration into ZNGEGameData. Readers that link objects share one ZNGEReferenceContainer: an
 * object is registered under a kind prefix plus an id while it is read, and a later reader finds
 * it by the same string. That makes the order of the calls in ZNGEGameAdapter::initModel part of
 * the logic. An unknown item or pack costs a warning and the link that named it, while an in-app
 * product without an id rejects the file.
 */
#include "framework/zngameengine/models/adapters/ZNGEGameAdapter.h"

#include "framework/zngameengine/models/adapters/ZNGEAdapterUtil.h"
#include "framework/zngameengine/utils/ZNGEPlatformUtils.h"
#include "platform/core/Date.h"
#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

constexpr const char* FILE_NAME = "the game file";

class ZNGECoinAdapter : public IZNGEComponentAdapter<ZNGECoinTemplate> {
public:
    void initModel(ZNGECoinTemplate& coin, const Json& element, const std::string& id) const override {
        coin.id = id;
        coin.name = field::text(element, "name");
    }
};

class ZNGEProbabilityPackAdapter : public IZNGEComponentAdapter<ZNGEProbabilityPackTemplate> {
public:
    void initModel(ZNGEProbabilityPackTemplate& line, const Json& element, const std::string&) const override {
        line.min = field::real(element, "min");
        line.max = field::real(element, "max");
        line.type = field::real(element, "type");
        line.key = field::text(element, "key");
        line.probability = field::real(element, "probability");
    }
};

class ZNGEPacketAdapter : public ZNGELinkingAdapter<ZNGEPacketTemplate> {
public:
    using ZNGELinkingAdapter::ZNGELinkingAdapter;

    void initModel(ZNGEPacketTemplate& packet, const Json& element, const std::string& id) const override {
        packet.id = id;
        packet.numHeroes = field::integer(element, "num_heroes");
        packet.probabilities =
            ZNGEAdapterUtil::elementsWithAdapter(ZNGEProbabilityPackAdapter(), json::member(element, "probabilities"));
        // The packet is registered under the id of the item that stands for it, not under its own
        // id. A packet "p1" whose item member is "i7" is stored as PACKET + "i7", which is the
        // string ZNGEItemAdapter builds when it reads item "i7".
        _references.addReference(ZNGEReferenceContainer::PACKET + field::text(element, "item"), &packet);
    }
};

class ZNGEItemAdapter : public ZNGELinkingAdapter<ZNGEItemTemplate> {
public:
    using ZNGELinkingAdapter::ZNGELinkingAdapter;

    void initModel(ZNGEItemTemplate& item, const Json& element, const std::string& id) const override {
        item.id = id;
        item.name = field::text(element, "name");
        item.description = field::text(element, "description");
        item.type = field::text(element, "type");
        // The params member is text that itself contains JSON, so it needs a second parse. Empty
        // text skips the parse, and text that does not parse leaves item.params as it was and logs
        // a warning, so the item is still loaded. The name has to be read earlier because the
        // warning prints it.
        if (const std::string params = field::text(element, "params"); !params.empty()) {
            if (const auto parsed = json::parse(params))
                item.params = *parsed;
            else
                log::warning("Error al parsear los parametros del item: {}", item.name);
        }
        item.isPacket = field::flag(element, "is_packet");
        // The lookup uses the item's own id, which works because packets register under their
        // item's id and are read before items. An item without the is_packet flag keeps the
        // default packet member.
        if (item.isPacket)
            item.packet = _references.getReference<ZNGEPacketTemplate>(ZNGEReferenceContainer::PACKET + id);
        _references.addReference(ZNGEReferenceContainer::ITEM + id, &item);
    }
};

class ZNGEItemPackAdapter : public ZNGELinkingAdapter<ZNGEItemPackTemplate> {
public:
    using ZNGELinkingAdapter::ZNGELinkingAdapter;

    void initModel(ZNGEItemPackTemplate& line, const Json& element, const std::string&) const override {
        // A line that gives no amount keeps the default of ZNGEItemPackTemplate instead of being
        // set from the missing member.
        if (field::isGiven(element, "amount"))
            line.amount = field::integer(element, "amount");
        line.isPacket = field::flag(element, "is_packet");
        const std::string itemId = field::text(element, "item");
        // An item that is not registered leaves the line without a link. This reader can't drop
        // the line itself, so it logs the id and ZNGEPackAdapter removes the line afterwards.
        line.item = _references.getReference<ZNGEItemTemplate>(ZNGEReferenceContainer::ITEM + itemId);
        if (!line.item)
            log::warning("A pack names the unknown item \"{}\"", itemId);
    }
};

class ZNGEPackAdapter : public ZNGELinkingAdapter<ZNGEPackTemplate> {
public:
    using ZNGELinkingAdapter::ZNGELinkingAdapter;

    void initModel(ZNGEPackTemplate& pack, const Json& element, const std::string& id) const override {
        pack.id = id;
        pack.name = field::text(element, "name");
        pack.description = field::text(element, "description");
        pack.cost = field::integer(element, "cost");
        pack.offerCost = field::integer(element, "offer_cost");
        pack.typeCoin = field::text(element, "coin");
        pack.typeOfferCoin = field::text(element, "offer_coin");
        pack.visible = field::flag(element, "visible");
        pack.items =
            ZNGEAdapterUtil::elementsWithAdapter(ZNGEItemPackAdapter(_references), json::member(element, "items"));
        // After this step the remaining lines all have an item, so code that walks pack.items can
        // rely on the link. With three lines of which one names an unknown item, two are left; if
        // none is known, the pack is still registered with an empty list.
        std::erase_if(pack.items, [](const ZNGEItemPackTemplate& line) { return !line.item; });
        _references.addReference(ZNGEReferenceContainer::PACK + id, &pack);
    }
};

class ZNGESectionPackAdapter : public ZNGELinkingAdapter<ZNGESectionPackTemplate> {
public:
    using ZNGELinkingAdapter::ZNGELinkingAdapter;

    void initModel(ZNGESectionPackTemplate& section, const Json& element, const std::string& id) const override {
        section.id = id;
        section.name = field::text(element, "name");
        section.order = field::parsedInteger(element, "order");
        section.type = field::text(element, "type");
        section.description = field::text(element, "description");
        // Packs are linked in the order in which the section lists them. An unknown id is skipped
        // with a warning, so one bad entry doesn't cost the section its other packs.
        for (const std::string& packId : field::texts(element, "packs")) {
            if (const auto pack = _references.getReference<ZNGEPackTemplate>(ZNGEReferenceContainer::PACK + packId))
                section.packs.push_back(pack);
            else
                log::warning("The shop section \"{}\" names the unknown pack \"{}\"", id, packId);
        }
    }
};

class ZNGEInAppTemplateAdapter : public IZNGEComponentAdapter<ZNGEInAppTemplate> {
public:
    void initModel(ZNGEInAppTemplate& product, const Json& element, const std::string& id) const override {
        // An in-app product has to be identifiable, so an empty id rejects the whole file rather
        // than skipping the product.
        if (id.empty())
            rejectFile("ID cannot be null.");
        product.id = id;
        product.mostPopular = field::flag(element, "most_popular");
        product.bestValue = field::flag(element, "best_value");
        // Without a given price, priceAprox keeps the template's default.
        if (field::isGiven(element, "price"))
            product.priceAprox = field::parsedReal(element, "price");
        product.amount = field::parsedInteger(element, "amount");
        product.offer = field::parsedInteger(element, "offer");
        product.name = field::text(element, "name");
        product.description = field::text(element, "description");
        product.sku = field::text(element, "sku");
        product.coinType = field::text(element, "coin");
    }
};

class ZNGESceneTypeAdapter : public ZNGELinkingAdapter<ZNGESceneTypeTemplate> {
public:
    using ZNGELinkingAdapter::ZNGELinkingAdapter;

    void initModel(ZNGESceneTypeTemplate& type, const Json& element, const std::string& id) const override {
        type.id = id;
        type.numPositions = field::parsedInteger(element, "num_positions");
        type.numResources = field::parsedInteger(element, "num_resources");
        // Registers the scene type under its id, so that a reader using the same container can
        // link to it.
        _references.addReference(ZNGEReferenceContainer::SCENE_TYPE + id, &type);
    }
};

class ZNGEConfigurationAdapter : public IZNGEComponentAdapter<ZNGEConfigurationTemplate> {
public:
    void initModel(ZNGEConfigurationTemplate& configuration, const Json& element, const std::string&) const override {
        // The member name is the item id and its value the starting count, read as a real number
        // and then converted to int. Items that the savegame section doesn't list get no entry
        // from this loop.
        for (const auto& [itemId, count] : json::members(json::member(json::member(element, "savegame"), "items")))
            configuration.initialNumItems[itemId] = toInt(field::real(count));

        // The key of a rule is ignored; the item member inside it decides the entry. If two rules
        // name the same item, the later one overwrites the earlier.
        for (const auto& [key, rule] : entriesOf(json::member(element, "refill_items"))) {
            const std::string itemId = field::text(rule, "item");
            // refill_time is given in minutes and stored in the unit of date::MINUTE, so a value
            // of 30 is kept as 30 * date::MINUTE.
            configuration.refillItems[itemId] = {itemId, toUint(field::real(rule, "refill_amount")),
                                                 field::real(rule, "refill_time") * date::MINUTE};
        }

        const Json& rival = json::member(element, "update_rival");
        configuration.refreshRival = {field::integer(rival, "cost"), field::integer(rival, "free"),
                                      field::text(rival, "coin")};
    }
};

} // namespace

// The linking readers must all receive the same container, because what one registers is what the
// next looks up. Coins, gems, in-app products and the configuration take no part in linking and
// get none.
ZNGEGameAdapter::ZNGEGameAdapter(ZNGEReferenceContainer& references)
    : _coinAdapter(std::make_unique<ZNGECoinAdapter>()),
      _gemAdapter(std::make_unique<ZNGEReflectionAdapter<ZNGEGemTemplate>>()),
      _packetAdapter(std::make_unique<ZNGEPacketAdapter>(references)),
      _itemAdapter(std::make_unique<ZNGEItemAdapter>(references)),
      _packAdapter(std::make_unique<ZNGEPackAdapter>(references)),
      _sectionAdapter(std::make_unique<ZNGESectionPackAdapter>(references)),
      _inappAdapter(std::make_unique<ZNGEInAppTemplateAdapter>()),
      _sceneTypeAdapter(std::make_unique<ZNGESceneTypeAdapter>(references)),
      _configurationAdapter(std::make_unique<ZNGEConfigurationAdapter>()) {}

// Run the packet, item, pack and section steps in this order. Items read before packets would find
// no packet to link, and packs read before items would lose their lines, since lines without an
// item are erased.
void ZNGEGameAdapter::initModel(ZNGEGameData& entity, const Json& data) const {
    using Util = ZNGEAdapterUtil;
    entity.coins = Util::dictionaryWithAdapter(*_coinAdapter, json::member(data, "coins"));
    entity.gems = Util::dictionaryWithAdapter(*_gemAdapter, json::member(data, "gems"));

    // Each of these four links to the one before.
    entity.packets = Util::dictionaryWithAdapter(*_packetAdapter, json::member(data, "packets"));
    entity.items = Util::dictionaryWithAdapter(*_itemAdapter, json::member(data, "items"));
    entity.packs = Util::dictionaryWithAdapter(*_packAdapter, json::member(data, "packs"));
    entity.sectionPacks = Util::orderedElementsWithAdapter(*_sectionAdapter, json::member(data, "packs_sections"));

    // The inapps and configuration members are fetched through field::required with the file's
    // name, unlike the other sections, which go through json::member.
    const Json& stores = field::required(data, "inapps", FILE_NAME);
    // The stores object has one list per platform, and contentPlatform() picks the one to read;
    // products listed for other platforms are not loaded.
    entity.inapps =
        Util::elementsWithAdapter(*_inappAdapter, json::member(stores, ZNGEPlatformUtils::contentPlatform()));
    entity.sceneTypes = Util::dictionaryWithAdapter(*_sceneTypeAdapter, json::member(data, "scene_types"));
    entity.configuration =
        Util::executeAdapter(*_configurationAdapter, field::required(data, "configuration", FILE_NAME));
}

} // namespace velkaro
