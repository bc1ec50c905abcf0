/*
 * Works out how likely a spell or power is to fail, warns a player who lacks the mana, charges the
 * price and runs the lettered menu. The missing mana ties the steps together: it raises the
 * failure chance, brings up the warning and decides between a plain payment and a faint. The
 * failure roll itself is left to the caller, as cast_spell does between dares_to_cast and
 * pay_for_casting.
 */
#include "magic_commands/casting_rules.h"

#include <algorithm>

#include "base/messages.h"
#include "base/options.h"
#include "base/prompts.h"
#include "base/random/chance.h"
#include "base/terminal/saved_screen.h"
#include "base/terminal/text_output.h"
#include "magic/stat_changes.h"
#include "player/tables/classes.h"
#include "player/tables/stat_tables.h"
#include "player/timed_effects.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

constexpr int worst_failure_chance = 95;
constexpr int least_casting_cost = 10;

int stun_penalty() {
    if (!player.is(timed::stunned)) return 0;
    return stun_grade_of(player.timed[timed::stunned]) == stun_grade::stun ? 15 : 25;
}

int mana_shortfall(const casting_demands& demands) { return std::max(demands.mana - player.mana, 0); }

void faint(int shortfall, const overexertion& harm) {
    player.mana = player.mana_frac = 0;
    message_show("You faint from the effort!");
    // With 2 mana missing this lasts from 1 to 11 turns.
    extend_timed(timed::paralyzed, randint(5 * shortfall + 1));
    if (!percent_chance(50)) return;

    // Half of all faints get this far, and a quarter of those lower the stat for good, which makes
    // one faint in eight.
    const stat_loss loss = percent_chance(25) ? stat_loss::permanent : stat_loss::restorable;
    message_show(harm.message);
    lower_stat(harm.stat, random_between(16, 25), loss);
}

std::optional<int> read_menu_choice(const casting_menu& menu) {
    std::optional<screen_snapshot> under_list;
    while (const std::optional<char> key = prompt_key(menu.prompt)) {
        const int entry = to_lower(*key) - list_letter(0);
        // These keys are tested before the range check, which would answer them with the bell. The
        // snapshot must be taken before the list is drawn, so that it holds what lies beneath.
        if (is_one_of(*key, ' ', '*', '?')) {
            if (under_list) {
                under_list.reset();
            } else {
                under_list.emplace();
                menu.show_list();
            }
        } else if (entry < 0 || entry >= menu.count) {
            // An entry out of range never reaches accepts; one that accepts refuses just brings
            // the prompt back.
            bell_request();
        } else if (menu.accepts(entry, is_upper(*key))) {
            return entry;
        }
    }
    return std::nullopt;
}

}  // namespace

int casting_failure_chance(const casting_demands& demands, const casting_handicap& handicap) {
    const stat_id stat = player_magic_row().casting_stat;
    // A level 20 caster with a stat adjustment of 3 has an ease of 12 for a level 10 spell. If its
    // fail is 50, the chance is 14, or 24 with 2 mana missing.
    const int ease = player.level - demands.level + fail_adjust_by_stat.of(stat) - 1;
    const int chance = demands.fail - 3 * ease + 5 * mana_shortfall(demands) + handicap.penalty;
    const int least = std::max(min_fail_by_stat.of(stat), handicap.least_chance);
    // The stun penalty is added on top of the floor, so a floor of 5 becomes 20 under a plain
    // stun. The cap comes last and holds whatever the penalties.
    return std::min(std::max(chance, least) + stun_penalty(), worst_failure_chance);
}

bool dares_to_cast(const casting_demands& demands, std::string_view warning) {
    if (mana_shortfall(demands) == 0) return true;
    message_show(warning);
    return ask_yes_no("Attempt it anyway? ");
}

void pay_for_casting(const casting_demands& demands, const overexertion& harm) {
    // Each level above the demand takes 5 off a full turn, down to the least cost.
    action_cost = std::max(full_turn_cost - 5 * (player.level - demands.level), least_casting_cost);
    if (const int shortfall = mana_shortfall(demands); shortfall > 0) {
        faint(shortfall, harm);
    } else {
        player.mana -= demands.mana;
    }
    request(REDRAW_MANA, WINDOW_CHARACTER, WINDOW_SPELLS);
}

std::optional<int> choose_from_casting_menu(const casting_menu& menu) {
    // The menu's snapshot is gone once this call returns, before the sub-windows are refreshed.
    const std::optional<int> choice = read_menu_choice(menu);
    show_spell_choices();
    return choice;
}

void show_spell_choices() {
    if (!options.show_choices) return;
    request(WINDOW_SPELLS);
    refresh_subwindows();
}

void print_casting_headings(int row, int column) {
    show_line("", row, column);
    put_text_at("Name", row, column + 5);
    put_text_at("Lv Mana Fail Info", row, column + 35);
}

std::string casting_list_line(int entry, std::string_view name, const casting_demands& demands, int chance) {
    // The five characters before the name and its field of 30 put the level under the heading at
    // column + 35.
    return format_text("  %c) %-30s%2d %4d %3d%%", list_letter(entry), name, demands.level, demands.mana,
                       chance);
}

}  // namespace duskmoor
