/*
 * Builds the two screens that tell the player about his own state. Each collects its sentences in
 * a list of lines and then hands the list to a shared pager, which saves the screen, shows the
 * lines page by page and waits for keys. Most sentences come from tables that pair an object flag
 * with its text, so a new flag usually needs just a new row. The attributes screen reads two
 * sources: the player's own abilities, and the merged flags of the items he wears.
 */
#include "magic/effects/self_knowledge.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/input/read_key.h"
#include "base/messages.h"
#include "base/terminal/saved_screen.h"
#include "base/terminal/text_output.h"
#include "objects/inventory.h"
#include "objects/knowledge.h"
#include "player/corruptions.h"
#include "player/stats.h"
#include "player/tables/powers.h"
#include "player/timed_effects.h"

namespace duskmoor {
namespace {

using enum object_flag;
using text_lines = std::vector<std::string>;

// One sentence, or a part of one, that is shown when a set of flags holds the flag. The text is a
// view, so it must outlive the table; the string literals used here do.
struct flag_line {
    object_flag flag;
    std::string_view text;
};

// Drawbacks are kept apart from the abilities because they are listed among the passing
// conditions, before the good news.
constexpr flag_line affliction_lines[] = {
    {AGGRAVATE, "You aggravate monsters."},
    {TELEPORT, "Your position is very uncertain."},
};

// The order of rows in this and the other tables is the order on the screen.
constexpr flag_line ability_lines[] = {
    {SEE_INVIS, "You can see invisible creatures."},
    {FEATHER, "You can fly."},
    {FREE_ACT, "You have free action."},
    {REGEN, "You regenerate quickly."},
    {SLOW_DIGEST, "Your appetite is small."},
    {TELEPATHY, "You have ESP."},
    {HOLD_LIFE, "You have a firm hold on your life force."},
    {REFLECT, "You reflect arrows and bolts."},
    {SH_FIRE, "You are surrounded with a fiery aura."},
    {SH_ELEC, "You are surrounded with electricity."},
    {NO_MAGIC, "You are surrounded by an anti-magic shell."},
    {NO_TELE, "You cannot teleport."},
    {LITE, "You are carrying a permanent light."},
};

// Sustained attributes follow the resistances here. The elements are missing because they have
// grades and get their own table.
constexpr flag_line resistance_lines[] = {
    {RES_LITE, "You are resistant to bright light."},
    {RES_DARK, "You are resistant to darkness."},
    {RES_CONF, "You are resistant to confusion."},
    {RES_SOUND, "You are resistant to sonic attacks."},
    {RES_DISEN, "You are resistant to disenchantment."},
    {RES_CHAOS, "You are resistant to chaos."},
    {RES_SHARDS, "You are resistant to blasts of shards."},
    {RES_NEXUS, "You are resistant to nexus attacks."},
    {RES_NETHER, "You are resistant to nether forces."},
    {RES_FEAR, "You are completely fearless."},
    {RES_BLIND, "Your eyes are resistant to blindness."},
    {SUST_STR, "Your strength is sustained."},
    {SUST_INT, "Your intelligence is sustained."},
    {SUST_WIS, "Your wisdom is sustained."},
    {SUST_CON, "Your constitution is sustained."},
    {SUST_DEX, "Your dexterity is sustained."},
    {SUST_CHA, "Your charisma is sustained."},
};

/// Each completes "Your ... is affected by your equipment."
constexpr flag_line bonus_subjects[] = {
    {STR, "strength"},      {INT, "intelligence"},       {WIS, "wisdom"},      {DEX, "dexterity"},
    {CON, "constitution"},  {CHA, "charisma"},           {STEALTH, "stealth"}, {SEARCH, "searching ability"},
    {INFRA, "infravision"}, {TUNNEL, "digging ability"}, {SPEED, "speed"},     {BLOWS, "attack speed"},
};

// Whole sentences about the weapon, used only while the weapon slot is filled.
constexpr flag_line weapon_lines[] = {
    {BLESSED, "Your weapon has been blessed by the gods."},
    {CHAOTIC, "Your weapon is branded with Abyssal runes."},
    {IMPACT, "The impact of your weapon can cause earthquakes."},
    {VORPAL, "Your weapon is very sharp."},
    {VAMPIRIC, "Your weapon drains life from your foes."},
    {BRAND_ACID, "Your weapon melts your foes."},
    {BRAND_ELEC, "Your weapon shocks your foes."},
    {BRAND_FIRE, "Your weapon burns your foes."},
    {BRAND_COLD, "Your weapon freezes your foes."},
    {BRAND_POIS, "Your weapon poisons your foes."},
    {SLAY_ANIMAL, "Your weapon strikes at animals with extra force."},
    {SLAY_EVIL, "Your weapon strikes at evil with extra force."},
    {SLAY_UNDEAD, "Your weapon strikes at undead with holy wrath."},
    {SLAY_DEMON, "Your weapon strikes at demons with holy wrath."},
    {SLAY_ANGEL, "Your weapon is especially deadly against fallen angels."},
    {KILL_ANGEL, "Your weapon is a great bane of fallen angels"},
    {SLAY_GIANT, "Your weapon is especially deadly against giants."},
    {SLAY_DRAGON, "Your weapon is especially deadly against dragons."},
    {KILL_DRAGON, "Your weapon is a great bane of dragons."},
};

// The ways to withstand one element, from permanent immunity to a temporary resistance. The
// immunity is optional because poison has none.
struct element_row {
    std::string_view name;
    std::optional<object_flag> immunity;
    object_flag resistance;
    timed timed_resistance;
};

constexpr element_row elements[] = {
    {"acid", IM_ACID, RES_ACID, timed::resist_acid},
    {"lightning", IM_ELEC, RES_ELEC, timed::resist_elec},
    {"fire", IM_FIRE, RES_FIRE, timed::resist_fire},
    {"cold", IM_COLD, RES_COLD, timed::resist_cold},
    {"poison", std::nullopt, RES_POIS, timed::resist_poison},
};

// Turns a count into rough words. The limits are inclusive: 20 turns read "for a while" and 21
// "for a long while".
std::string_view duration_words(int turns) {
    if (turns <= 5) return "for a short time";
    if (turns <= 10) return "for a little while";
    if (turns <= 20) return "for a while";
    if (turns <= 50) return "for a long while";
    if (turns <= 100) return "for a long time";
    return turns <= 200 ? "for a very long time" : "for an incredibly long time";
}

// Shows the lines under a title that stays on row 1 through all pages. Text fills rows 2 to 21, so
// a page holds 20 lines: 25 lines give a page of 20, a prompt, and a page of 5.
void show_pages(std::string_view title, const text_lines& lines) {
    constexpr int margin = 13;
    constexpr int text_column = 15;
    constexpr int first_row = 2;
    constexpr int more_row = 22;
    // Clears from the given row down, so the first page can wipe the title row too while later
    // pages leave it alone.
    const auto blank_rows = [](int first) {
        for (int row = first; row < screen_rows; ++row) show_line("", row, margin);
    };

    // Waiting messages are dealt with before the screen is saved, so that they do not mix with the
    // page.
    message_flush();
    // The snapshot is not used by name; it works through its lifetime and has to stay in scope
    // until the last key is read.
    const screen_snapshot snapshot;
    blank_rows(1);
    show_line(title, 1, text_column);
    int row = first_row;
    for (const std::string& line : lines) {
        // Tested before a line is drawn, so the prompt appears only when another line follows.
        // Exactly 20 lines leave the row at 22 with no such prompt, and the closing text goes
        // there instead.
        if (row == more_row) {
            show_line("-- more --", row, text_column);
            read_key();
            row = first_row;
            blank_rows(row);
        }
        show_line(line, row++, text_column);
    }
    show_line("[Press any key to continue]", row, margin);
    read_key();
}

void add_lines(text_lines& lines, std::span<const flag_line> rows, const object_flags& flags) {
    for (const flag_line& row : rows) {
        if (flags.has(row.flag)) lines.emplace_back(row.text);
    }
}

// Adds nothing for a null entry, or for a power whose minimum level the player has not reached.
// This lets callers pass a table lookup straight in.
void add_power(text_lines& lines, const power_entry* power) {
    if (power && power->minimum_level <= player.level)
        lines.push_back(format_text("You can %s (%s)", power->name, power_summary(*power)));
}

void add_conditions(text_lines& lines) {
    // The first character of each description is left out. A description must hold at least one
    // character, since substr(1) throws on an empty view.
    for (const std::string_view description : corruption_descriptions())
        lines.emplace_back(description.substr(1));
    // Names the running effects without their length; the other screen adds the duration.
    for (const timed effect : all_timed_effects) {
        if (player.is(effect))
            lines.push_back(format_text("You are temporarily %s.", timed_effect_table(effect).name));
    }
    add_lines(lines, affliction_lines, player.abilities);
    if (player.confusing_touch) lines.emplace_back("Your hands are glowing dull red.");
    if (player.searching) lines.emplace_back("You are looking around very carefully.");
    if (player.spells_to_learn > 0) lines.emplace_back("You can learn some spells/prayers.");
    if (player.recall_countdown > 0) lines.emplace_back("You will soon be recalled.");
    if (player.infravision > 0) lines.emplace_back("Your eyes are sensitive to infrared light.");
}

// Gives at most one line for each element, the strongest that applies. Immunity hides the
// resistances, and a temporary resistance counts here only on top of a permanent one; on its own
// it adds no line.
void add_elements(text_lines& lines) {
    for (const element_row& element : elements) {
        // The optional is tested before it is read, so the poison row falls through to the
        // resistances.
        if (element.immunity && player.has(*element.immunity)) {
            lines.push_back(format_text("You are completely immune to %s.", element.name));
        } else if (player.has(element.resistance) && player.is(element.timed_resistance)) {
            lines.push_back(format_text("You resist %s exceptionally well.", element.name));
        } else if (player.has(element.resistance)) {
            lines.push_back(format_text("You are resistant to %s.", element.name));
        }
    }
}

void add_equipment(text_lines& lines) {
    object_flags flags;
    // Flags of all worn items are merged first, so a bonus given by two rings is reported once.
    for (const object& item : worn_items()) flags |= object_flag_words(item);
    // These lines say that an attribute is affected, not by how much or in which direction.
    for (const flag_line& bonus : bonus_subjects) {
        if (flags.has(bonus.flag))
            lines.push_back(format_text("Your %s is affected by your equipment.", bonus.text));
    }
    // With an empty weapon slot, flags from other gear must not produce sentences about a weapon.
    if (!inventory[slot::weapon].empty()) add_lines(lines, weapon_lines, flags);
}

}  // namespace

void show_active_magic() {
    text_lines lines;
    // Joins a state and a duration into one sentence, as in "You are waiting to be recalled for a
    // while."
    const auto add = [&lines](std::string_view state, std::string_view duration) {
        lines.push_back(format_text("You are %s %s.", state, duration));
    };
    for (const timed effect : all_timed_effects) {
        if (player.is(effect)) add(timed_effect_table(effect).name, duration_words(player.timed[effect]));
    }
    // The glow on the hands ends with a blow rather than after some turns, so it gets fixed words
    // in place of a duration.
    if (player.confusing_touch) add("covered with confusing magics", "until you hit a monster");
    if (player.recall_countdown != 0) add("waiting to be recalled", duration_words(player.recall_countdown));
    show_pages("     Your Current Magic:", lines);
}

void show_attributes_screen() {
    text_lines lines;
    // The calls below fix the order of the screen: powers, conditions, abilities, elements, other
    // resistances, equipment.
    add_power(lines, birth_sign_power_table(player.sign));
    add_power(lines, racial_power_table(player.race));
    add_conditions(lines);
    add_lines(lines, ability_lines, player.abilities);
    add_elements(lines);
    add_lines(lines, resistance_lines, player.abilities);
    add_equipment(lines);
    show_pages("     Your Attributes:", lines);
}

}  // namespace duskmoor
