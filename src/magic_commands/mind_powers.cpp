/*
 * Runs the command that picks a power and uses it, and draws the list of powers in a sub-window. A
 * choice comes from the repeat buffer or the menu, then passes the mana check, the failure roll,
 * the effect and at last the payment. Failure may bring on a backlash whose worst case also drains
 * mana. Menu and sub-window build their rows with the same function, and both list only the powers
 * that the player's level allows.
 */
#include "magic_commands/mind_powers.h"

#include <algorithm>

#include "base/failure_message.h"
#include "base/input/command_repeat.h"
#include "base/prompts.h"
#include "base/random/chance.h"
#include "base/terminal/term.h"
#include "base/terminal/text_output.h"
#include "magic/effects/item_magic.h"
#include "magic/projection/projection.h"
#include "magic_commands/mind_power_table.h"
#include "player/timed_effects.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

constexpr int menu_column = 20;
constexpr int heading_row = 1;

constexpr overexertion mental_overexertion{stat_id::wisdom, "You have damaged your mind!"};

/// How many powers, from the first on, the player's level allows.
int powers_known() {
    // Levels rise along the table, so this count doubles as the upper bound for valid entry
    // numbers.
    const auto is_known = [](const mind_power& power) { return power.demands.level <= player.level; };
    return static_cast<int>(std::ranges::count_if(mind_power_table(), is_known));
}

std::string power_line(int entry) {
    const mind_power& power = mind_power_table()[entry];
    return casting_list_line(entry, power.name, power.demands, casting_failure_chance(power.demands)) +
           mind_power_info_suffix(power);
}

void print_mind_powers() {
    print_casting_headings(heading_row, menu_column);
    int row = heading_row;
    for (int entry = 0; entry < powers_known(); ++entry) show_line(power_line(entry), ++row, menu_column);
    show_line("", ++row, menu_column);
}

bool accept_power(int entry, bool confirm) {
    return !confirm || ask_yes_no(format_text("Use %s? ", mind_power_table()[entry].name));
}

std::optional<int> choose_mind_power() {
    const int count = powers_known();
    if (const std::optional<int> repeated = cmd_repeat_get_number()) {
        // A repeated number is checked against the present count, since the player may know fewer
        // powers than when it was stored. One that no longer fits is stepped back over before the
        // menu opens.
        if (*repeated >= 0 && *repeated < count) return repeated;
        cmd_repeat_step_back();
    }

    const std::optional<int> entry = choose_from_casting_menu({
        .prompt = format_text("(Powers a-%c, *=List, ESC=exit) Use which power? ", list_letter(count - 1)),
        .count = count,
        .show_list = print_mind_powers,
        .accepts = accept_power,
    });
    // Stored only for a real choice, so leaving the menu records nothing.
    if (entry) cmd_repeat_put_number(*entry);
    return entry;
}

void unleash_mind_storm() {
    message_show("Your mind unleashes its power in an uncontrollable storm!");
    // The storm has no caster as its source, though it is centred on the player.
    cast_projection({.source = projection_source::no_caster(),
                     .target = player_position(),
                     .type = effect_type::mana,
                     .damage = 2 * player.level,
                     .radius = player.level / 10 + 2,
                     .flags = blast_flags | projection_flag::at_target});
    // The drain is the level times a tenth of it, with that tenth at least 1: level 30 loses 90,
    // level 8 loses 8. Mana stops at 0, and the power's own cost is still charged afterwards.
    player.mana = std::max(player.mana - player.level * std::max(player.level / 10, 1), 0);
}

void suffer_backlash() {
    // Of 100 rolls, 4 blank the mind, 10 bring visions, 30 confuse, 45 stun and 11 set off the
    // storm.
    const int roll = randint(100);
    if (roll < 5) {
        message_show("Oh, no! Your mind has gone blank!");
        forget_item_feelings();
    } else if (roll < 15) {
        message_show("Weird visions seem to dance before your eyes...");
        extend_timed(timed::hallucinating, 5 + randint(10));
    } else if (roll < 45) {
        message_show("Your brain is addled!");
        extend_timed(timed::confused, randint(8));
    } else if (roll < 90) {
        extend_timed(timed::stunned, randint(8));
    } else {
        unleash_mind_storm();
    }
}

void use_mind_power(const mind_power& power) {
    if (!dares_to_cast(power.demands, "You do not have enough mana to use this power.")) return;

    const int chance = casting_failure_chance(power.demands);
    // Failure is rolled before the effect runs, so a failed attempt never reaches the power's own
    // prompts.
    if (percent_chance(chance)) {
        message_show_failure("You failed to concentrate hard enough!");
        // With a failure chance of 40 the roll must be below 20, so 19 failures in 100 have a
        // backlash. At a chance of 3 or less there is none.
        if (randint(100) < chance / 2) suffer_backlash();
    } else if (power.effect.cause() == effect_result::cancelled) {
        return;
    }
    // Reached after success and failure alike. Only a cancelled effect leaves earlier and costs
    // nothing.
    pay_for_casting(power.demands, mental_overexertion);
}

}  // namespace

void use_mind_power_command() {
    if (player.is(timed::confused)) return message_show("You are too confused!");
    if (const std::optional<int> entry = choose_mind_power()) use_mind_power(mind_power_table()[*entry]);
}

void draw_mind_power_subwindow() {
    constexpr int column = 1;
    print_casting_headings(heading_row, column);
    for (int entry = 0; entry < powers_known(); ++entry) {
        // Colour marks what the present mana can pay for. Rows beyond it stay in the list, in
        // orange.
        const bool affordable = mind_power_table()[entry].demands.mana <= player.mana;
        term_write_text_at(column, heading_row + 1 + entry, affordable ? colour::white : colour::orange,
                           power_line(entry));
    }
}

}  // namespace duskmoor
