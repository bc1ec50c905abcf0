/*
 * Draws the effects page as three columns side by side: the weapon's powers, the temporary effects
 * and the nuisances. The powers fill their whole table, with a mark or a dot in every row, while
 * the two lists share one routine that prints just the lines that hold. What it tells of objects
 * comes from their known flags. Nothing is cleared here, so the caller must blank the screen
 * first.
 */
#include "files/sheet/effects_page.h"

#include <utility>
#include <vector>

#include "base/terminal/text_output.h"
#include "base/text/strings.h"
#include "objects/glyphs.h"
#include "objects/inventory.h"
#include "objects/knowledge.h"
#include "objects/naming.h"
#include "player/player.h"

namespace duskmoor {
namespace {

using enum object_flag;

struct weapon_power_row {
    std::string_view label;
    object_flag flag;
    colour attr;
    // Drawn when the weapon has the power; the two Execute rows replace it with a star.
    std::string_view mark = "+";
};

// Every label is 19 characters long, which lines the marks up: with the left edge at 2, they stand
// in column 21. The 19 powers take rows 3 to 21.
constexpr weapon_power_row weapon_powers[] = {
    {"Slay Angel        :", SLAY_ANGEL, colour::white},
    {"Slay Animal       :", SLAY_ANIMAL, colour::green},
    {"Slay Demon        :", SLAY_DEMON, colour::red},
    {"Slay Dragon       :", SLAY_DRAGON, colour::umber},
    {"Slay Evil         :", SLAY_EVIL, colour::light_dark},
    {"Slay Giant        :", SLAY_GIANT, colour::umber},
    {"Slay Undead       :", SLAY_UNDEAD, colour::white},
    {"Execute Angel     :", KILL_ANGEL, colour::violet, "*"},
    {"Execute Dragon    :", KILL_DRAGON, colour::violet, "*"},
    {"Blessed           :", BLESSED, colour::white},
    {"Chaotic           :", CHAOTIC, colour::red},
    {"Vampiric          :", VAMPIRIC, colour::light_dark},
    {"Vorpal            :", VORPAL, colour::violet},
    {"Impact            :", IMPACT, colour::umber},
    {"Fire Branded      :", BRAND_FIRE, colour::red},
    {"Ice Branded       :", BRAND_COLD, colour::white},
    {"Lightning Branded :", BRAND_ELEC, colour::yellow},
    {"Dripping Acid     :", BRAND_ACID, colour::blue},
    {"Dripping Poison   :", BRAND_POIS, colour::blue},
};

constexpr std::pair<timed, std::string_view> effect_lines[] = {
    {timed::stunned, "Stunned."},
    {timed::cut, "Bleeding."},
    {timed::terrified, "Terrified."},
    {timed::poisoned, "Poisoned."},
    {timed::slowed, "Slowed."},
    {timed::confused, "Confused."},
    {timed::blind, "Blinded."},
    {timed::paralyzed, "Paralyzed."},
    {timed::resist_fire, "Fire resistant."},
    {timed::resist_cold, "Cold resistant."},
    {timed::resist_elec, "Lightning resistant."},
    {timed::resist_acid, "Acid resistant."},
    {timed::resist_poison, "Poison resistant."},
    {timed::blessed, "Righteous."},
    {timed::heroic, "Heroic."},
    {timed::raging, "Killer."},
    {timed::hastened, "Hastened."},
    {timed::shielded, "Stone skin."},
    {timed::protected_from_evil, "Protected from evil."},
    {timed::incorporeal, "Wraithform."},
    {timed::invulnerable, "Invulnerable."},
    {timed::psychic, "Telepathic."},
    {timed::seeing_invisible, "Second Sight"},
    {timed::seeing_infrared, "Infravision"},
    {timed::anti_magical, "Anti-magic Shell"},
};

constexpr std::pair<object_flag, std::string_view> nuisance_lines[] = {
    {NO_TELE, "No teleport."},
    {NO_MAGIC, "No magic."},
    {TY_CURSE, "Evil curse."},
    {DRAIN_EXP, "Experience loss."},
    {AGGRAVATE, "Aggravation."},
    {CURSED, "Cursed equipment."},
    {HEAVY_CURSE, "Heavily cursed equipment."},
    {PERMA_CURSE, "Permanently cursed equipment."},
    {TELEPORT, "You teleport at random."},
};

void draw_weapon_powers() {
    constexpr int left = 2;
    const object& weapon = inventory[slot::weapon];
    const object_flags flags = object_known_flag_words(weapon);
    int row = 2;

    // An empty hand has no symbol to draw, but the name line and the table below it are still
    // written.
    if (!weapon.empty()) {
        const glyph look = object_glyph(weapon);
        put_text_colored_at(look.attr, {&look.symbol, 1}, row, left);
    }
    put_text_at(build_object_name(weapon), row++, left + 2);

    for (const weapon_power_row& power : weapon_powers) {
        const bool has = flags.has(power.flag);
        put_text_at(power.label, row, left);
        put_text_colored_at(has ? power.attr : colour::slate, has ? power.mark : ".", row++,
                            left + length_of(power.label));
    }
}

/// Lists under a heading those `lines` whose condition `holds`.
void draw_list(std::string_view heading, int column, const auto& lines, auto holds) {
    // Three rows below the weapon's name in row 2, so a long name can run on above the lists
    // without touching them.
    constexpr int heading_row = 5;
    put_text_at(heading, heading_row, column);
    int row = heading_row;
    for (const auto& [condition, text] : lines) {
        // The row moves on only for a line that holds, so the list has no gaps: two hits fill rows
        // 6 and 7.
        if (holds(condition)) put_text_at(text, ++row, column);
    }
    // The row has not moved, so no line held.
    if (row == heading_row) put_text_at("None", row + 1, column);
}

}  // namespace

void draw_effects_page() {
    // The known flags of all worn items are merged, so a nuisance that two items share is listed
    // once.
    object_flags worn;
    for (const object& item : worn_items()) worn |= object_known_flag_words(item);

    draw_weapon_powers();
    draw_list("Temporary effects:", 25, effect_lines, [](timed effect) { return player.is(effect); });
    draw_list("Nuisances :", 49, nuisance_lines, [&](object_flag flag) { return worn.has(flag); });
}

}  // namespace duskmoor
