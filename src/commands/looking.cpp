/*
 * Lets the player look around without acting: choose a target, scroll the map by sectors, or ask
 * what a symbol means. Scrolling changes the shared panel indices, derives the bounds from them
 * and redraws at once, until the prompt is cancelled and the view goes back to the player. A
 * symbol query becomes a header, then a list of known races, which is sorted in the order asked
 * for and browsed one race at a time.
 */
#include "commands/looking.h"

#include <optional>
#include <string>
#include <vector>

#include "base/input/keymaps.h"
#include "base/input/read_key.h"
#include "base/messages.h"
#include "base/options.h"
#include "base/prompts.h"
#include "base/terminal/saved_screen.h"
#include "base/terminal/term.h"
#include "base/terminal/text_output.h"
#include "commands/symbol_descriptions.h"
#include "data/monster_race.h"
#include "monsters/race_order.h"
#include "monsters/recall.h"
#include "player/look.h"
#include "player/panel.h"
#include "player/pending_work.h"
#include "player/quicksort.h"
#include "world/geometry.h"
#include "world/tracking.h"

namespace duskmoor {
namespace {

position shown_sector() { return {panel_row, panel_col}; }

// From home [1,1] a view of [0,2] has the offset -1,1 and reads "which is North East of your
// sector". With no offset the bearing stays empty and the text reads "which is your sector".
std::string sector_prompt(position home) {
    const position offset = shown_sector() - home;
    std::string bearing;
    if (offset.y != 0) bearing += offset.y < 0 ? " North" : " South";
    if (offset.x != 0) bearing += offset.x < 0 ? " West" : " East";
    if (!bearing.empty()) bearing += " of";
    return format_text("Map sector [%d,%d], which is%s your sector.  Direction?", panel_row, panel_col,
                       bearing);
}

/// Even at the last sector this may scroll: a panel that was centred on the player lies between two.
void scroll_sector(direction way) {
    const position sector =
        nearest_grid_within({0, 0, panel_row_limit, panel_col_limit}, step(shown_sector(), way));
    panel_row = sector.y;
    panel_col = sector.x;
    // The bounds come from the two indices, so both must be set first. The pending work runs now
    // so that the map has moved before the next prompt.
    panel_bounds_from_panel_index();
    request(UPDATE_MONSTERS, REDRAW_MAP);
    run_pending_work();
}

// The keys that ask for a whole list of races, not for a symbol.
constexpr char all_races_key = key::control('A');
constexpr char uniques_key = key::control('U');
constexpr char non_uniques_key = key::control('N');

std::string query_header(char query) {
    if (query == all_races_key) return "Full monster list.";
    if (query == uniques_key) return "Unique monster list.";
    if (query == non_uniques_key) return "Non-unique monster list.";
    return format_text("%c - %s.", query, symbol_description(query));
}

// The special keys are tested before the symbol and must agree with those in query_header; a key
// added to one alone would be treated as a plain symbol in the other.
bool matches_query(const monster_race& race, char query) {
    if (query == all_races_key) return true;
    if (query == uniques_key) return race.is_unique();
    if (query == non_uniques_key) return !race.is_unique();
    return race.default_char == query;
}

std::vector<race_index> known_races_matching(char query) {
    std::vector<race_index> races;
    // Index 0 and the slots from ghost_race_slot on are never listed.
    for (race_index index = 1; index < ghost_race_slot; ++index) {
        const monster_race& race = monster_race_table[index];
        const bool known = options.debug_know || race.lore_sights != 0;
        if (race.is_defined() && known && matches_query(race, query)) races.push_back(index);
    }
    return races;
}

std::optional<race_order> ask_recall_order() {
    put_text_at("Recall details? (k/p/y/n): ", 0, 40);
    switch (read_key()) {
        case 'k': return race_order::kills;
        case 'p': return race_order::level;
        case 'y': return race_order::index;
        // Any other key declines, not only 'n'.
        default: return std::nullopt;
    }
}

/// Shows a race by its name or in full, and returns the key pressed.
char show_race(race_index race, bool in_full) {
    set_recall_race(race);
    // Redraws caused by the newly tracked race must finish before the screen is saved below.
    run_pending_work();

    const screen_snapshot covered;
    in_full ? show_race_recall(race) : write_recall_header(race);
    term_write_text(colour::white, " [(r)ecall, ESC]");
    return read_key();
}

/// Steps through a list from its end down.
void browse_races(const std::vector<race_index>& races) {
    const int count = static_cast<int>(races.size());
    bool in_full = false;
    // Starts at the last race. '-' goes back up the list and other keys go down; stepping past
    // either end finishes, unless the list wraps. An empty list shows nothing.
    for (int current = count - 1; current >= 0 && current < count;) {
        const char pressed = show_race(races[current], in_full);
        if (pressed == key::escape) return;
        if (pressed == 'r') {
            in_full = !in_full;
            continue;
        }
        current += pressed == '-' ? 1 : -1;
        // Adding count first keeps the remainder from going negative: with 5 races, stepping down
        // from 0 gives (-1 + 5) % 5 = 4.
        if (options.expand_list) current = (current + count) % count;
    }
}

}  // namespace

void look_command() {
    if (run_target_selection(selection_mode::look)) message_show("Target Selected.");
}

void target_command() {
    message_show(run_target_selection(selection_mode::target) ? "Target Selected." : "Target Aborted.");
}

void locate_map_sector_command() {
    // Fixed for the whole loop, so each prompt gives its bearing from the sector where the command
    // began.
    const position home = shown_sector();
    while (const std::optional<char> pressed = prompt_key(sector_prompt(home))) {
        const direction way = keymap_direction_of_key(*pressed);
        way == direction::none ? bell_request() : scroll_sector(way);
    }
    keep_player_on_panel();
    request(UPDATE_MONSTERS, REDRAW_MAP, WINDOW_OVERHEAD);
    run_pending_work();
}

void identify_symbol_command() {
    const std::optional<char> query = prompt_key("Enter character to be identified: ");
    if (!query) return;
    const std::string header = query_header(*query);
    show_line(header, 0, 0);

    std::vector<race_index> races = known_races_matching(*query);
    // The header stays on screen, as it is the whole answer when no known race matches.
    if (races.empty()) return;
    const std::optional<race_order> order = ask_recall_order();
    // Written again because the recall question was put on the same row.
    show_line(header, 0, 0);
    if (!order) return;

    // Browsing begins at the end, so the race that sorts last is shown first.
    sort_with_callbacks(races,
                        [&](race_index a, race_index b) { return compare_races_for_listing(*order, a, b); });
    browse_races(races);
}

}  // namespace duskmoor
