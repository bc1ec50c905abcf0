#pragma once

// What spells and mind powers have in common: the menu, the chance to fail and the price.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "player/player.h"

namespace duskmoor {

/// What a spell or a power asks of the one who uses it.
struct casting_demands {
    int level = 0;
    int mana = 0;
    int fail = 0;  ///< Percent, before the caster counts.
};

/// What makes a class's spells less sure than its level and its casting stat would have them.
struct casting_handicap {
    int penalty = 0;
    int least_chance = 0;
};

/// In a hundred, how often the player fails as he is now.
int casting_failure_chance(const casting_demands& demands, const casting_handicap& handicap = {});

/// Whether the player has the mana or, after `warning`, chooses to do without.
bool dares_to_cast(const casting_demands& demands, std::string_view warning);

/// What suffers when the caster faints.
struct overexertion {
    stat_id stat;
    std::string_view message;
};

/// Charges time and mana. A caster who lacks the mana faints, and may do himself harm.
void pay_for_casting(const casting_demands& demands, const overexertion& harm);

/// A choice among lettered entries, whose list the player may call up.
struct casting_menu {
    std::string prompt;
    int count = 0;
    std::function<void()> show_list;

    /// Whether an entry is taken; `confirm` is set when its letter was typed as a capital.
    std::function<bool(int entry, bool confirm)> accepts;
};

/// The entry that the player chooses, or none for Escape.
std::optional<int> choose_from_casting_menu(const casting_menu& menu);

/// Brings the sub-window of spells up to date, if the option `show_choices` asks for that.
void show_spell_choices();

/// Writes the column headings of a list of spells or powers.
void print_casting_headings(int row, int column);

/// A line of such a list, up to the failure chance.
std::string casting_list_line(int entry, std::string_view name, const casting_demands& demands, int chance);

}  // namespace duskmoor
