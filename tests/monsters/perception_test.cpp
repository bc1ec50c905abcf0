/*
 * Checks what the player perceives of monsters and what monsters learn of the player. The helper
 * perceived() looks around and lists the visible monsters by letter, so a case can change light,
 * senses or walls and compare strings. Later cases turn a monster's state into words, with names
 * that depend on sight and side and cries of pain that depend on the life left. The last one
 * checks which defences a monster remembers after testing them.
 */
#include "base/options.h"
#include "monsters/learning.h"
#include "monsters/naming.h"
#include "monsters/visibility.h"
#include "support/dungeon_fixture.h"
#include "world/activity.h"

namespace duskmoor {
namespace {

class MonsterPerception : public Dungeon {
protected:
    static std::string perceived() {
        // Visibility is stored in each monster and brought up to date here; without this call the
        // flags would still show the state before the change.
        look_around();
        std::string symbols;
        for (const monster& creature : live_monsters()) {
            if (creature.visible) symbols += race_of(creature).default_char;
        }
        return symbols;
    }
};

TEST_F(MonsterPerception, EachSenseFindsItsOwnMonsters) {
    define_race('c', "cold one", "F:COLD_BLOOD");
    define_race('i', "unseen one", "F:INVISIBLE");
    const monster_race& empty = define_race('e', "empty one", "F:EMPTY_MIND");
    const monster_race& smart = define_race('s', "smart one", "F:SMART");
    draw_level({"#########################", "#@cie#s...............f.#", "#########################"});
    player.infravision = 0;
    EXPECT_EQ(perceived(), "ce");
    player.abilities.set(object_flag::SEE_INVIS);
    EXPECT_EQ(perceived(), "cie");

    player.abilities = {};
    darken_level();
    // Warmth shows 'i' at two grids even though it is invisible. 'c' is nearer but cold, and 'e'
    // is warm but three grids away.
    player.infravision = 2;
    EXPECT_EQ(perceived(), "i");

    player.timed[timed::blind] = 5;
    player.abilities.set(object_flag::TELEPATHY);
    EXPECT_EQ(perceived(), "cis");  // 'f' is 21 grids away.
    // A mind that is felt is not in line of view, so the monster counts as visible without this
    // mark.
    EXPECT_FALSE(monster_at('i').move_flags.has(move_flag::in_view));
    EXPECT_TRUE(smart.lore_flags.has(race_flag::SMART));
    // What telepathy reveals is learned from the minds it finds. The empty mind was not felt, so
    // nothing is learned of it.
    EXPECT_FALSE(empty.lore_flags.has(race_flag::EMPTY_MIND));
}

TEST_F(MonsterPerception, DetectedMonsterStaysShownAfarUntilItsMarkGoes) {
    monster& far = place_monster('a', {1, 1});
    far.visible = true;
    far.move_flags.set(move_flag::detected_shown);
    EXPECT_EQ(perceived(), "a");
    // Clearing the mark is enough: the next look no longer finds a reason to show the monster and
    // hides it.
    far.move_flags = {};
    EXPECT_EQ(perceived(), "");
}

TEST_F(MonsterPerception, ComingIntoViewDisturbsUnlessItIsACompanion) {
    options.disturb_near = true;
    options.disturb_allies = false;
    for (monster_allegiance side : {monster_allegiance::ally, monster_allegiance::hostile}) {
        draw_level({"######", "#@1a.#", "######"});
        cell_at(spot('1')).feature = terrain::granite;
        monster_at('a').allegiance = side;
        // The first look, with rock in between, makes sure the monster starts unseen. Only the
        // change to seen disturbs, so the rest counter is set after this look.
        ASSERT_EQ(perceived(), "");

        rest_counter = 10;
        cell_at(spot('1')).feature = terrain::floor;
        ASSERT_EQ(perceived(), "a");
        EXPECT_EQ(rest_counter, side == monster_allegiance::ally ? 10 : 0);
    }
}

TEST_F(MonsterPerception, NamesFollowSightSideAndMode) {
    using enum name_mode;
    define_race('i', "imp", "F:MALE");
    define_race('U', "Megaera", "F:FEMALE | UNIQUE");
    draw_level({"######", "#@iiU#", "######"});
    const monster& imp = monster_at('i');
    const monster& unique = monster_at('U');
    monster& pet = monster_at('i', 1);
    pet.allegiance = monster_allegiance::ally;

    // The modes combine: an object that is also possessive becomes reflexive, and an unseen
    // monster is an "it" or "something" unless its gender is asked for. As a killer even a
    // companion loses the "your". The tuple holds references, so the monsters themselves are
    // named, not copies.
    const std::tuple<const monster&, name_modes, std::string> cases[] = {
        {imp, {}, "the imp"},
        {pet, possessive, "your imp's"},
        {pet, name_as_killer, "an imp"},
        {unique, name_as_killer, "Megaera"},
        {unique, name_as_possessive_pronoun, "her"},
        {imp, {objective, possessive}, "himself"},
        {imp, {objective, pronoun_when_seen}, "him"},
        {imp, as_unseen, "it"},
        {imp, {as_unseen, possessive, pronoun_when_seen}, "its"},
        {imp, {as_unseen, indefinite_pronoun, possessive}, "something's"},
        {imp, {as_unseen, indefinite_pronoun, gender_when_unseen}, "someone"},
    };
    for (const auto& [creature, mode, name] : cases) EXPECT_EQ(compose_monster_name(creature, mode), name);

    // The imp is the only race that is defined and not unique.
    player.timed[timed::hallucinating] = 5;
    EXPECT_EQ(compose_monster_name(unique), "the imp");
}

TEST_F(MonsterPerception, PainIsToldByKindAndShareOfLifeLeft) {
    draw_level({"######", "#@Cjp#", "######"});
    const std::tuple<char, int, int, std::string> cases[] = {
        {'C', 90, 10, "snarls with pain"}, {'C', 75, 25, "yelps in pain"}, {'j', 0, 7, "jerks limply"},
        {'p', 21, 79, "screams in agony"}, {'p', 50, 0, "is unharmed"},    {'j', 30, -30, "barely notices"},
    };
    for (const auto& [letter, hp, damage, cry] : cases) {
        // Hit points are those left after the blow, so the share is taken of hp + damage: 21 left
        // after 79 is 21 percent. In the last case the sum is 0, and the report must cope without
        // dividing by it.
        monster_at(letter).hp = hp;
        report_monster_pain(monster_at(letter), damage);
        EXPECT_EQ(last_message(), "The beast " + cry + ".");
    }
}

TEST_F(MonsterPerception, SmartMonsterLearnsOnlyWhatItTested) {
    define_race('s', "sage", "F:SMART");
    define_race('d', "dolt", "F:STUPID");
    draw_level({"#####", "#@sd#", "#####"});
    player.abilities = {object_flag::IM_FIRE, object_flag::RES_COLD};
    player.timed[timed::resist_fire] = 5;

    options.smart_learn = false;
    // With learning switched off this lesson must leave no mark, although the player does resist
    // cold.
    learn_player_defence(monster_at('s'), defence_lesson::cold);
    options.smart_learn = true;
    for (monster& attacker : live_monsters()) learn_player_defence(attacker, defence_lesson::fire);

    // The fire lesson sets two bits, and the player has two defences against fire, the immunity
    // and the timed resistance. A trace of the cold lesson would be an extra bit.
    EXPECT_EQ(monster_at('s').learned_defences.word(), 1u << 18 | 1u << 26);
    EXPECT_TRUE(monster_at('d').learned_defences.none());
}

}  // namespace
}  // namespace duskmoor
