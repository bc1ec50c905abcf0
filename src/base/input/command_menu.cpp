/*
 * Shows a two-level menu of game commands over the screen and turns the player's choice into the
 * key of that command. Constant tables hold the entries, `menu_box` draws one table and runs its
 * key loop, and `command_menu_choose` opens the top box and, for an entry with children, a second
 * box over it. Going back from the second box returns to the first with its selection kept; going
 * back from the first gives escape.
 */
#include "base/input/command_menu.h"

#include <optional>
#include <span>
#include <string>

#include "base/game_hooks.h"
#include "base/input/read_key.h"
#include "base/terminal/saved_screen.h"
#include "base/terminal/text_output.h"
#include "base/text/format.h"

namespace duskmoor {
namespace {

// Without `first_child` the entry is a command, and `key` is what the menu gives back for it. With
// children, `key` only picks the entry.
struct menu_entry {
    std::string_view text;
    char key;
    const menu_entry* first_child = nullptr;
    std::size_t child_count = 0;
};

using menu = std::span<const menu_entry>;

// Keeps a pointer to the entries, not a copy, so the table must outlive the menu, as the constants
// here do.
constexpr menu_entry submenu(std::string_view text, char key, menu entries) {
    return {text, key, entries.data(), entries.size()};
}

constexpr menu_entry magic_menu[] = {
    {"Use", 'm'},
    {"See tips", 'b'},
    {"Study", 'G'},
    {"Special abilities", 'U'},
};
constexpr menu_entry action_menu[] = {
    {"Rest", 'R'},         {"Disarm a trap", 'D'},  {"Search", 's'},
    {"Look", 'l'},         {"Target", '*'},         {"Dig", 'T'},
    {"Go up stairs", '<'}, {"Go down stairs", '>'}, {"Search mode ON/OFF", 'S'},
};
constexpr menu_entry item_use_menu[] = {
    {"Read a scroll", 'r'}, {"Drink a potion", 'q'},      {"Use a staff", 'u'},
    {"Aim a wand", 'a'},    {"Zap a rod", 'z'},           {"Activate an equipment", 'A'},
    {"Eat", 'E'},           {"Fire missile weapon", 'f'}, {"Throw an item", 'v'},
};
constexpr menu_entry item_menu[] = {
    {"Get items", 'g'},        {"Drop an item", 'd'},       {"Destroy an item", 'k'},
    {"Inscribe an item", '{'}, {"Uninscribe an item", '}'}, {"Info about an item", 'I'},
    {"Inventory list", 'i'},
};
constexpr menu_entry equipment_menu[] = {
    {"Wear", 'w'},
    {"Take off", 't'},
    {"Refuel", 'F'},
    {"Equipment list", 'e'},
};
constexpr menu_entry door_menu[] = {
    {"Open", 'o'},
    {"Close", 'c'},
    {"Bash a door", 'B'},
    {"Jam a door", 'j'},
};
constexpr menu_entry information_menu[] = {
    {"Full map", 'M'},
    {"Map", 'L'},
    {"Level feeling", key::control('F')},
    {"Character status", 'C'},
    {"Identify symbol", '/'},
    {"Show prev messages", key::control('P')},
    {"Current time", key::control('T')},
    {"Various informations", '~'},
    {"Play record menu", '|'},
};
constexpr menu_entry option_menu[] = {
    {"Set options", '='},          {"Interact with macros", '@'}, {"Interact w/ visuals", '%'},
    {"Interact with colors", '&'}, {"Enter a user pref", '"'},    {"Reload auto-pick pref", '$'},
};
constexpr menu_entry other_menu[] = {
    {"Save and quit", key::control('X')},
    {"Save", key::control('S')},
    {"Documentation", '?'},
    {"Redraw", key::control('R')},
    {"Take note", ':'},
    {"Dump screen dump", ')'},
    {"Load screen dump", '('},
    {"Version info", 'V'},
};

// The top box does not show keys, so the last entry spells its own in its text. Ten entries fill
// the five rows inside the frame; more would run over its lower edge.
constexpr menu_entry command_menu_table[] = {
    submenu("Magic/Special", '1', magic_menu),      submenu("Action", '2', action_menu),
    submenu("Items(use)", '3', item_use_menu),      submenu("Items(other)", '4', item_menu),
    submenu("Equip", '5', equipment_menu),          submenu("Door/Box", '6', door_menu),
    submenu("Informations", '7', information_menu), submenu("Options", '8', option_menu),
    submenu("Other commands", '9', other_menu),     {"Documentation (?)", '?'},
};

constexpr int box_width = 54;
constexpr int box_height = 7;
constexpr int entries_per_row = 2;
constexpr int entry_width = 24;
constexpr position first_entry_offset{1, 4};
constexpr position submenu_offset{2, 8};
constexpr std::string_view selection_mark = "> ";

/// A menu on the screen. Its entries stand two to a row.
class menu_box {
public:
    menu_box(menu entries, position corner, bool shows_keys)
        : entries_(entries), corner_(corner), shows_keys_(shows_keys) {}

    /// Lets the player choose an entry; null for going back. The keys that steer win over those of entries.
    const menu_entry* choose() {
        while (true) {
            draw();
            const char typed = read_key();
            // Tested before the entries' keys, so 'z' goes back even where "Zap a rod" has that
            // key; that entry is chosen by moving to it and pressing Enter.
            if (is_one_of(typed, key::escape, '0', 'z', 'Z')) return nullptr;
            // A key that moves the selection is not looked up as an entry's key. In the top menu
            // '2' thus moves down instead of opening "Action", while '3' opens "Items(use)" at
            // once.
            if (key::is_enter(typed) || is_one_of(typed, ' ', 'x', 'X') ||
                (!move_selection(typed) && select_by_key(typed))) {
                // Puts the mark on the chosen entry, which a typed key may have changed since the
                // last drawing.
                draw();
                return &entries_[selected_];
            }
        }
    }

private:
    int count() const { return static_cast<int>(entries_.size()); }

    bool move_selection(char typed) {
        const int column = selected_ % entries_per_row;
        // Counts the rows of this column alone, so that up and down wrap without passing the last
        // entry: of seven entries the left column has (7 - 0 + 1) / 2 = 4 and the right one (7 - 1
        // + 1) / 2 = 3.
        const int rows = (count() - column + 1) / entries_per_row;
        const int row = selected_ / entries_per_row;

        if (is_one_of(typed, '2', 'j', 'J')) {
            selected_ = (row + 1) % rows * entries_per_row + column;
        } else if (is_one_of(typed, '8', 'k', 'K')) {
            selected_ = (row + rows - 1) % rows * entries_per_row + column;
        } else if (is_one_of(typed, '4', '6', 'h', 'l', 'H', 'L')) {
            // With two columns, left and right are the same step. A last entry alone in its row
            // goes to the one before it: of seven, index 6 goes to 5. A menu needs at least two
            // entries, since a single one would step to -1.
            selected_ += column == 1 || selected_ == count() - 1 ? -1 : 1;
        } else {
            return false;
        }
        return true;
    }

    bool select_by_key(char typed) {
        for (int i = 0; i < count(); ++i) {
            if (entries_[i].key != typed) continue;
            selected_ = i;
            return true;
        }
        return false;
    }

    std::string label_of(const menu_entry& entry) const {
        if (!shows_keys_) return std::string(entry.text);
        if (key::is_control(entry.key))
            return format_text("%s (^%c)", entry.text, key::control_letter(entry.key));
        return format_text("%s (%c)", entry.text, entry.key);
    }

    position place_of(int index) const {
        return corner_ + first_entry_offset +
               position{index / entries_per_row, index % entries_per_row * entry_width};
    }

    void draw_frame_row(int row, char left, char middle, char right) const {
        put_text_at(left + std::string(box_width - 2, middle) + right, corner_.y + row, corner_.x);
    }

    // The whole box is painted each time, which wipes the mark from its old place. The cursor is
    // put on the player's cell last, after the text output.
    void draw() const {
        draw_frame_row(0, '/', '-', '\\');
        for (int row = 1; row < box_height - 1; ++row) draw_frame_row(row, '|', ' ', '|');
        draw_frame_row(box_height - 1, '\\', '-', '/');

        for (int i = 0; i < count(); ++i) put_text_at(label_of(entries_[i]), place_of(i).y, place_of(i).x);
        put_text_at(selection_mark, place_of(selected_).y, place_of(selected_).x - length_of(selection_mark));

        const position player_cell = game_hooks.locate_player().cell;
        cursor_to_row_col(player_cell.y, player_cell.x);
    }

    menu entries_;
    position corner_;
    bool shows_keys_;
    int selected_ = 0;
};

/// The menu opens in the half of the screen in which the player is not.
position top_menu_corner() {
    // With both boxes open, the menu covers rows 2 to 10 from the upper corner and rows 13 to 21
    // from the lower one.
    constexpr int rows_of_upper_half = 11;
    constexpr position upper_corner{2, 15};
    constexpr position lower_corner{13, 15};
    return game_hooks.locate_player().rows_below_panel_top < rows_of_upper_half ? lower_corner : upper_corner;
}

}  // namespace

char command_menu_choose() {
    clear_top_line();
    const screen_snapshot under_menu;

    const position corner = top_menu_corner();
    menu_box top_menu(command_menu_table, corner, false);
    while (const menu_entry* entry = top_menu.choose()) {
        if (!entry->first_child) return entry->key;

        menu_box commands({entry->first_child, entry->child_count}, corner + submenu_offset, true);
        if (const menu_entry* command = commands.choose()) return command->key;
        // Drawing the top box again covers only its own area, and the second box sticks out of it
        // by two rows and eight columns, so the screen is restored first.
        term_restore_snapshot();
    }
    return key::escape;
}

}  // namespace duskmoor
