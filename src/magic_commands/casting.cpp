/*
 * Casts a spell from a book: the player chooses the book, then a spell in it, and is warned if his
 * mana falls short. A failure roll then leads either to a miscast or to the spell's effect, and
 * both ways meet at the same payment of time and mana. A spell that works for the first time also
 * earns experience, and spells_worked remembers that it has.
 */
#include "magic_commands/casting.h"

#include "base/failure_message.h"
#include "magic/effects/wild_magic.h"
#include "magic/player_damage.h"
#include "magic_commands/realms/realms.h"
#include "magic_commands/spell_list.h"
#include "monsters/summoning.h"
#include "player/experience.h"
#include "player/spells_known.h"
#include "player/tables/classes.h"
#include "world/view.h"

namespace duskmoor {
namespace {

/// Masters of a realm gain little from trying its spells.
constexpr int masters_grade = 5;

constexpr overexertion spell_overexertion{stat_id::constitution, "You have damaged your health!"};

void suffer_death_miscast(spell_book book, int index) {
    message_show("It hurts!");
    // The dice grow with the book: volume 0 rolls one six-sided die, volume 3 rolls four. The loss
    // of experience needs a dungeon book, a chance of one in six and a player without HOLD_LIFE;
    // at index 20 it comes to 5000.
    damage_player(dice{book.volume + 1, 6}.roll(), "a miscast Death spell");
    if (book.volume >= first_dungeon_book && one_in(6) && !player.has(object_flag::HOLD_LIFE))
        drain_experience(index * 250);
}

/// Three realms punish a failure, the more often the later the spell stands in their books.
void miscast(spell_book book, int index) {
    message_show_failure(format_text("You failed to get the %s off!", player_magic_row().spell_noun()));
    // Only a roll below index is punished: at index 20 that means rolls of 1 to 19, and at index 0
    // or 1 it can't happen.
    if (!is_one_of(book.realm, realm_id::chaos, realm_id::demonic, realm_id::death) || randint(100) >= index)
        return;

    if (book.realm == realm_id::chaos) {
        message_show("You produce a chaotic effect!");
        random_chaos_effect(index);
    } else if (book.realm == realm_id::demonic) {
        message_show("You anger your patron!");
        summon_kind_near(player_position(), current_depth, summon_type::demon);
    } else {
        suffer_death_miscast(book, index);
    }
}

/// Notes that a spell has worked, and returns the experience that this is worth the first time.
int note_success(realm_id realm, int index) {
    if (spell_has_worked(realm, index)) return 0;
    spells_worked.set(spell_slot_of(realm, index).value());
    const int worth = fill_spell_info(realm, index).experience;
    // A spell whose experience is 4 gives 4 to a master of the realm and 16 to anyone else.
    return player_magic_row().grades[realm] >= masters_grade ? worth : worth * worth;
}

void cast_spell(spell_book book, int index) {
    const casting_demands demands = demands_of(fill_spell_info(book.realm, index));
    const std::string warning =
        format_text("You do not have enough mana to %s this %s.", player_magic_row().casting_verb(),
                    player_magic_row().spell_noun());
    if (!dares_to_cast(demands, warning)) return;

    int experience = 0;
    if (percent_chance(spell_failure_chance(book.realm, index))) {
        miscast(book, index);
    } else {
        // Leaves before the payment, so a cancelled spell is charged no mana or time and isn't
        // marked as having worked.
        if (effect_of_spell(book.realm, index).cause() == effect_result::cancelled) return;
        experience = note_success(book.realm, index);
    }
    // The price is met from the mana left after the effect. Experience comes last because the time
    // charged depends on the player's level, which a gain could raise.
    pay_for_casting(demands, spell_overexertion);
    if (experience > 0) add_experience(experience);
}

}  // namespace

void cast_spell_command() {
    if (player.realm1 == realm_id::none) return message_show("You cannot cast spells!");
    if (player.is(timed::blind) || player_unlit()) return message_show("You cannot see!");
    if (player.is(timed::confused)) return message_show("You are too confused!");

    const std::optional<item_ref> chosen =
        choose_item("Use which book? ", "You have no spell books!", pack_or_floor, is_readable_book);
    if (!chosen) return;
    const spell_book book = open_book(**chosen);
    if (!book_offers_spell(book, spell_use::casting))
        return message_show_formatted("You don't know any %ss in that book.",
                                      player_magic_row().spell_noun());
    if (const std::optional<int> index = choose_spell_in_book(book, spell_use::casting))
        cast_spell(book, *index);
}

}  // namespace duskmoor
