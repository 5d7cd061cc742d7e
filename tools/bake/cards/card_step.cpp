// The faces of the fish cards: each fish's own portrait on a frame that tells its rank at a glance, and for each pack
// the set of its faces in the order that its cards number them.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>
#include <map>

#include "bake/art/canvas.h"
#include "bake/bake.h"
#include "bake/fish/design.h"
#include "bake/fish/sprites.h"
#include "engine/core/strings.h"
#include "engine/serial/crypto.h"
#include "engine/serial/json.h"
#include "framework/data/fw_data_table_loader.h"

namespace tide::bake::cards {
namespace {

constexpr int kWidth = 240;  ///< In pixels; the card screens draw them at about this size.
constexpr int kHeight = 320;
/// The three rarities that a frame shows; the ranks within one add a star each.
constexpr int kRanksPerRarity = 3;

/// One card as the tables give it.
struct Card {
    std::string fish;  ///< The species' label, which names its model.
    uint32_t rank = 0;
    std::string pack;  ///< The pack's cardpack_label.
    int32_t picture = 0;
};

struct Frame {
    const char* outer;  ///< Three stops from the top of the frame to its foot.
    const char* outerMid;
    const char* outerFoot;
    const char* well;  ///< Two stops behind the fish.
    const char* wellFoot;
    const char* rim;
};

// Normal: the clear water. Rare: gold. Super rare: coral with a gold rim and a halo behind the fish.
const Frame kFrames[] = {
    {"#9bf7d3", "#4fe0dc", "#17a2c9", "#e9fbff", "#9fe3f0", "#ffffff"},
    {"#fff2a8", "#ffc933", "#f08a12", "#1d4f8f", "#0b2550", "#fff8d8"},
    {"#ff9a76", "#e8404a", "#8a1f5c", "#3a1d6e", "#0b2550", "#ffe27a"},
};

Value readTable(Job& job, std::string_view name) {
    const Value table = parseJson(job.readBaked(FwDataTableLoader::bakedPathOf(name))).value_or(Value());
    return table["records"];
}

uint32_t number(const Value& row, const char* key) {
    return static_cast<uint32_t>(row[key].asInteger());
}

std::vector<Card> readCards(Job& job) {
    // Kept whole while their rows are walked.
    const Value packs = readTable(job, "arcade_cardpack");
    const Value maps = readTable(job, "arcade_cardpack_rarity_map");
    const Value fishRows = readTable(job, "fish");
    const Value rows = readTable(job, "arcade_cardpack_fish");
    std::map<uint32_t, std::string> packLabels;
    for (const Value& pack : packs.items())
        packLabels[number(pack, "id")] = pack["cardpack_label"].asString();
    std::map<uint32_t, uint32_t> rankOfClass;
    for (const Value& map : maps.items())
        rankOfClass.try_emplace(number(map, "class_id"), number(map, "rarity_id"));
    std::map<uint32_t, std::pair<std::string, uint32_t>> fish;
    for (const Value& row : fishRows.items())
        fish[number(row, "id")] = {row["label"].asString(), number(row, "class_id")};

    // The table rules have made sure that each of these is found.
    std::vector<Card> cards;
    for (const Value& row : rows.items()) {
        const auto& [label, classId] = fish[number(row, "fish_id")];
        cards.push_back({label, rankOfClass[classId], packLabels[number(row, "cardpack_id")],
                         static_cast<int32_t>(row["fish_index_in_ex_cardpack"].asInteger())});
    }
    return cards;
}

std::string facePath(const Card& card) {
    return "art/fishcards/" + card.fish;
}

/// No fish of the game reaches the three rarest ranks, so each rarity's frame is also drawn once around the first
/// card's fish at the rarity's top rank, for the card screens' previews and their tests to show.
struct Sample {
    const char* name;
    uint32_t rank;
};
constexpr Sample kSamples[] = {{"normal", 2}, {"rare", 5}, {"srare", 8}};

std::string samplePath(const Sample& sample) {
    return std::string("art/fishcards/samples/") + sample.name;
}

std::string stars(uint32_t rank) {
    std::string drawn;
    const int count = int(rank % kRanksPerRarity) + 1;
    for (int i = 0; i < count; ++i) {
        const int x = kWidth / 2 + (i - (count - 1) / 2.0) * 34;
        drawn += fmt::format(R"~(<path transform="translate({} 292) scale(13)" d="M0,-1 L0.29,-0.4 0.95,-0.31 )~"
                             R"~(0.48,0.15 0.59,0.81 0,0.5 -0.59,0.81 -0.48,0.15 -0.95,-0.31 -0.29,-0.4Z" )~"
                             R"~(fill="url(#star)" stroke="#0b2550" stroke-width="0.16"/>)~",
                             x);
    }
    return drawn;
}

/// The frame, the fish's portrait laid into its well, and the rank's stars at the foot.
std::string cardSvg(const Card& card, const Bitmap& portrait) {
    const Frame& frame = kFrames[std::min<size_t>(card.rank / kRanksPerRarity, std::size(kFrames) - 1)];
    const bool isSuperRare = card.rank / kRanksPerRarity >= 2;
    const std::vector<uint8_t> png = portrait.encodePng();
    const std::string image = crypto::toBase64(ByteView(png.data(), png.size()));
    std::string halo;
    if (card.rank >= kRanksPerRarity) {
        // Rays behind the fish of a rare card; on a super rare one they are gold, brighter, and shine out of a glow.
        if (isSuperRare)
            halo += R"~(<circle cx="120" cy="140" r="110" fill="url(#glow)"/>)~";
        for (int i = 0; i < 12; ++i)
            halo += fmt::format(
                R"~(<path d="M120,140 L{:.1f},{:.1f} L{:.1f},{:.1f}Z" fill="{}" opacity="{}"/>)~",
                120 + 200 * std::cos((i * 30 - 6) * 0.0174533), 140 + 200 * std::sin((i * 30 - 6) * 0.0174533),
                120 + 200 * std::cos((i * 30 + 6) * 0.0174533), 140 + 200 * std::sin((i * 30 + 6) * 0.0174533),
                isSuperRare ? "#ffe27a" : "#ffffff", isSuperRare ? 0.42 : 0.28);
    }
    return fmt::format(
        R"~(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{0}" )~"
        R"~(height="{1}" viewBox="0 0 {0} {1}"><defs>)~"
        R"~(<linearGradient id="outer" x1="0" y1="0" x2="0.3" y2="1"><stop offset="0" stop-color="{2}"/>)~"
        R"~(<stop offset="0.5" stop-color="{3}"/><stop offset="1" stop-color="{4}"/></linearGradient>)~"
        R"~(<radialGradient id="well" cx="0.5" cy="0.4" r="0.75"><stop offset="0" stop-color="{5}"/>)~"
        R"~(<stop offset="1" stop-color="{6}"/></radialGradient>)~"
        R"~(<radialGradient id="glow"><stop offset="0" stop-color="#fff2a8" stop-opacity="0.85"/>)~"
        R"~(<stop offset="0.45" stop-color="#ffc933" stop-opacity="0.35"/>)~"
        R"~(<stop offset="1" stop-color="#ffc933" stop-opacity="0"/></radialGradient>)~"
        R"~(<linearGradient id="star" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff2a8"/>)~"
        R"~(<stop offset="0.5" stop-color="#ffc933"/><stop offset="1" stop-color="#f08a12"/></linearGradient>)~"
        R"~(<linearGradient id="gloss" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff" )~"
        R"~(stop-opacity="0.55"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>)~"
        R"~(<clipPath id="inside"><rect x="20" y="20" width="200" height="250" rx="14"/></clipPath></defs>)~"
        R"~(<rect x="3" y="5" width="234" height="314" rx="24" fill="#0b2550" opacity="0.35"/>)~"
        R"~(<rect x="2" y="2" width="234" height="314" rx="24" fill="url(#outer)" stroke="#0b2550" stroke-width="4"/>)~"
        R"~(<rect x="8" y="8" width="222" height="302" rx="19" fill="none" stroke="{7}" stroke-width="3"/>)~"
        R"~(<g clip-path="url(#inside)"><rect x="20" y="20" width="200" height="250" fill="url(#well)"/>{8})~"
        R"~(<ellipse cx="120" cy="226" rx="80" ry="14" fill="#0b2550" opacity="0.18"/>)~"
        R"~(<image x="24" y="40" width="192" height="190" preserveAspectRatio="xMidYMid meet" )~"
        R"~(xlink:href="data:image/png;base64,{9}"/>)~"
        R"~(<rect x="20" y="20" width="200" height="70" fill="url(#gloss)"/></g>)~"
        R"~(<rect x="20" y="20" width="200" height="250" rx="14" fill="none" stroke="#0b2550" stroke-width="3"/>)~"
        R"~({10}</svg>)~",
        kWidth, kHeight, frame.outer, frame.outerMid, frame.outerFoot, frame.well, frame.wellFoot, frame.rim, halo,
        image, stars(card.rank));
}

void bakeFace(Job& job, const Card& card, Vec3 view, const std::string& path) {
    const std::string model = job.readBaked("models/fish/" + card.fish + ".glb");
    const std::optional<Bitmap> portrait = fish::drawSprite(Bytes(model.begin(), model.end()), view);
    if (!portrait) {
        job.error(fmt::format("the portrait of {} could not be drawn for its card", card.fish));
        return;
    }
    PixelCanvas canvas(kWidth, kHeight);
    if (const std::string fault = canvas.drawSvg(cardSvg(card, *portrait)); !fault.empty()) {
        job.error(fmt::format("the card of {}: {}", card.fish, fault));
        return;
    }
    job.write(path + ".png", canvas.toPng());
}

void bakePackSet(Job& job, const std::string& pack, const std::vector<std::string>& faces) {
    Value sprites;
    for (const std::string& face : faces)
        sprites.push(face);
    const std::string path = "art/fishcards/sets/" + pack;
    job.writeJson(path + ".json", Value::Members{{"type", "FwSpriteReference"}, {"_sprites", sprites}});
    std::string name = "Sto_FishCard_" + pack;
    name[13] = char(std::toupper(static_cast<unsigned char>(name[13])));
    job.label({"download/_res_/ui/shared/arcade/menu/fishcard/scriptableobject/sto_fishcard_" + pack, name,
               "FwSpriteReference", path});
}

void planCards(Plan& plan) {
    Job& reader = plan.reader();
    std::map<std::string, Vec3> views;
    for (const fish::DesignSource& source : fish::readDesignSources(reader)) {
        if (source.file.starts_with("models/fish/species/"))
            views[source.name] = source.read(reader).view;
    }
    std::map<std::string, std::map<int32_t, std::string>> packs;
    bool isSampled = false;
    for (const Card& card : readCards(reader)) {
        const auto view = views.find(card.fish);
        if (view == views.end()) {
            reader.error("tables/cards.table", card.fish, "a card's fish has no design to draw it from");
            continue;
        }
        const Vec3 angles = view->second;
        plan.add(
            card.fish, [card, angles](Job& job) { bakeFace(job, card, angles, facePath(card)); },
            fmt::format("{} {} {} {}", card.rank, angles.x, angles.y, angles.z));
        if (!isSampled) {
            isSampled = true;
            for (const Sample& sample : kSamples) {
                Card drawn = card;
                drawn.rank = sample.rank;
                plan.add(
                    std::string("sample ") + sample.name,
                    [drawn, angles, sample](Job& job) { bakeFace(job, drawn, angles, samplePath(sample)); },
                    fmt::format("{} {} {} {} {}", drawn.fish, drawn.rank, angles.x, angles.y, angles.z));
            }
        }
        packs[card.pack][card.picture] = facePath(card);
    }
    for (const auto& [pack, faces] : packs) {
        std::vector<std::string> ordered;
        for (const auto& face : faces)
            ordered.push_back(face.second);
        plan.add(
            "set " + pack, [pack, ordered](Job& job) { bakePackSet(job, pack, ordered); },
            fmt::format("{}", fmt::join(ordered, " ")));
    }
}

const Step cards("card", Stage::Derived, planCards,
                 {.sources = {"tools/bake/fish", "tools/bake/models", "tools/bake/art"}, .mainThread = true});

}  // namespace
}  // namespace tide::bake::cards
