/*
 * Decides how the player's patron answers a deed and carries the answer out, whether it is a gift,
 * a punishment or a corruption. grant_patron_reward draws a place in the patron's own list of
 * rewards, and bestow looks up the reward found there in reward_rows, shows its messages and runs
 * its function. The harsh rewards stand at the front of each patron's list, and the patron's mood,
 * which depends on the player's level, decides whether they can be drawn. The flag
 * patron_reward_given is shared state that holds back further unforced rewards once one has been
 * granted. The helpers read the patron through own_patron, so both public functions first check
 * that there is one.
 */
#include "player/patron.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/messages.h"
#include "base/random/chance.h"
#include "magic/effects/boons.h"
#include "magic/effects/curses.h"
#include "magic/effects/monster_effects.h"
#include "magic/effects/recovery.h"
#include "magic/effects/upheaval.h"
#include "magic/player_damage.h"
#include "magic/projection/aimed.h"
#include "magic/projection/nearby.h"
#include "magic/random_artefact.h"
#include "magic/stat_changes.h"
#include "monsters/summoning.h"
#include "objects/creation.h"
#include "objects/dropping.h"
#include "player/corruptions.h"
#include "player/experience.h"
#include "player/polymorph.h"
#include "player/tables/patrons.h"
#include "player/timed_effects.h"
#include "world/game_state.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

// Call this only when the player has a patron; it makes no check of its own.
const patron_row& own_patron() { return patron_table(player.patron); }

/// The damage that the patron deals, to its servant or to his foes.
int patron_might() { return 4 * player.level; }

// Gifts.

void give_experience() {
    // At the limit nothing could be added, so even the message is left out.
    if (player.exp >= experience_limit) return;
    message_show("You feel more experienced.");
    // The gift is half of the present experience plus 10: 1000 points bring 510. From 199,980
    // points upwards it stays at 100,000.
    add_experience(std::min(player.exp / 2 + 10, 100'000));
}

void give_objects(int count, object_quality quality) {
    create_good_objects_near(player_position(), count, quality);
}

/// The higher the level, the better a blade may be drawn.
sword draw_blade() {
    struct blade_row {
        int highest_roll;
        sword blade;
    };
    // Rows must stay in ascending order of highest_roll, since the first row that the roll does
    // not exceed is taken. A roll of 10 passes over the hanger (9) and gives the falcata (12).
    static constexpr blade_row blades[] = {
        {1, sword::dagger},        {3, sword::baselard},   {5, sword::xiphos},           {7, sword::gladius},
        {9, sword::hanger},        {12, sword::falcata},   {15, sword::messer},          {16, sword::spatha},
        {19, sword::arming_sword}, {22, sword::schiavona}, {25, sword::falchion},        {26, sword::estoc},
        {28, sword::war_sword},    {30, sword::montante},  {31, sword::headsmans_sword},
    };
    // The roll lies between 0 and one less than the level, so a character of level 1 can only draw
    // the dagger.
    const int roll = random_below(player.level);
    for (const blade_row& row : blades) {
        if (roll <= row.highest_roll) return row.blade;
    }
    // Rolls of 32 or more end here, which takes at least level 33. At level 40 these are the rolls
    // 32 to 39, one chance in five.
    return sword::misrule;
}

void give_chaos_blade() {
    object blade = make_object(draw_blade());
    // The remainder keeps each bonus between 3 and 12 at any depth. At depth 5 it is 4 to 8; from
    // depth 10 on, a roll of 10 wraps round to 0 and gives the lowest bonus, 3.
    blade.to_h = 3 + randint(current_depth) % 10;
    blade.to_d = 3 + randint(current_depth) % 10;
    add_artefact_resistance(blade, random_between(5, 38));
    blade.name2 = ego_id::chaotic;
    settle_object_near(blade, never_breaks, player_position());
}

stat_id stat_of_interest() {
    const std::optional<stat_id> favoured = own_patron().favoured_stat;
    // One time in three the patron's favourite is taken, if it has one; otherwise every stat is
    // equally likely, the favourite included. Both the raising and the lowering reward use this,
    // so the favourite is also the likeliest to suffer.
    return one_in(3) && favoured ? *favoured : random_element(all_stats);
}

void heal_fully() {
    restore_experience();
    end_timed(timed::poisoned, timed::blind, timed::confused, timed::hallucinating, timed::stunned,
              timed::cut);
    change_hit_points_with_message(5000);
    restore_all_stats();
}

void send_servant(summon_type kind) {
    summon_allied_kind_near(player_position(), current_depth, kind, false);
}

// Punishments.

void send_monsters() {
    // The number is rolled anew before each one, which makes many of them rare.
    for (int sent = 0; sent < 1 + randint(5); ++sent)
        summon_kind_near(player_position(), current_depth, summon_type::any);
}

void lower_all_stats(stat_loss loss) {
    // Each stat gets its own roll, between 11 and 25. The caller decides whether the loss can be
    // restored: annoyance and wrath pass restorable, ruined_stats passes permanent.
    for (const stat_id stat : all_stats) lower_stat(stat, 10 + randint(15), loss);
}

// The patron's name goes into the cause of the damage. At level 25 the blow deals 4 * 25 = 100.
void smite() { damage_player(patron_might(), format_text("the Wrath of %s", own_patron().name)); }

void disintegrate() {
    // The ball is given no direction and the same strength as the blow that follows, 120 for each
    // at level 30. The player's own punishment is the separate call to smite.
    aim_ball(effect_type::disintegration, direction::none, patron_might(), 4);
    smite();
}

void vent_annoyance() {
    // Exactly one of four equally likely punishments is carried out; a roll of 4 reaches the
    // default.
    switch (randint(4)) {
        case 1: chain_of_curse_effects(); break;
        case 2: summon_random_horde(); break;
        case 3: one_in(2) ? black_aura_on_weapon() : black_aura_on_armour(); break;
        default: lower_all_stats(stat_loss::restorable);
    }
}

// Unlike vent_annoyance, this heaps the punishments on one another. The two auras are rolled
// separately, so weapon and armour are both struck one time in four, and neither is just as often.
void vent_wrath() {
    smite();
    lower_all_stats(stat_loss::restorable);
    summon_random_horde();
    chain_of_curse_effects();
    if (one_in(2)) black_aura_on_weapon();
    if (one_in(2)) black_aura_on_armour();
}

constexpr table_format booms{"The voice of %s booms out:"};
constexpr table_format whispers{"The voice of %s whispers:"};
constexpr table_format thunders{"The voice of %s thunders:"};
constexpr table_format rings{"The voice of %s rings out:"};
constexpr table_format considers{"%s considers helping you."};

// Ties a reward code to its messages and its effect. The effect is a plain function pointer, so a
// lambda in the table can't capture anything and has to read what it needs from the player when it
// runs. A new reward code needs a row here, or bestow will not find it.
struct reward_row {
    patron_reward reward;
    table_format opening;    ///< Takes the patron's name.
    std::string_view words;  ///< What the patron says, if anything.
    void (*bestow)();
};

// clang-format off
constexpr reward_row reward_rows[] = {
    {patron_reward::new_form, booms, "'Thou needst a new form!'", change_player_form},
    {patron_reward::experience, booms, "'Well done! Lead on!'", give_experience},
    {patron_reward::lost_experience, booms, "'Thou does not deserve that power just yet!'",
     [] { drain_experience(player.exp / 6); }},
    {patron_reward::good_object, whispers, "'Use my gift wisely.'",
     [] { give_objects(1, object_quality::good); }},
    {patron_reward::great_object, booms, "'Use my gift wisely.'",
     [] { give_objects(1, object_quality::great); }},
    {patron_reward::chaos_blade, booms, "'Thy deed hath earned thee a worthy blade.'", give_chaos_blade},
    {patron_reward::good_objects, booms, "'Thy deeds have earned thee a worthy reward.'",
     [] { give_objects(1 + randint(2), object_quality::good); }},
    {patron_reward::great_objects, booms, "'Behold, how generously I reward thy loyalty.'",
     [] { give_objects(1 + randint(2), object_quality::great); }},
    {patron_reward::curses, whispers, "'Greatness requires suffering, true power requires true suffering.'",
     chain_of_curse_effects},
    {patron_reward::monsters, booms, "'You have grown soft, maybe this will keep you sharp.'", send_monsters},
    {patron_reward::horde, booms, "'Thou needst worthier opponents!'", summon_random_horde},
    {patron_reward::chaos_volley, booms, "'Death and destruction! This pleaseth me!'", unleash_chaos_volley},
    {patron_reward::raised_stat, rings, "'Stay and let me mold thee!'",
     [] { raise_stat_with_message(stat_of_interest()); }},
    {patron_reward::lowered_stat, booms, "'It takes pressure to become a diamond.'",
     [] { lower_stat_unless_sustained(stat_of_interest()); }},
    {patron_reward::ruined_stats, thunders, "'Patience and humility!'",
     [] { lower_all_stats(stat_loss::permanent); }},
    {patron_reward::raised_stats, booms, "'Receive this modest gift from me!'", [] { raise_all_stats(); }},
    {patron_reward::reshaped_wounds, {"You feel the power of %s touch you."}, "", reshape_wounds},
    {patron_reward::healing, booms, "'Rise, my servant!'", heal_fully},
    {patron_reward::disintegration, booms, "'Suffer, pathetic fool!'", disintegrate},
    {patron_reward::cursed_weapon, booms, "'Thou reliest too much on thy weapon.'",
     [] { black_aura_on_weapon(); }},
    {patron_reward::cursed_armour, booms, "'Thou reliest too much on thine equipment.'",
     [] { black_aura_on_armour(); }},
    {patron_reward::annoyance, whispers, "'Now thou shalt pay for annoying me.'", vent_annoyance},
    {patron_reward::wrath, thunders, "'You no longer serve my purposes!'", vent_wrath},
    {patron_reward::destruction, booms, "'Death and destruction! This pleaseth me!'",
     [] { wreck_area_at(player_position(), 25); }},
    {patron_reward::genocide, booms, "'Let me relieve thee of thine oppressors!'",
     [] { purge_monster_symbol(genocide_strain::none); }},
    {patron_reward::mass_genocide, booms, "'Let me relieve thee of thine oppressors!'",
     [] { purge_nearby_monsters(genocide_strain::none); }},
    {patron_reward::dispelling, {"You can feel the power of %s assault your enemies!"}, "",
     [] { dispel_all_in_view(patron_might()); }},
    {patron_reward::indifference, {"%s ignores you."}, "", [] {}},
    {patron_reward::undead_servant, considers, "", [] { send_servant(summon_type::undead); }},
    {patron_reward::demon_servant, considers, "", [] { send_servant(summon_type::demon); }},
    {patron_reward::monster_servant, considers, "", [] { send_servant(summon_type::any_no_uniques); }},
};
// clang-format on

/// False when there is no such reward.
bool bestow(patron_reward reward) {
    for (const reward_row& row : reward_rows) {
        if (row.reward != reward) continue;
        // The messages come before the effect, so that the player reads whose doing it is before
        // anything happens.
        message_show_formatted(row.opening, own_patron().name);
        // Rows without words, such as those that send a servant, show only their opening line.
        if (!row.words.empty()) message_show(row.words);
        row.bestow();
        return true;
    }
    // Reached only when no row has this code; the caller then lets the patron stammer.
    return false;
}

/// The patron is in a foul mood once in so many times. Thirteen is unlucky.
int foul_mood_rarity() {
    // Level 13 must be tested first, as it is a multiple of 13 itself. The mood is foul one time
    // in 2 at level 13, one in 3 at 26 or 39, one in 12 at 14 or 28, and one in 6 at other levels.
    if (player.level == 13) return 2;
    if (player.level % 13 == 0) return 3;
    return player.level % 14 == 0 ? 12 : 6;
}

int draw_reward_index() {
    // A foul mood opens the whole list, harsh entries included, while a better one skips the first
    // harsh_reward_count entries. Even a foul mood can therefore end in a gift, and harsh rewards
    // are rarer than foul moods.
    const int first = one_in(foul_mood_rarity()) ? 0 : harsh_reward_count;
    return random_between(first, rewards_per_patron - 1);
}

}  // namespace

// Without a patron the title is empty, and own_patron is not asked.
std::string_view patron_title() { return player.patron == no_patron ? "" : own_patron().title; }

// A forced_code of 0 means that the patron chooses. Any other value names the reward, and then
// neither the limit on repeated rewards nor the chance of a corruption applies.
void grant_patron_reward(int forced_code) {
    if (player.patron == no_patron) return;
    const bool forced = forced_code != 0;
    // The exchange reads the flag and sets it in one step, so the first unforced call goes on and
    // later ones return here while it stays set. A forced call skips the exchange and leaves the
    // flag as it was.
    if (!forced && std::exchange(patron_reward_given, true)) return;

    const patron_row& patron = own_patron();
    // Drawn even for a forced reward, where only the stammered message below makes use of it.
    const int index = draw_reward_index();
    // One unforced reward in six becomes a corruption, whatever entry was drawn. The other five go
    // to bestow.
    if (one_in(6) && !forced) {
        message_show_formatted("%^s rewards you with a corruption!", patron.name);
        add_random_corruption();
    } else if (!bestow(forced ? static_cast<patron_reward>(forced_code) : patron.rewards[index])) {
        // Shown when the code has no row in reward_rows, so the player still gets an answer
        // although nothing is bestowed.
        message_show_formatted("The voice of %s stammers:", patron.name);
        message_show_formatted("'Uh... uh... the answer's %d/%d, what's the question?'", index,
                               to_int(patron.rewards[index]));
    }
}

}  // namespace duskmoor
