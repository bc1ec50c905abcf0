/*
 * Offers the player a menu of innate powers and runs the one chosen. list_powers gathers entries
 * from race, birth sign and corruptions, each pairing a line of text with a callable that is ready
 * to run. choose_entry reads keys until one names an entry or the player gives up, and the command
 * then calls it. The menu has to stay alive and unchanged from the choice to the call, because the
 * choice is a pointer into it.
 */
#include "commands/innate_powers.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/input/keys.h"
#include "base/messages.h"
#include "base/prompts.h"
#include "base/terminal/saved_screen.h"
#include "base/terminal/term.h"
#include "base/terminal/text_output.h"
#include "commands/powers/birth_powers.h"
#include "commands/powers/corruption_powers.h"
#include "monsters/monster_list.h"
#include "monsters/naming.h"
#include "player/panel.h"
#include "player/tables/powers.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

/// The key of each entry; there is one for every power that a character can have at once.
constexpr std::string_view entry_labels = "abcdefghijklmnopqrstuvwxyz0123456789";

// The callable takes no arguments, so whatever a power needs has to be bound into it when the
// entry is built.
struct menu_entry {
    std::string text;
    std::function<void()> use;
};

using power_menu = std::vector<menu_entry>;

bool has_allies() {
    for (const monster& creature : live_monsters()) {
        if (monster_sides_with_player(creature)) return true;
    }
    return false;
}

void dismiss_allies() {
    const bool all = ask_yes_no("Dismiss all allies? ");
    int dismissed = 0;
    // Going from the end down to index 1 means that a removal which shifts later entries leaves
    // those still to be visited in place. Index 0 is not touched.
    for (monster_index index = monster_list_end - 1; index > 0; --index) {
        monster& creature = monster_list[index];
        if (!monster_sides_with_player(creature)) continue;
        // A yes to the first question skips the ones for single allies; a no asks about each in
        // turn.
        if (all ||
            ask_yes_no(format_text("Dismiss %s? ", compose_monster_name(creature, name_mode::as_seen)))) {
            remove_monster(creature);
            ++dismissed;
        }
    }
    message_show_formatted("You have dismissed %d all%s.", dismissed, dismissed == 1 ? "y" : "ies");
}

std::string entry_text(const power_entry& power, std::string_view origin = {}) {
    // A power above the player's level is still listed, with the level it needs in place of its
    // usual summary.
    const std::string terms = player.level < power.minimum_level
                                  ? format_text("unusable until level %d", power.minimum_level)
                                  : power_summary(power);
    return format_text("%-20s (%s%s)", power.name, origin, terms);
}

power_menu list_powers(const draconian_breath& plain_breath) {
    // The order of insertion fixes the keys: race first, then birth sign, then corruptions in the
    // order held. With a racial and a sign power, the first corruption power gets c.
    power_menu menu;
    if (const power_entry* power = racial_power_table(player.race))
        menu.push_back({entry_text(*power, "racial, "), use_racial_power});
    if (const power_entry* power = birth_sign_power_table(player.sign))
        menu.push_back({entry_text(*power), [plain_breath] { use_birth_sign_power(plain_breath); }});
    for (const corruption held : player.corruptions) {
        if (const power_entry* power = corruption_power_table(held))
            menu.push_back({entry_text(*power), [held] { use_corruption_power(held); }});
    }
    return menu;
}

/// Draws as many entries as fit over the map, between two blank rows.
void draw_menu(const power_menu& menu) {
    const int column = panel_screen_origin.x;
    const int rows = term_dimensions().height;
    int row = panel_screen_origin.y;
    show_line("", row++, column);
    // Entries beyond the bottom of the screen are not drawn, yet their keys still work.
    for (std::size_t i = 0; i < menu.size() && row < rows; ++i)
        show_line(format_text("%c) %s", entry_labels[i], menu[i].text), row++, column);
    if (row < rows) show_line("", row, column);
}

/// The entry that a key names, if any.
const menu_entry* entry_of_key(const power_menu& menu, char pressed) {
    if (pressed == key::enter && menu.size() == 1) return &menu.front();
    const std::size_t index = entry_labels.find(to_lower(pressed));
    // A key that is no label gives npos, which is larger than any menu size, so this one
    // comparison rejects both unknown keys and labels past the last entry.
    return index < menu.size() ? &menu[index] : nullptr;
}

const menu_entry* choose_entry(const power_menu& menu) {
    // An empty menu is handled apart because size() - 1 would wrap round to a huge index.
    const char last_label = menu.empty() ? list_letter(-1) : entry_labels[menu.size() - 1];
    const std::string prompt =
        format_text("(Powers %c-%c, *=List, ESC=exit) Use which power? ", entry_labels.front(), last_label);

    // Holds the screen beneath the list while the list is shown. Resetting it puts the map back,
    // and so does leaving the function, so the list is gone before the chosen power runs.
    std::optional<screen_snapshot> under_list;
    while (const std::optional<char> pressed = prompt_key_repeatable(prompt)) {
        if (is_one_of(*pressed, ' ', '*', '?')) {
            if (under_list) {
                under_list.reset();
            } else {
                // The snapshot must be taken before drawing, or it would save the list instead of
                // the map.
                under_list.emplace();
                draw_menu(menu);
            }
        } else if (const menu_entry* entry = entry_of_key(menu, *pressed)) {
            // A capital letter asks for confirmation first; a no returns to the prompt rather than
            // leaving the menu.
            if (!is_upper(*pressed) || ask_yes_no(format_text("Use %s? ", entry->text))) return entry;
        } else {
            bell_request();
        }
    }
    return nullptr;
}

}  // namespace

void use_innate_power_command() {
    // Cleared first, so a refusal or a cancelled menu takes no time. A power that does take time
    // has to set the cost itself.
    action_cost = 0;
    power_menu menu = list_powers(draw_plain_breath());
    if (player.is(timed::confused)) return message_show("You are too confused to use any powers!");
    if (menu.empty() && player.is(sign_id::free)) return message_show("You have no powers to activate.");

    // Added last so that the keys of the powers stay the same whether or not allies are about, and
    // before choose_entry because growing the vector could invalidate its pointer.
    if (has_allies()) menu.push_back({"dismiss allies", dismiss_allies});
    if (const menu_entry* chosen = choose_entry(menu)) chosen->use();
}

}  // namespace duskmoor
