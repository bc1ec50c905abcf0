#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "base/checked_array.h"
#include "base/flag_set.h"
#include "data/object_flags.h"
#include "data/object_type.h"

namespace duskmoor {

enum class sex_id { female, male };
inline constexpr int sex_count = 2;

/// `afflicted` is only an entry of the race menu, which leads to the last five.
enum class race_id {
    florentian,
    gypsy,
    nordic,
    atlantian,
    dwarf,
    elf,
    ogre,
    troll,
    giant,
    titan,
    nephilim,
    afflicted,
    seelie_fae,
    gnome,
    leprechaun,
    kobold,
    devilspawn,
    imp,
    succubus,
    lili,
    elder,
    elder_guardian,
    elder_horror,
    vampire,
    werewolf,
    skeleton,
    mummy,
    spectre,
};
inline constexpr int race_count = 28;

/// The constellation that a human was born under.
enum class sign_id { free, draconian, serpens, plutus, morui };
inline constexpr int sign_count = 5;

enum class class_id {
    warrior,
    mage,
    priest,
    rogue,
    ranger,
    paladin,
    warrior_mage,
    hell_knight,
    mystic,
    mindcrafter,
    high_mage,
    druid,
    warlock,
};
inline constexpr int class_count = 13;

enum class realm_id { none, miracles, sorcery, nature, chaos, death, tarot, charms, somatic, demonic };

/// The number of realms of magic, `none` not counted.
inline constexpr int realm_count = 9;
inline constexpr auto all_realms = enum_values<realm_id, realm_count>(realm_id::miracles);

enum class stat_id { strength, intelligence, wisdom, dexterity, constitution, charisma };
inline constexpr int stat_count = 6;
inline constexpr auto all_stats = enum_values<stat_id, stat_count>();

/// One number for each stat.
using stat_values = enum_array<stat_id, int, stat_count>;

/// A temporary condition. Each has a counter, which the world step runs down.
enum class timed {
    hastened,
    slowed,
    blind,
    paralyzed,
    confused,
    terrified,
    hallucinating,
    poisoned,
    cut,
    stunned,
    protected_from_evil,
    invulnerable,
    heroic,
    raging,
    shielded,
    blessed,
    seeing_invisible,
    seeing_infrared,
    anti_magical,
    resist_acid,
    resist_elec,
    resist_fire,
    resist_cold,
    resist_poison,
    psychic,
    incorporeal,
};
inline constexpr int timed_effect_count = 26;
inline constexpr auto all_timed_effects = enum_values<timed, timed_effect_count>();

/// A lasting change of the body. Each group of 32 is one word of the savefile.
enum class corruption {
    // Powers that the player can invoke.
    spit_acid = 0,
    fire_breath,
    hypnotic_gaze,
    telekinesis,
    teleport_at_will,
    mind_blast,
    hellslime,
    vampiric_drain,
    smell_metal,
    smell_monsters,
    blink,
    eat_rock,
    swap_position,
    shriek,
    illuminate,
    detect_curses,
    berserk,
    polymorph,
    midas_touch,
    grow_mold,
    resist_elements,
    earthquake,
    eat_magic,
    weigh_magic,
    sterilize,
    panic_hit,
    dazzle,
    eye_beams,
    recall,
    banish_evil,
    cold_touch,
    strong_throw,

    // Fits that strike now and then, and natural weapons.
    berserk_fits = 32,
    cowardice,
    random_teleport,
    amnesia,
    hallucination,
    brimstone,
    poison_fangs,
    claws,
    large_horns,
    attract_demons,
    uncontrolled_magic,
    speed_swings,
    vanish_monsters,
    feed_on_light,
    small_horns,
    attract_animals,
    bony_spines,
    raw_chaos,
    normality,
    fading,
    chaotic_wounds,
    wasting,
    attract_dragons,
    wandering_mind,
    nausea,
    infernal_patron,
    sense_miracles,
    warning,
    invulnerability_fits,
    mana_to_health,
    health_to_mana,
    stumbling,

    // Standing changes to stats and abilities.
    superhuman_strength = 64,
    puny,
    genius,
    idiot,
    resilient,
    fat,
    albino,
    rotting_flesh,
    hoarse_voice,
    forked_tongue,
    illusory_appearance,
    glowing_eyes,
    magic_resistance,
    grave_stench,
    infravision,
    goat_legs,
    short_legs,
    electric_aura,
    fiery_aura,
    warts,
    scales,
    steel_skin,
    wings,
    fearless,
    regeneration,
    telepathy,
    limber,
    aching_joints,
    time_protection,
    element_vulnerability,
    precise_motion,
    sturdy_body,
};
inline constexpr int corruption_count = 96;
using corruption_set = flag_set<corruption, 3>;

// The four kinds of pending work; see player/pending_work.h.
enum class notice_flag;
enum class update_flag;
enum class redraw_flag;
enum class window_flag;

inline constexpr int player_level_limit = 50;
inline constexpr int experience_limit = 99'999'999;

/// No light shines further than this, whatever the character carries.
inline constexpr int max_light_radius = 5;

/// Stealth beyond this would let the player pass every monster unheard.
inline constexpr int max_stealth = 30;

/// The value of `patron` until one is drawn.
inline constexpr int no_patron = -1;

/// Everything that the game knows about the character.
struct player_record {
    // Identity and birth.
    sex_id sex{};
    race_id race{};
    sign_id sign{};
    class_id player_class{};
    realm_id realm1{};
    realm_id realm2{};
    int hit_die = 0;
    int exp_factor = 0;        ///< Percent of the experience table that each level takes.
    bool ritual_done = false;  ///< The next death ends in a revival in the town.
    int age = 0;
    int height = 0;  ///< Inches.
    int weight = 0;  ///< Pounds.
    int social_class = 0;
    int birthday = 0;   ///< Day of the year, 1 to 365.
    int start_day = 0;  ///< Day of the year on which the adventure began.

    // Progress. Fractions count in 65536ths.
    int gold = 0;
    int max_exp = 0;
    int exp = 0;
    int exp_frac = 0;
    int level = 0;
    int max_hp = 0;
    int hp = 0;  ///< Below 0 is death.
    int hp_frac = 0;
    int max_mana = 0;
    int mana = 0;
    int mana_frac = 0;
    int max_level = 0;
    int max_depth = 0;
    std::uint32_t intro_screens_seen = 0;  ///< One bit for each of the first 32 depths.
    stat_values stat_max;
    stat_values stat_cur;                                        ///< Below `stat_max` while drained.
    enum_array<duskmoor::timed, int, timed_effect_count> timed;  ///< Changed by `change_timed_counter`.
    checked_array<int, 9> spare_counters;                        ///< Only kept in the savefile.
    int patron = 0;
    corruption_set corruptions;
    int recall_countdown = 0;  ///< World steps until word of recall acts; 0 for none.
    int energy = 0;
    int food = 0;
    bool confusing_touch = false;  ///< The next melee hit confuses.
    bool searching = false;

    // What hinders the character, each with the state that was last announced.
    int spells_to_learn = 0;
    int spells_to_learn_shown = 0;
    bool armour_heavy = false;
    bool armour_heavy_shown = false;
    bool gloves_hamper = false;
    bool gloves_hamper_shown = false;
    bool heavy_weapon = false;
    bool heavy_weapon_shown = false;
    bool heavy_bow = false;
    bool heavy_bow_shown = false;
    bool weapon_unsuitable = false;
    bool weapon_unsuitable_shown = false;
    bool mystic_armour_state = false;
    bool mystic_armour_shown = false;
    int light_radius = 0;
    int light_radius_shown = 0;

    // Pending work; asked for with `request`.
    flag_set<notice_flag> notice_flags;
    flag_set<update_flag> update_flags;
    flag_set<redraw_flag> redraw_flags;
    flag_set<window_flag> window_flags;

    // The rest is written by the bonus calculation alone.
    stat_values stat_use;    ///< `stat_cur` moved by `stat_add`.
    stat_values stat_top;    ///< `stat_max` moved by `stat_add`.
    stat_values stat_add;    ///< Steps from race, sign, class, corruptions and equipment.
    stat_values stat_index;  ///< Where `stat_use` stands in the stat tables.
    object_flags
        abilities;       ///< Resistances, sustains and the like, named as the object flags that give them.
    int shown_to_h = 0;  ///< The "shown" values leave out what the player does not know of an item.
    int shown_to_d = 0;
    int shown_to_a = 0;
    int shown_ac = 0;
    int to_h = 0;
    int to_d = 0;
    int to_a = 0;
    int ac = 0;
    int infravision = 0;  ///< In grids of ten feet.
    int skill_disarm = 0;
    int skill_device = 0;
    int skill_save = 0;
    int skill_stealth = 0;
    int skill_search = 0;
    int skill_perception = 0;
    int skill_melee = 0;
    int skill_bows = 0;
    int skill_throw = 0;
    int skill_dig = 0;
    int blows = 0;
    int shots = 0;
    object_type ammo_tval{};  ///< What the wielded bow fires.
    int speed = 0;

    bool is(race_id which) const { return race == which; }
    bool is(sign_id which) const { return sign == which; }
    bool is(class_id which) const { return player_class == which; }

    /// Whether a timed effect is running: `player.is(timed::blind)`.
    bool is(duskmoor::timed effect) const { return timed[effect] > 0; }

    /// Whether any of several races, signs, classes or timed effects applies.
    template <typename... Traits>
    bool is_any(Traits... traits) const {
        return (is(traits) || ...);
    }

    /// Whether the character has an ability, from whatever lasting source:
    /// `player.has(object_flag::RES_FIRE)`. The temporary resistances are timed effects and do not count.
    bool has(object_flag ability) const { return abilities.has(ability); }

    bool has(corruption which) const { return corruptions.has(which); }

    /// Whether `realm` is the character's first or second realm.
    bool has(realm_id realm) const { return realm != realm_id::none && is_one_of(realm, realm1, realm2); }

    /// Whether a stat is proof against draining.
    bool sustains(stat_id stat) const {
        return has(static_cast<object_flag>(to_int(object_flag::SUST_STR) + to_int(stat)));
    }

    /// The armour class that blows and missiles meet.
    int armour_class() const { return ac + to_a; }
};

/// The one character.
inline player_record player;

/// The most characters that can be typed as a name.
inline constexpr int character_name_limit = 15;
inline std::string character_name;

/// The lines of the character sheet that tell where the character comes from.
inline constexpr int history_line_count = 4;
using history_lines = checked_array<std::string, history_line_count>;
inline history_lines character_history;

/// Whether race and class mean anything yet; they do not before a character is made or loaded.
inline bool player_identity_known() { return player.level > 0; }

/// Adds to the purse, which holds no more than its stored 32 bits: a purse that is full stays full.
inline void add_gold(std::int64_t amount) {
    const std::int64_t sum = std::int64_t{player.gold} + amount;
    player.gold = static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
}

}  // namespace duskmoor
