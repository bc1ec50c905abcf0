/*
 * Keeps the character's learned and forgotten spells in step with level and casting stat. A
 * recalculation works out how many spells there is room for, forgets those that no longer fit,
 * gives forgotten ones back while room remains, and leaves the rest as the number still to learn.
 * The passes share `player.spells_to_learn` as a running balance, so their order matters.
 * `spell_order` decides who goes first: the latest learned is forgotten first, the earliest is
 * remembered first. The lookups by realm turn realm and index into a slot and test it in one of
 * the three sets.
 */
#include "player/spells_known.h"

#include <algorithm>

#include "base/messages.h"
#include "base/program_state.h"
#include "player/bonuses.h"
#include "player/class_spells.h"
#include "player/pending_work.h"
#include "player/tables/classes.h"
#include "player/tables/stat_tables.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

/// The number of spell slots that the character's realms fill.
int slots_in_use() {
    // With no first realm the count is 0, so the loops over slots and places below do nothing.
    if (player.realm1 == realm_id::none) return 0;
    return player.realm2 == realm_id::none ? spells_per_realm : spell_slot_count;
}

// Undoes `spell_slot_of`: with 32 spells to a realm, slot 37 is index 5 of the second realm. The
// slot is not checked, so callers must keep it below `slots_in_use()`.
class_spell spell_in_slot(int spell) {
    return fill_spell_info(spell < spells_per_realm ? player.realm1 : player.realm2,
                           spell % spells_per_realm);
}

// The level needed comes from the spell's entry for this character, and a spell is in reach from
// exactly that level on.
bool within_reach(int spell) { return spell_in_slot(spell).level <= player.level; }

bool is_in(const spell_set& spells, realm_id realm, int index) {
    // A realm foreign to the character gives no slot, and the answer is then false without
    // touching the set.
    const std::optional<int> spell = spell_slot_of(realm, index);
    return spell && spells.has(*spell);
}

/// How many spells the character's level and casting stat can hold.
int spell_capacity() {
    const class_magic_row& magic = player_magic_row();
    // The first spell level itself counts as one level: a class that starts at 5 has 1 level at 5
    // and 3 at 7. Below 5 the result would be zero or negative, and is held at 0.
    const int levels = std::max(player.level + 1 - magic.first_spell_level, 0);
    // The table counts in half spells per level, and a leftover half is dropped: an entry of 3
    // over 5 levels gives 15 / 2 = 7 spells.
    return stat_study_table.of(magic.casting_stat) * levels / 2;
}

/// Forgets, latest first, each learned spell for which `must_go` holds when its turn comes.
template <typename Test>
void forget_spells(Test must_go) {
    // Later places hold later learned spells, so walking down takes the newest first.
    for (int place = slots_in_use() - 1; place >= 0; --place) {
        const int spell = spell_order[place];
        // The range test must come before the set is asked, since an empty place holds 99, which
        // is no slot. Empty places are passed over here, not taken as the end.
        if (spell >= slots_in_use() || !spells_learned.has(spell) || !must_go(spell)) continue;
        spells_learned.clear(spell);
        // The spell keeps its place in `spell_order`, and this mark is what lets `remember_spells`
        // find it again.
        spells_forgotten.set(spell);
        // Each forgotten spell frees room at once, and a test that reads this count sees the new
        // value on the next turn.
        ++player.spells_to_learn;
        message_show_formatted("You have forgotten the %s of %s.", player_magic_row().spell_noun(),
                               spell_in_slot(spell).name);
    }
}

/// Gives forgotten spells back, earliest first, while there is room for them.
void remember_spells() {
    for (int place = 0; place < slots_in_use() && player.spells_to_learn > 0; ++place) {
        const int spell = spell_order[place];
        // The first empty place ends the walk, so the order has to be filled from the front
        // without gaps for every spell to be found.
        if (spell >= slots_in_use()) break;
        // A forgotten spell still beyond the character's level is skipped and stays forgotten,
        // while later ones may still come back.
        if (!spells_forgotten.has(spell) || !within_reach(spell)) continue;
        spells_forgotten.clear(spell);
        spells_learned.set(spell);
        --player.spells_to_learn;
        message_show_formatted("You have remembered the %s of %s.", player_magic_row().spell_noun(),
                               spell_in_slot(spell).name);
    }
}

// Forgotten spells count as unlearned here too, as long as the level allows them.
int unlearned_spells_within_reach() {
    int count = 0;
    for (int spell = 0; spell < slots_in_use(); ++spell) {
        if (!spells_learned.has(spell) && within_reach(spell)) ++count;
    }
    return count;
}

void announce_spells_to_learn() {
    const int count = player.spells_to_learn;
    // The count last shown is kept in the player, so a recalculation that brings no news neither
    // prints nor redraws.
    if (!take_news(count, player.spells_to_learn_shown)) return;
    if (count != 0) {
        message_show_formatted("You can learn %d more %s%s.", count, player_magic_row().spell_noun(),
                               count == 1 ? "" : "s");
    }
    // Asked for at zero as well, where no message is printed, because the word "Study" must then
    // leave the status line.
    request(REDRAW_STUDY);
}

}  // namespace

// The index is not checked, so it has to lie below `spells_per_realm`. Index 5 is slot 5 in the
// first realm and 32 + 5 = 37 in the second.
std::optional<int> spell_slot_of(realm_id realm, int index) {
    if (!player.has(realm)) return std::nullopt;
    return realm == player.realm1 ? index : spells_per_realm + index;
}

bool spell_is_learned(realm_id realm, int index) { return is_in(spells_learned, realm, index); }

bool spell_is_forgotten(realm_id realm, int index) { return is_in(spells_forgotten, realm, index); }

bool spell_has_worked(realm_id realm, int index) { return is_in(spells_worked, realm, index); }

// `player.spells_to_learn` is left as it is; the next full run of `recompute_spells_known` works
// it out afresh.
void wipe_spells_known() {
    spells_learned = spells_forgotten = spells_worked = spell_set{};
    // Zero would not do for an empty place, since 0 is the slot of a real spell.
    spell_order.fill(no_spell);
}

void recompute_spells_known() {
    // In these cases everything stays as it was, the number of spells to learn included.
    if (!player_magic_row().has_mana() || !character_exists || quiet_recalculation) return;

    // May be negative: room for 10 with 12 learned gives -2, which the passes below work back
    // towards zero.
    player.spells_to_learn = spell_capacity() - spells_learned.count();
    // Spells beyond the level go first, because each makes room. If the excess were cut first, a
    // spell still in reach could be forgotten and then remembered again, with a message each time.
    forget_spells([](int spell) { return !within_reach(spell); });
    // The test reads the balance anew for each spell, so at -2 the two latest spells go and the
    // others stay.
    forget_spells([](int) { return player.spells_to_learn < 0; });
    remember_spells();
    // Room may exceed what there is to learn: with room for 8 more but only 3 unlearned spells in
    // reach, the character is told of 3. This must follow the passes above, which need the true
    // balance.
    player.spells_to_learn = std::clamp(player.spells_to_learn, 0, unlearned_spells_within_reach());
    announce_spells_to_learn();
}

}  // namespace duskmoor
