#include "backend/Rewards.h"

#include "backend/Ranking.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace velkaro::backend {

namespace {

/// Over a year of days played: a day before them all counts as rewarded when the clock shows it.
constexpr int KEPT_DAYS = 400;

/// Picks by weight among the lines that have not reached their limit.
std::size_t rollLine(const Packet& packet, const std::vector<int>& numDrawn, Dice& dice) {
    std::vector<double> bounds;
    double total = 0;
    for (std::size_t index = 0; index < packet.lines.size(); ++index) {
        const PacketLine& line = packet.lines[index];
        total += line.max == 0 || numDrawn[index] < line.max ? line.weight : 0;
        bounds.push_back(total);
    }
    return std::ranges::upper_bound(bounds, dice.fraction() * total) - bounds.begin();
}

std::vector<std::string> rollHeroes(const Packet& packet, Dice& dice) {
    std::vector<std::string> heroIds;
    std::vector<int> numDrawn(packet.lines.size());
    const auto draw = [&](std::size_t line) {
        heroIds.push_back(dice.pick(packet.lines.at(line).heroIds));
        ++numDrawn[line];
    };
    for (std::size_t line = 0; line < packet.lines.size(); ++line)
        while (numDrawn[line] < packet.lines[line].min && countOf(heroIds) < packet.numHeroes)
            draw(line);
    while (countOf(heroIds) < packet.numHeroes)
        draw(rollLine(packet, numDrawn, dice));
    dice.shuffle(heroIds);
    return heroIds;
}

Prizes surprise(Call& call) {
    constexpr int ROUND_TO = 10;
    const Range range = call.catalog.settings.surpriseCoins;
    return {{Prize::Kind::Coins, BASIC_COINS, std::max(range.min, call.dice().within(range) / ROUND_TO * ROUND_TO)}};
}

void rewardFinalRank(Call& call, Savegame& savegame, const Event& event, const Run& run) {
    const int rank = Ranking(call.world.scoreboard, call.catalog.settings, run, call.now).placeOf(call.user()).rank;
    Json info = {{"rankingKey", run.rankingKey}, {"eventRank", {{"rank", rank}}}};
    for (const auto& [language, name] : event.names)
        info["eventInfo"][language]["name"] = name;

    const auto band = std::ranges::find_if(event.positionBands, [&](const PositionBand& candidate) {
        return candidate.ranks.min <= rank && rank <= candidate.ranks.max;
    });
    if (band != event.positionBands.end())
        savegame.addReward("eventended", info, band->prizes);
}

/// A UTC day, as "2026-03-04", which sorts as the days follow each other.
std::string dayOf(Time time) {
    constexpr std::size_t DATE_LENGTH = 10;
    return toIso(time).substr(0, DATE_LENGTH);
}

/// The days that count as rewarded, in order. A document from before they were kept has only the last reward's.
std::vector<std::string> countedDays(const Json& progress) {
    if (const Json& days = json::member(progress, "days"); days.is_array()) {
        std::vector<std::string> sorted = json::texts(days);
        std::ranges::sort(sorted);
        return sorted;
    }
    if (const auto lastDate = json::text(progress, "lastDate"))
        return {dayOf(toTime(date::parseIso(*lastDate)))};
    return {};
}

} // namespace

void handOver(Call& call, Savegame& savegame, const Prizes& prizes) {
    // A reward may have waited through an update that removed its item, which the client could then not read.
    for (const Prize& prize : prizes) {
        if (prize.kind == Prize::Kind::Coins)
            savegame.credit(prize.key, prize.amount);
        else if (prize.kind == Prize::Kind::Item && call.catalog.initialItems.contains(prize.key))
            savegame.addItems(prize.key, prize.amount);
        else if (prize.kind == Prize::Kind::Packet && call.catalog.packets.contains(prize.key))
            for (int count = 0; count < prize.amount; ++count)
                savegame.addPacket(prize.key, rollHeroes(call.catalog.packets.at(prize.key), call.dice()));
    }
}

void rewardToday(Call& call, Savegame& savegame) {
    const Json& progress = json::member(savegame.document(), "dailyReward");
    const std::string today = dayOf(call.now);
    std::vector<std::string> days = countedDays(progress);
    if (std::ranges::binary_search(days, today))
        return;
    // A day before all that count, which a clock set back or one that was ahead and is set right shows, counts as
    // rewarded already: the day that was rewarded may be this very one. Each later day that has not been rewarded
    // rewards, so nobody waits for the clock to pass the days that it showed before.
    const bool rewards = days.empty() || today > days.front();
    days.insert(std::ranges::upper_bound(days, today), today);
    if (countOf(days) > KEPT_DAYS)
        days.erase(days.begin(), days.end() - KEPT_DAYS);
    savegame.edit()["dailyReward"]["days"] = days;
    if (!rewards)
        return;

    const int day = json::integer(progress, "lastReward").value_or(0) + 1;
    const Prizes* scheduled = lookUp(call.catalog.dailyRewards, day);
    Json reward = savegame.addReward("dailyReward", {{"rewardDay", day}}, scheduled ? *scheduled : surprise(call));
    Json& updated = savegame.edit()["dailyReward"];
    updated["lastReward"] = day;
    updated["lastDate"] = toIso(call.now);
    updated["history"].push_back(std::move(reward));
}

void rewardEndedEvents(Call& call, Savegame& savegame) {
    std::vector<std::string> unsettled;
    for (const auto& [rankingKey, entry] : json::members(json::member(savegame.document(), "events")))
        if (!json::has(entry, "settled"))
            unsettled.push_back(rankingKey);

    for (const std::string& rankingKey : unsettled)
        for (const auto& [id, event] : call.catalog.events) {
            const std::optional<Run> run = event.schedule.runOf(rankingKey);
            if (!run || call.now < run->end)
                continue;
            Json& entry = savegame.editEventEntry(rankingKey);
            entry["settled"] = true;
            if (entry["numRivals"] > 0)
                rewardFinalRank(call, savegame, event, *run);
        }
}

} // namespace velkaro::backend
