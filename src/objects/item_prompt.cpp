/*
 * Lets the player pick one item from the pack, the equipment or the floor, and hands back a
 * reference to it or nothing. choose_item first tries the item recorded for a repeated command,
 * and otherwise builds an item_prompt, which works out once which letters may be chosen and then
 * reads keys until one ends it. Each key goes through handle to a method that changes the list,
 * refuses with a bell or chooses. A choice must still pass the questions its inscription calls
 * for, and declining them ends the prompt with nothing chosen.
 */
#include "objects/item_prompt.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/input/command_repeat.h"
#include "base/input/command_request.h"
#include "base/input/read_key.h"
#include "base/inscriptions.h"
#include "base/messages.h"
#include "base/options.h"
#include "base/prompts.h"
#include "base/terminal/saved_screen.h"
#include "base/terminal/text_output.h"
#include "objects/item_lists.h"
#include "objects/naming.h"
#include "player/pending_work.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

constexpr int item_source_count = 3;
constexpr std::size_t longest_floor_list = 23;

/// A grid's pile, as far as a list can show it.
std::vector<item_ref> list_floor_items_at(position at) {
    std::vector<item_ref> pile;
    if (!fully_inside_level(at)) return pile;
    for (const object& item : objects_at(at)) {
        // Objects past the limit are left out, so they can be neither lettered nor reached by a
        // repeated command.
        if (pile.size() < longest_floor_list) pile.push_back(item_ref::on_floor(item));
    }
    return pile;
}

item_source source_of(item_ref item) {
    if (item.is_on_floor()) return item_source::floor;
    return item.is_in_pack() ? item_source::pack : item_source::equipment;
}

bool is_within_reach(item_ref item) {
    return item.is_carried() || std::ranges::count(list_floor_items_at(player_position()), item) != 0;
}

/// The item that a repeated command used before, if it could still be chosen.
std::optional<item_ref> repeated_choice(item_sources sources, const item_filter& filter) {
    const std::optional<int> number = cmd_repeat_get_number();
    if (!number) return std::nullopt;
    const std::optional<item_ref> item = item_ref::from_number(*number);
    // The number names a place, which may hold something else by now, so source, reach and filter
    // are all tested again. The filter comes last because it reads the object.
    if (item && sources.has(source_of(*item)) && is_within_reach(*item) &&
        object_passes_item_filter(**item, filter)) {
        return item;
    }
    cmd_repeat_step_back();
    return std::nullopt;
}

/// The first item inscribed with "@" and a digit, the command's key between them or not.
std::optional<item_ref> find_tagged_item(char digit) {
    const std::string for_any_command{'@', digit};
    const std::string for_this_command{'@', command_key, digit};
    // Only carried items are searched, and the first match wins. With 'q' as the command's key,
    // the digit 1 finds "@1" or "@q1" but not "@r1".
    for (const object& item : carried_items()) {
        const std::string_view text = inscription_text(item.inscription);
        if (str_contains(text, for_any_command) || str_contains(text, for_this_command)) return slot_of(item);
    }
    return std::nullopt;
}

/// Keeps the pack and equipment sub-windows in step with a prompt, and puts them back afterwards.
class following_subwindows {
public:
    explicit following_subwindows(const item_filter& filter)
        : outer_filter_(std::exchange(active_item_filter, filter)) {}

    ~following_subwindows() {
        // The filter goes back even when the option is off, because the constructor replaced it
        // regardless.
        active_item_filter = outer_filter_;
        if (!options.show_choices) return;
        if (swapped_) swap_pack_and_gear_subwindows();
        redraw();
    }

    following_subwindows(const following_subwindows&) = delete;
    following_subwindows& operator=(const following_subwindows&) = delete;

    void show(item_source list) {
        if (!options.show_choices) return;
        const window_flag wanted = list == item_source::pack ? WINDOW_PACK : WINDOW_GEAR;
        const window_flag other = list == item_source::pack ? WINDOW_GEAR : WINDOW_PACK;
        // A swap is made only when the wanted list is in no sub-window but the other one is. The
        // floor has no window here, so it leaves them as they are.
        if (list != item_source::floor && !is_shown(wanted) && is_shown(other)) {
            swap_pack_and_gear_subwindows();
            // Toggling keeps count of odd and even: after a second swap the flag is false again
            // and the destructor has nothing to undo.
            swapped_ = !swapped_;
        }
        redraw();
    }

private:
    static bool is_shown(window_flag content) {
        for (int index = 0; index < term_count; ++index) {
            if (term_table[index] != nullptr && window_masks[index].has(content)) return true;
        }
        return false;
    }

    static void redraw() {
        request(WINDOW_PACK, WINDOW_GEAR);
        refresh_subwindows();
    }

    item_filter outer_filter_;
    bool swapped_ = false;
};

/// One of the prompt's three lists.
struct item_list {
    std::string_view title;
    std::string_view refusal;     ///< Names the list when a letter is not in it.
    std::vector<item_ref> items;  ///< What each letter stands for.
    std::string offered{};        ///< The letters of those that may be chosen.

    std::optional<item_ref> item_for(char letter) const {
        // The letter 'c' gives index 2. Keys before 'a' give a negative index and others may lie
        // past the list's end; both yield nothing, as does an empty slot.
        const int index = letter - 'a';
        if (index < 0 || index >= std::ssize(items) || items[index]->empty()) return std::nullopt;
        return items[index];
    }
};

/// The item prompt while it runs.
class item_prompt {
public:
    item_prompt(item_sources sources, const item_filter& filter);

    bool offers_anything() const { return std::ranges::any_of(lists_, &item_prompt::offers); }
    std::optional<item_ref> run(std::string_view question);

private:
    static bool offers(const item_list& list) { return !list.offered.empty(); }
    bool passes(item_ref item) const { return object_passes_item_filter(*item, filter_); }
    std::optional<item_source> other_list() const;

    std::string label() const;
    void draw_list() const;

    void handle(char typed);
    void toggle_list();
    void switch_to(item_source list);
    void switch_to_other_list();
    void switch_to_floor();
    void choose_by_tag(char digit);
    void choose_only_item();
    void choose_by_letter(char typed);
    void choose(item_ref item);
    static void refuse(std::string_view how);

    item_sources sources_;
    item_filter filter_;
    enum_array<item_source, item_list, item_source_count> lists_;
    item_source current_ = item_source::floor;
    std::optional<saved_screen> screen_under_list_;  ///< Held while the list is shown.
    bool finished_ = false;
    std::optional<item_ref> chosen_;
};

item_prompt::item_prompt(item_sources sources, const item_filter& filter)
    : sources_(sources), filter_(filter) {
    lists_[item_source::equipment] = {"Equip", "equip", {equipment_slots.begin(), equipment_slots.end()}};
    lists_[item_source::pack] = {"Inven", "inven", {pack_slots.begin(), pack_slots.end()}};
    lists_[item_source::floor] = {"Floor", "floor", list_floor_items_at(player_position())};
    // Only the sources asked for get letters. A list left out keeps its items but has nothing in
    // offered, so offers is false for it.
    for (const item_source source : sources) {
        item_list& list = lists_[source];
        for (int index = 0; index < std::ssize(list.items); ++index) {
            if (passes(list.items[index])) list.offered += list_letter(index);
        }
    }
    // The overflow slot answers to its letter, though it is never offered.
    lists_[item_source::pack].items.emplace_back(slot::overflow);
    // While current_ still holds the floor, other_list excludes neither of its two lists, so the
    // prompt opens on the pack if allowed, else on the equipment, and on the floor only when both
    // are left out.
    current_ = other_list().value_or(item_source::floor);
}

std::optional<item_source> item_prompt::other_list() const {
    for (const item_source list : {item_source::pack, item_source::equipment}) {
        if (list != current_ && sources_.has(list)) return list;
    }
    return std::nullopt;
}

// Builds, for instance, "Inven: a-f, * to see, / for Equip, - for floor, ESC", without the hints
// that do not apply at the moment.
std::string item_prompt::label() const {
    const item_list& list = lists_[current_];
    std::string text = format_text("%s:", list.title);
    // The range runs from the first to the last letter allowed, so letters between them may still
    // be refused: with only b and e offered it reads "b-e".
    if (offers(list)) text += format_text(" %c-%c,", list.offered.front(), list.offered.back());
    if (!screen_under_list_) text += " * to see,";
    if (const auto other = other_list()) text += format_text(" / for %s,", lists_[*other].title);
    if (current_ != item_source::floor && offers(lists_[item_source::floor])) text += " - for floor,";
    return text + " ESC";
}

void item_prompt::draw_list() const {
    switch (current_) {
        case item_source::equipment: return draw_gear_item_menu(filter_);
        case item_source::pack: return draw_pack_item_menu(filter_);
        case item_source::floor: return draw_floor_item_menu(lists_[current_].items, filter_);
    }
}

std::optional<item_ref> item_prompt::run(std::string_view question) {
    // Lives until the function returns, so the sub-windows and the filter are put back after the
    // saved screen is given up and the top line cleared.
    following_subwindows subwindows(filter_);
    while (!finished_) {
        message_flush();
        subwindows.show(current_);
        if (screen_under_list_) draw_list();
        show_line(format_text("(%s) %s", label(), question), 0, 0);
        handle(read_key());
    }
    screen_under_list_.reset();
    clear_top_line();
    return chosen_;
}

void item_prompt::handle(char typed) {
    if (typed == key::escape) {
        finished_ = true;
    } else if (is_one_of(typed, ' ', '*', '?')) {
        toggle_list();
    } else if (typed == '/') {
        switch_to_other_list();
    } else if (typed == '-') {
        switch_to_floor();
    } else if (is_digit(typed)) {
        choose_by_tag(typed);
    } else if (key::is_enter(typed)) {
        choose_only_item();
    } else {
        choose_by_letter(typed);
    }
}

void item_prompt::toggle_list() {
    if (screen_under_list_) {
        screen_under_list_.reset();
    } else {
        screen_under_list_.emplace();
    }
}

void item_prompt::switch_to(item_source list) {
    current_ = list;
    // Without this the new list would be drawn over the old one, and rows that it does not cover
    // would stay visible.
    if (screen_under_list_) term_restore_snapshot();
}

void item_prompt::switch_to_other_list() {
    const std::optional<item_source> other = other_list();
    if (!other) return message_show_bell("Cannot switch item selector!");
    switch_to(*other);
}

void item_prompt::switch_to_floor() {
    const item_list& floor = lists_[item_source::floor];
    if (!offers(floor)) return message_show_bell("Cannot select floor!");
    // With the floor already current, '-' takes a lone object at once. No filter test is needed:
    // the floor offers something, so its one item must have passed.
    if (current_ == item_source::floor && floor.items.size() == 1) return choose(floor.items.front());
    switch_to(item_source::floor);
}

void item_prompt::choose_by_tag(char digit) {
    const std::optional<item_ref> item = find_tagged_item(digit);
    // Tests the item's own list, not the current one, so a tag can pick a worn item while the pack
    // is shown, provided that the equipment was asked for.
    if (!item || !offers(lists_[source_of(*item)]) || !passes(*item)) return refuse("tag");
    choose(*item);
}

void item_prompt::choose_only_item() {
    const item_list& list = lists_[current_];
    // Enter works only with a single letter on offer, however many other items the list holds that
    // fail the filter.
    const auto item = list.offered.size() == 1 ? list.item_for(list.offered.front()) : std::nullopt;
    if (!item) return refuse("default");
    choose(*item);
}

void item_prompt::choose_by_letter(char typed) {
    const item_list& list = lists_[current_];
    const std::optional<item_ref> item = list.item_for(to_lower(typed));
    if (!item) return refuse(list.refusal);
    if (!passes(*item)) return refuse("normal");
    // Set before the question, so answering no to "Try", which a capital letter brings up, ends
    // the prompt with nothing chosen. A wrong letter returns above and leaves the prompt open for
    // another key.
    finished_ = true;
    if (!is_upper(typed) || confirm_item_prompt("Try", *item)) choose(*item);
}

void item_prompt::choose(item_ref item) {
    finished_ = true;
    if (inscription_confirm_check(item)) chosen_ = item;
}

void item_prompt::refuse(std::string_view how) {
    message_show_bell(format_text("Illegal object choice (%s)!", how));
}

}  // namespace

std::optional<item_ref> choose_item(std::string_view prompt, std::string_view none_message,
                                    item_sources sources, const item_filter& filter) {
    if (const std::optional<item_ref> repeated = repeated_choice(sources, filter)) return repeated;

    item_prompt choice(sources, filter);
    if (!choice.offers_anything()) {
        message_flush();
        clear_top_line();
        if (!none_message.empty()) message_show(none_message);
        return std::nullopt;
    }
    const std::optional<item_ref> chosen = choice.run(prompt);
    // Only a completed choice is recorded; after escape or a declined question there is no number
    // to store.
    if (chosen) cmd_repeat_put_number(chosen->number());
    return chosen;
}

bool confirm_item_prompt(std::string_view verb, item_ref item) {
    return ask_yes_no(format_text("%s %s? ", verb, build_object_name(*item)));
}

bool inscription_confirm_check(item_ref item) {
    // One question for each guard counted: two guards need two yeses, the first no stops the rest,
    // and with no guards the item passes unasked.
    for (int guards = count_inscribed_guards(item->inscription, '!', command_key); guards > 0; --guards) {
        if (!confirm_item_prompt("Really try", item)) return false;
    }
    return true;
}

}  // namespace duskmoor
