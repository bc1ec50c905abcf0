/*
 * Turns the flags of an object into short sentences and pages through them on the terminal. All
 * the lines are first gathered into a list in reading order, and the screen is touched only if
 * that list has something in it. Two tables pair a flag with its sentence, so a plain new line
 * needs no more than a table entry. What rests on more than one fact, such as the activation, the
 * light and the curse, is worked out in code around the two table passes.
 */
#include "objects/attributes_screen.h"

#include <span>
#include <string_view>
#include <vector>

#include "base/input/read_key.h"
#include "base/terminal/saved_screen.h"
#include "base/terminal/text_output.h"
#include "objects/activation_text.h"
#include "objects/knowledge.h"

namespace duskmoor {
namespace {

using enum object_flag;
using attribute_lines = std::vector<std::string_view>;

struct power_line {
    object_flag power;
    std::string_view text;
};

// The flags are tested one by one in this order, so an object with both IM_FIRE and RES_FIRE shows
// a line for each.
constexpr power_line lines_before_curse[] = {
    {STR, "It affects your strength."},
    {INT, "It affects your intelligence."},
    {WIS, "It affects your wisdom."},
    {DEX, "It affects your dexterity."},
    {CON, "It affects your constitution."},
    {CHA, "It affects your charisma."},
    {STEALTH, "It affects your stealth."},
    {SEARCH, "It affects your searching."},
    {INFRA, "It affects your infravision."},
    {TUNNEL, "It affects your ability to tunnel."},
    {SPEED, "It affects your movement speed."},
    {BLOWS, "It affects your attack speed."},
    {BRAND_ACID, "It does extra damage from acid."},
    {BRAND_ELEC, "It does extra damage from electricity."},
    {BRAND_FIRE, "It does extra damage from fire."},
    {BRAND_COLD, "It does extra damage from frost."},
    {BRAND_POIS, "It poisons your foes."},
    {CHAOTIC, "It produces chaotic effects."},
    {VAMPIRIC, "It drains life from your foes."},
    {IMPACT, "It can cause earthquakes."},
    {VORPAL, "It is very sharp and can cut your foes."},
    {KILL_DRAGON, "It is a great bane of dragons."},
    {SLAY_DRAGON, "It is especially deadly against dragons."},
    {SLAY_ANGEL, "It is especially deadly against fallen angels."},
    {KILL_ANGEL, "It is a bane of fallen angels."},
    {SLAY_GIANT, "It is especially deadly against giants."},
    {SLAY_DEMON, "It strikes at demons with holy wrath."},
    {SLAY_UNDEAD, "It strikes at undead with holy wrath."},
    {SLAY_EVIL, "It fights against evil with holy fury."},
    {SLAY_ANIMAL, "It is especially deadly against natural creatures."},
    {SUST_STR, "It sustains your strength."},
    {SUST_INT, "It sustains your intelligence."},
    {SUST_WIS, "It sustains your wisdom."},
    {SUST_DEX, "It sustains your dexterity."},
    {SUST_CON, "It sustains your constitution."},
    {SUST_CHA, "It sustains your charisma."},
    {IM_ACID, "It provides immunity to acid."},
    {IM_ELEC, "It provides immunity to electricity."},
    {IM_FIRE, "It provides immunity to fire."},
    {IM_COLD, "It provides immunity to cold."},
    {FREE_ACT, "It provides immunity to paralysis."},
    {HOLD_LIFE, "It provides resistance to life draining."},
    {RES_FEAR, "It makes you completely fearless."},
    {RES_ACID, "It provides resistance to acid."},
    {RES_ELEC, "It provides resistance to electricity."},
    {RES_FIRE, "It provides resistance to fire."},
    {RES_COLD, "It provides resistance to cold."},
    {RES_POIS, "It provides resistance to poison."},
    {RES_LITE, "It provides resistance to light."},
    {RES_DARK, "It provides resistance to dark."},
    {RES_BLIND, "It provides resistance to blindness."},
    {RES_CONF, "It provides resistance to confusion."},
    {RES_SOUND, "It provides resistance to sound."},
    {RES_SHARDS, "It provides resistance to shards."},
    {RES_NETHER, "It provides resistance to nether."},
    {RES_NEXUS, "It provides resistance to nexus."},
    {RES_CHAOS, "It provides resistance to chaos."},
    {RES_DISEN, "It provides resistance to disenchantment."},
    {WRAITH, "It renders you incorporeal."},
    {FEATHER, "It allows you to levitate."},
    {LITE, "It provides permanent light."},
    {SEE_INVIS, "It allows you to see invisible monsters."},
    {TELEPATHY, "It gives telepathic powers."},
    {SLOW_DIGEST, "It slows your metabolism."},
    {REGEN, "It speeds your regenerative powers."},
    {REFLECT, "It reflects bolts and arrows."},
    {SH_FIRE, "It produces a fiery sheath."},
    {SH_ELEC, "It produces an electric sheath."},
    {NO_MAGIC, "It produces an anti-magic shell."},
    {NO_TELE, "It prevents teleportation."},
    {XTRA_MIGHT, "It fires missiles with extra might."},
    {XTRA_SHOTS, "It fires missiles excessively fast."},
    {DRAIN_EXP, "It drains experience."},
    {TELEPORT, "It induces random teleportation."},
    {AGGRAVATE, "It aggravates nearby creatures."},
    {BLESSED, "It has been blessed by the gods."},
};

constexpr power_line lines_after_curse[] = {
    {TY_CURSE, "It carries an ancient foul curse."},      {IGNORE_ACID, "It cannot be harmed by acid."},
    {IGNORE_ELEC, "It cannot be harmed by electricity."}, {IGNORE_FIRE, "It cannot be harmed by fire."},
    {IGNORE_COLD, "It cannot be harmed by cold."},
};

constexpr int text_column = 15;
constexpr int title_row = 1;
constexpr int first_row = 2;
// Rows 2 to 21 hold the lines, 20 to a page; row 22 is left for a prompt.
constexpr int more_row = 22;

std::string_view light_line(const object& light) {
    // Asked first, so a fixed artefact gets this line even if it is also a torch or a lantern.
    if (light.is_fixed_artefact()) return "It provides light (radius 3) forever.";
    if (light.is(light_source::torch)) return "It provides light (radius 1) when fueled.";
    if (light.is(light_source::lantern)) return "It provides light (radius 2) when fueled.";
    return "It provides light (radius 2) forever.";
}

// Names the gravest curse alone: an object with both PERMA_CURSE and HEAVY_CURSE reads as
// permanently cursed. With neither flag the answer is still "cursed", so the caller must already
// know that there is a curse.
std::string_view curse_line(const object_flags& powers) {
    if (powers.has(PERMA_CURSE)) return "It is permanently cursed.";
    return powers.has(HEAVY_CURSE) ? "It is heavily cursed." : "It is cursed.";
}

attribute_lines describe_attributes(const object& item) {
    object_flags powers = object_flag_words(item);
    // Drops the weaker flag from this copy when the stronger one is there, so that dragons are
    // mentioned once. It has to come before the tables are read, since `add_lines` looks at the
    // same copy.
    if (powers.has(KILL_DRAGON)) powers.clear(SLAY_DRAGON);

    // Holds views and not copies, so each text has to outlive the list; the literals in this file
    // do.
    attribute_lines lines;
    const auto add_lines = [&](std::span<const power_line> table) {
        for (const power_line& line : table) {
            if (powers.has(line.power)) lines.push_back(line.text);
        }
    };
    // The flag alone decides that the three lines appear. Without a description the middle one
    // falls back on the placeholder, so the sentence has no gap.
    if (powers.has(ACTIVATE)) {
        lines.emplace_back("It can be activated for...");
        lines.push_back(activation_description(item).value_or(undefined_activation_text));
        lines.emplace_back("...if it is being worn.");
    }
    if (item.is(object_type::light)) lines.push_back(light_line(item));
    add_lines(lines_before_curse);
    if (item.is_cursed()) lines.push_back(curse_line(powers));
    add_lines(lines_after_curse);
    return lines;
}

void clear_page() {
    // Blanks from two columns left of the text, so that nothing from before touches the lines. The
    // title is written afterwards, because its own row is blanked too.
    for (int row = title_row; row < screen_rows; ++row) show_line("", row, text_column - 2);
    put_text_at("     Item Attributes:", title_row, text_column);
}

}  // namespace

bool show_object_attributes_screen(const object& item) {
    const attribute_lines lines = describe_attributes(item);
    if (lines.empty()) return false;

    // Made after the test for an empty list, so that path leaves the display as it was, and held
    // until the function returns, after the last key.
    const saved_screen screen;
    clear_page();
    int row = first_row;
    for (const std::string_view line : lines) {
        // Tested before a line is written, not after. With exactly 20 lines the loop ends at row
        // 22 and the closing prompt goes there; with 21 the pause comes first, and the last line
        // stands alone on a new page at row 2.
        if (row == more_row) {
            put_text_at("-- more --", row, text_column);
            read_key();
            clear_page();
            row = first_row;
        }
        put_text_at(line, row++, text_column);
    }
    put_text_at("[Press any key to continue]", row, text_column);
    read_key();
    return true;
}

}  // namespace duskmoor
