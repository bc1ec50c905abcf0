#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "magic/effect_type.h"
#include "monsters/monster.h"

namespace duskmoor {

/// How a trait of its race changes the damage that a monster takes.
struct damage_change {
    static constexpr int rolled = 0;  ///< As a divisor: one of 7 to 12.

    int times = 1;
    int divisor = 1;
};

/// An effect on its way into one monster. The effect's rule fills in what is to happen.
struct monster_hit {
    monster* target;
    monster_race* race;
    std::string name;
    int ring = 0;
    int damage = 0;  ///< Negative heals.
    bool seen = false;
    bool obvious = false;
    bool applies = true;  ///< Cleared by an effect that passes this kind of monster by.

    std::string_view note;  ///< Shown behind the monster's name.
    std::string_view death_note;

    bool polymorph = false;
    int teleport = 0;
    int stun = 0;
    int confusion = 0;
    int fear = 0;
    int sleep = 0;

    /// Whether the race has a trait, which the player learns if he sees the monster.
    template <typename Trait>
    bool reveals(Trait trait) {
        if (!race->has(trait)) return false;
        if (seen) learn(trait);
        return true;
    }

    /// If the race has the trait, changes the damage and sets the note. Tells whether it has.
    template <typename Trait>
    bool apply_race_flag_effect(Trait trait, damage_change change, std::string_view remark) {
        if (!reveals(trait)) return false;
        scale(change, remark);
        return true;
    }

    /// Changes the damage and sets the note.
    void scale(damage_change change, std::string_view remark);

    /// The strength of an effect that does no damage.
    int take_power() { return std::exchange(damage, 0); }

    /// The effect fails, and the player learns nothing of it.
    void shrug_off(std::string_view remark = " is unaffected!") {
        note = remark;
        obvious = false;
    }

    /// The monster's saving throws against a power; `saves_easily` always beats one of 10 or less.
    bool saves(int power) const;
    bool saves_easily(int power) const;

private:
    void learn(race_flag flag) { race->lore_flags.set(flag); }
    void learn(monster_spell spell) { race->lore_spells.set(spell); }
};

/// What one type of effect does to a monster.
struct monster_rule {
    effect_type type;
    void (*apply)(monster_hit& hit);
};

/// The rules of the elements and forces, and of the effects on a monster's mind and state.
std::span<const monster_rule> elemental_monster_rules();
std::span<const monster_rule> mental_monster_rules();

/// Slows the monster down a step, unless it is slow already; tells whether it did.
bool slow_down(monster_hit& hit);

/// The damage of light to a creature of the dark; any other takes none.
void wither_in_light(monster_hit& hit);

}  // namespace duskmoor
