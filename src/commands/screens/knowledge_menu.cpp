/*
 * Builds lists of what the player has learnt and shows each as captioned text. The functions
 * behind the menu share one pattern: walk a game table, append a line to a string for each match,
 * and hand the string to the text browser. Nothing is cached, so a list reflects the tables at the
 * moment it is opened. The kill list takes its plurals from pluralise_name.
 */
#include "commands/screens/knowledge_menu.h"

#include "base/options.h"
#include "base/screens/text_browser.h"
#include "base/text/format.h"
#include "commands/screens/menu.h"
#include "data/artefact.h"
#include "files/sheet/character_sheet.h"
#include "monsters/allies.h"
#include "monsters/kill_count.h"
#include "monsters/monster_list.h"
#include "monsters/naming.h"
#include "objects/creation.h"
#include "objects/inventory.h"
#include "objects/naming.h"
#include "objects/object_list.h"
#include "objects/recipes.h"
#include "player/pending_work.h"

namespace duskmoor {
namespace {

constexpr std::string_view rule_line = "----------------------------------------------\n";

/// The list must not give away an artefact that is still waiting to be identified.
bool lies_unidentified(artefact_id id) {
    const auto is_unknown_copy = [id](const object& item) { return item.is(id) && !item.is_known(); };
    for (const object& item : live_objects()) {
        // Objects with a carrier are passed over, so an unidentified artefact held that way does
        // not keep its entry off the list.
        if (item.carrier == 0 && is_unknown_copy(item)) return true;
    }
    return std::any_of(inventory.begin(), inventory.end(), is_unknown_copy);
}

std::string bare_known_name(const object& item) {
    return build_object_name_as_known(item, article::without, name_detail::base);
}

void show_known_artefacts() {
    std::string list;
    for (const artefact_id id : all_artefact_ids) {
        const artefact& record = artefact_table[id];
        // The cheap tests come first, since lies_unidentified may scan every live object and the
        // inventory.
        if (!record.is_defined() || record.created == 0 || lies_unidentified(id)) continue;

        // The object is built from the record just to get a name; if that fails, the line falls
        // back to a fixed text.
        const std::optional<object> item = artefact_from_record(id);
        list += format_text("     The %s\n", item ? bare_known_name(*item) : "Unknown Artifact");
    }
    show_text_with_caption(list, "Artifacts Seen");
}

void show_known_uniques() {
    std::string list;
    for (const monster_race& race : ordinary_races()) {
        // A limit of zero living members marks a dead unique. It is listed even without a recorded
        // sighting, while a living one needs a sighting or the debug option.
        const bool dead = race.max_alive == 0;
        if (race.is_unique() && (dead || race.lore_sights != 0 || options.debug_know)) {
            list += format_text("     %s is %s\n", race.name(), dead ? "dead" : "alive");
        }
    }
    show_text_with_caption(list, "Known Uniques");
}

void show_known_objects() {
    std::string list;
    for (kind_index index = 1; index < object_kind_count; ++index) {
        const object_kind& kind = object_kind_table[index];
        if (!kind.flavour || !kind.aware || kind.has(object_flag::INSTA_ART)) continue;
        list += format_text("     %s\n", bare_known_name(init_object_from_kind(index)));
    }
    show_text_with_caption(list, "Known Objects");
}

std::string kill_line(const monster_race& race, int kills) {
    if (race.is_unique()) return format_text("     %s\n", race.name());
    if (kills > 1) return format_text("     %d %s\n", kills, pluralise_name(race.name()));
    // One kill of "copper coins" reads "1 pile of copper coins"; for several, pluralise_name
    // supplies the "piles of" itself.
    return format_text("     1 %s%s\n", str_contains(race.name(), "coins") ? "pile of " : "", race.name());
}

void show_kill_count() {
    std::string list = defeated_enemies_sentence() + "\n\n";
    for (const monster_race& race : ordinary_races()) {
        if (const int kills = defeated_of_race(race); kills > 0) list += kill_line(race, kills);
    }
    const int total = count_defeated_enemies();
    list += rule_line;
    list += format_text("   Total: %lu creature%s killed.\n", total, total == 1 ? "" : "s");
    show_text_with_caption(list, "Kill Count");
}

void show_current_allies() {
    std::string list;
    int count = 0;
    int level_sum = 0;
    for (monster_index index = monster_list_end - 1; index > 0; --index) {
        const monster& creature = monster_list[index];
        if (!creature.is_alive() || !monster_sides_with_player(creature)) continue;
        list += compose_monster_name(creature, {name_mode::indefinite_article, name_mode::as_seen}) + '\n';
        ++count;
        // Upkeep depends on both the number of allies and their summed levels, so both are
        // gathered in the same pass.
        level_sum += race_of(creature).level;
    }
    list += rule_line;
    list += format_text("              Total: %d all%s.\n", count, count == 1 ? "y" : "ies");
    list += format_text(" Max without upkeep: %d.\n", allies_without_upkeep());
    list += format_text("             Upkeep: %d%% mana.\n", ally_upkeep_percent(count, level_sum));
    show_text_with_caption(list, "Current Allies");
}

void show_known_recipes() {
    std::string list;
    for (int sval = 0; sval < potion_recipe_count; ++sval) {
        const potion_recipe& recipe = potion_recipes[sval];
        // Either of the two flags is enough to list a recipe; debug mode lists every one that can
        // be mixed.
        if (recipe.can_be_mixed() && (recipe.first_known || recipe.second_known || options.debug_mode)) {
            list += format_text(" %s\n", describe_potion_recipe(sval));
        }
    }
    show_text_with_caption(list, "Known Alchemical Combinations");
}

constexpr menu_entry knowledge_entries[] = {
    {"1", 4, "Display known artefacts", show_known_artefacts},
    {"2", 5, "Display known uniques", show_known_uniques},
    {"3", 6, "Display known objects", show_known_objects},
    {"4", 7, "Display kill count", show_kill_count},
    {"5", 8, "Display corruptions", show_corruption_list},
    {"6", 9, "Display current allies", show_current_allies},
    {"7", 10, "Display know alchemic formulas", show_known_recipes},
};

struct plural_ending {
    std::string_view singular;
    std::string_view plural;
};

// The first ending that fits wins. No two of these can fit the same name, as their last letters
// all differ, so the order matters only if an overlapping row is added. "wolf" becomes "wolves"
// and "vortex" becomes "vortices".
constexpr plural_ending plural_endings[] = {
    {"y", "ies"},     {"ouse", "ice"}, {"kelman", "kelmen"}, {"ex", "ices"},
    {"olf", "olves"}, {"ch", "ches"},  {"s", "ses"},
};

}  // namespace

void knowledge_menu_command() {
    run_screen_menu({.title = "Display current knowledge", .entries = knowledge_entries, .prompt_row = 12});
    redraw_all_command();
}

std::string pluralise_name(std::string_view name) {
    // This plural falls in the middle of the name, where none of the rules below would put it.
    if (str_contains(name, "Disembodied hand")) return "Disembodied hands that strangled people";
    if (const auto of = name.find(" of "); of != name.npos) {
        // Only the part before " of " takes the plural, without the table of endings: "Mistress of
        // Pain" becomes "Mistresses of Pain".
        const std::string_view head = name.substr(0, of);
        return format_text("%s%s%s", head, head.ends_with('s') ? "es" : "s", name.substr(of));
    }
    // Must come before the table, whose last row would turn "coins" into "coinses"; the same goes
    // for "Manes" below.
    if (str_contains(name, "coins")) return format_text("piles of %s", name);
    if (str_contains(name, "Manes")) return std::string(name);

    for (const auto& [singular, plural] : plural_endings) {
        // The singular ending is cut off before the plural one is added, so "harpy" is cut to
        // "harp" and becomes "harpies".
        if (name.ends_with(singular))
            return format_text("%s%s", name.substr(0, name.size() - singular.size()), plural);
    }
    return format_text("%ss", name);
}

}  // namespace duskmoor
