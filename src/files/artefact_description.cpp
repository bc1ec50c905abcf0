/*
 * Writes one artefact as a block of text: its name, a list for each family of flags, its
 * activation and a closing line of figures. The flag words are fetched once, and small tables
 * translate them into lists of texts, which write_flag_list wraps and prints. An empty list leaves
 * no line behind, so the block holds only what applies to the artefact. The sequence of calls in
 * write_artefact_description is the layout of the block.
 */
#include "files/artefact_description.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/artefact.h"
#include "objects/activation_text.h"
#include "objects/knowledge.h"
#include "objects/naming.h"
#include "objects/object.h"
#include "player/stats.h"

namespace duskmoor {
namespace {

using enum object_flag;
using text_list = std::vector<std::string_view>;

constexpr std::string_view indent = "    ";
constexpr std::string_view continued_indent = "      ";
constexpr std::size_t longest_list_line = 75;

// Pairs a flag with its printed text. The order of a table is also the order in which its texts
// are listed.
struct flag_text {
    object_flag flag;
    std::string_view text;
};

constexpr flag_text other_bonuses[] = {
    {STEALTH, "Stealth"},  {SEARCH, "Searching"}, {INFRA, "Infravision"},
    {TUNNEL, "Tunneling"}, {BLOWS, "Attacks"},    {SPEED, "Speed"},
};

constexpr flag_text slays[] = {
    {SLAY_ANIMAL, "Animal"}, {SLAY_EVIL, "Evil"},     {SLAY_UNDEAD, "Undead"},
    {SLAY_DEMON, "Demon"},   {SLAY_ANGEL, "Angel"},   {KILL_ANGEL, "XAngel"},
    {SLAY_GIANT, "Giant"},   {SLAY_DRAGON, "Dragon"}, {KILL_DRAGON, "Xdragon"},
};

constexpr flag_text weapon_powers[] = {
    {BRAND_ACID, "Acid Brand"},   {BRAND_ELEC, "Lightning Brand"},
    {BRAND_FIRE, "Flame Tongue"}, {BRAND_COLD, "Frost Brand"},
    {BRAND_POIS, "Poisoned"},     {CHAOTIC, "Mark of Chaos"},
    {VAMPIRIC, "Vampiric"},       {IMPACT, "Earthquake impact on hit"},
    {VORPAL, "Very sharp"},
};

constexpr flag_text immunities[] = {
    {IM_ACID, "Acid"}, {IM_ELEC, "Lightning"}, {IM_FIRE, "Fire"}, {IM_COLD, "Cold"}};

constexpr flag_text resistances[] = {
    {RES_ACID, "Acid"},       {RES_ELEC, "Lightning"}, {RES_FIRE, "Fire"},   {RES_COLD, "Cold"},
    {RES_POIS, "Poison"},     {RES_FEAR, "Fear"},      {RES_LITE, "Light"},  {RES_DARK, "Dark"},
    {RES_BLIND, "Blindness"}, {RES_CONF, "Confusion"}, {RES_SOUND, "Sound"}, {RES_SHARDS, "Shards"},
    {RES_NETHER, "Nether"},   {RES_NEXUS, "Nexus"},    {RES_CHAOS, "Chaos"}, {RES_DISEN, "Disenchantment"},
};

constexpr flag_text powers[] = {
    {REFLECT, "Reflection"},
    {FREE_ACT, "Free Action"},
    {HOLD_LIFE, "Hold Life"},
    {SH_FIRE, "Fiery Aura"},
    {SH_ELEC, "Electric Aura"},
    {NO_TELE, "Prevent Teleportation"},
    {NO_MAGIC, "Anti-Magic"},
    {WRAITH, "Wraith Form"},
    {FEATHER, "Levitation"},
    {SEE_INVIS, "See Invisible"},
    {TELEPATHY, "ESP"},
    {SLOW_DIGEST, "Slow Digestion"},
    {REGEN, "Regeneration"},
    {XTRA_SHOTS, "+1 Extra Shot"},
    {DRAIN_EXP, "Drains Experience"},
    {AGGRAVATE, "Aggravates"},
    {BLESSED, "Blessed Blade"},
};

/// `list`, followed by the texts of those flags that are set.
text_list texts_of(const object_flags& flags, std::span<const flag_text> table, text_list list = {}) {
    // The list arrives by value and is extended, which lets a caller put other entries in front of
    // those from the table. It holds views and not copies, so the texts must outlive it, as the
    // literals in the tables do.
    for (const auto& [flag, text] : table) {
        if (flags.has(flag)) list.push_back(text);
    }
    return list;
}

text_list stats_of(const object_flags& flags, object_flag (*flag_for)(stat_id)) {
    text_list list;
    for (stat_id stat : all_stats) {
        if (flags.has(flag_for(stat))) list.push_back(stat_abbreviation(stat));
    }
    // A complete set shrinks to one entry. Further bonuses can still follow it, as in "+2 to All
    // stats, Speed".
    return list.size() == all_stats.size() ? text_list{"All stats"} : list;
}

std::string_view curse_text(const object_flags& flags) {
    // The gravest curse is tested first and only one is named. The plain "Cursed" is the fallback,
    // so the function must be called only for an object that is cursed.
    if (flags.has(PERMA_CURSE)) return "Permanently Cursed";
    return flags.has(HEAVY_CURSE) ? "Heavily Cursed" : "Cursed";
}

text_list powers_of(const object& item, const object_flags& flags) {
    text_list list = texts_of(flags, powers);
    // The light of a fixed artefact comes from its type and not from a flag, so it needs a test of
    // its own beside the one for LITE.
    if (item.is(object_type::light) && item.is_fixed_artefact()) list.push_back("Permanent Light(3)");
    if (flags.has(LITE)) list.push_back("Permanent Light(1)");
    if (item.is_cursed()) {
        if (flags.has(TY_CURSE)) list.push_back("Ancient Curse");
        list.push_back(curse_text(flags));
    }
    return list;
}

}  // namespace

void write_artefact_description(const text_stream& file, const object& item) {
    const object_flags flags = object_flag_words(item);

    stream_put_line(file, build_object_name_as_known(item));
    // These flags only name what the bonus applies to, while its size is pval. At zero there is
    // nothing to state, even if flags are set. The sign is always printed, as in "+3 to" or "-2
    // to".
    if (item.pval != 0) {
        write_flag_list(file, format_text("%+d to", item.pval),
                        texts_of(flags, other_bonuses, stats_of(flags, stat_bonus_flag)), ',');
    }
    write_flag_list(file, "Slay", texts_of(flags, slays), ',');
    // Entries in this list are whole phrases without a label, so they are parted by semicolons,
    // which also changes how the list is wrapped.
    write_flag_list(file, "", texts_of(flags, weapon_powers), ';');
    write_flag_list(file, "Immunity to", texts_of(flags, immunities), ',');
    write_flag_list(file, "Resist", texts_of(flags, resistances), ',');
    write_flag_list(file, "Sustain", stats_of(flags, stat_sustain_flag), ',');
    write_flag_list(file, "", powers_of(item, flags), ';');
    if (const auto activation = activation_description(item)) {
        stream_put_formatted(file, "%sActivates for %s\n", indent, *activation);
    }

    // The closing figures come from the artefact's record and not from the object, so the item
    // passed in has to be a fixed artefact. A weight of 155 is printed as 15.5 lbs.
    const artefact& record = artefact_table[item.name1];
    stream_put_formatted(file, "%sLevel %u, Rarity %u, %d.%d lbs, %ld Gold\n\n", indent, record.level,
                         record.rarity, record.wgt / 10, record.wgt % 10, record.cost);
}

void write_flag_list(const text_stream& file, std::string_view label, std::span<const std::string_view> items,
                     char separator) {
    if (items.empty()) return;

    std::string line(indent);
    if (!label.empty()) line.append(label).append(" ");
    for (const std::string_view& item : items) {
        std::string piece(item);
        // Entries are compared by address, so an earlier entry with the same text as the last one
        // still gets its separator. The loop variable must stay a reference for this to work.
        if (&item != &items.back()) piece += {separator, ' '};
        // The separator and its blank count towards the limit. If all resistances are listed, the
        // line has 67 characters after "Dark, ", and the 11 of "Blindness, " would make 78, so
        // that entry opens the next line.
        if (line.size() + piece.size() > longest_list_line) {
            // Items parted by semicolons stand alone, so the break takes the place of the separator.
            const bool stands_alone = line.ends_with("; ");
            if (stands_alone) line.resize(line.size() - 2);
            stream_put_line(file, line);
            // A comma list goes on with a deeper indent to show that it continues, while after a
            // semicolon the next entry starts at the normal indent like a new line.
            line = stands_alone ? indent : continued_indent;
        }
        line += piece;
    }
    // The list is not empty, so the line holds at least its last entry here.
    stream_put_line(file, line);
}

}  // namespace duskmoor
