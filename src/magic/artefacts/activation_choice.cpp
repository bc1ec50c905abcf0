/*
 * Chooses what a random artefact does when activated. The theme in `artefact_bias`, which is read
 * here but not changed, gets one try through `theme_rows`. If that yields nothing, codes are drawn
 * at random and sifted by rarity until one is kept. The result is stored in the item as a number,
 * together with the ACTIVATE flag.
 */
#include "magic/artefacts/powers.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "magic/activation.h"
#include "objects/object.h"

namespace duskmoor {
namespace {

using enum activation;

// The top of the range for random draws. Listed codes above it could never be drawn, and draws
// that match no listed code are thrown away.
constexpr int highest_code = 255;

/// A code is kept when a roll of 1 to 100 is below its chance.
constexpr int certain = 101;

struct rarity_row {
    int chance;
    std::vector<activation> codes;
};

/// Codes that are not listed come only through a theme.
const rarity_row activation_chance_table[] = {
    {certain,
     {sunlight, magic_missile, stinking_cloud, lightning_bolt, acid_bolt, frost_bolt, fire_bolt,
      confuse_monster, sleep_nearby, earthquake, cure_light, cure_serious, cure_poison, berserk, light_area,
      light_and_map, destroy_doors, stone_to_mud, teleport}},
    {85,
     {cold_ball_48, fire_ball_72, drain_life_100, teleport_away, telepathy, resist_elements, detection,
      satisfy_hunger, recharge, word_of_recall}},
    {75, {terror, protect_evil, identify}},
    {66, {drain_life_120, vampiric_drain_50, arrows, fire_ball_120, restore_life}},
    {50, {cold_ball_200, lightning_ball_250, whirlwind, vampiric_drain_100, charm_animal}},
    {40, {summon_animal}},
    {33,
     {dispel_evil, elemental_breath, dispel_good, banish_evil, genocide, mass_genocide, enslave_undead,
      charm_monster, summon_phantasmal, restore_all, explosive_rune}},
    {25,
     {call_chaos, shard_ball, animal_friendship, mass_charm, summon_elemental, heal_700, speed_20,
      identify_fully, rune_of_protection}},
    {10, {heal_1000, speed_75, detect_probe_identify, dimension_door}},
    {5, {summon_demon, summon_undead, wraith_form, invulnerability, alchemy}},
};

// The odds apply only once the proposals before it in the row have failed, so the order of a row
// is part of its meaning.
struct proposal {
    activation code;
    odds chance;
};

/// A theme proposes the first code whose chance comes up.
struct theme_row {
    artefact_theme theme;
    int chance;
    std::vector<proposal> proposals;
};

// For lightning, the bolt comes up 2 times in 3, the large ball 1/3 of 1/5 or 1 in 15, and the
// smaller ball takes the remaining 4 in 15. A row must end with a proposal that is sure to come
// up. Themes without a row use the general table.
const theme_row theme_rows[] = {
    {artefact_theme::lightning_bias,
     certain,
     {{lightning_bolt, {2, 3}}, {lightning_ball_250, {1, 5}}, {lightning_ball_100}}},
    {artefact_theme::poison_bias, certain, {{stinking_cloud}}},
    {artefact_theme::fire_bias, certain, {{fire_bolt, {2, 3}}, {fire_ball_120, {1, 5}}, {fire_ball_72}}},
    {artefact_theme::cold_bias,
     certain,
     {{frost_bolt, {2, 3}}, {cold_ball_48, {2, 3}}, {cold_ball_200, {1, 3}}, {cold_ball_100}}},
    {artefact_theme::chaos_bias, 50, {{summon_demon, {1, 6}}, {call_chaos}}},
    {artefact_theme::priest_bias,
     certain,
     {{enslave_undead, {1, 13}},
      {banish_evil, {1, 12}},
      {dispel_evil, {1, 11}},
      {protect_evil, {1, 10}},
      {heal_1000, {1, 9}},
      {heal_700, {1, 8}},
      {restore_all, {1, 7}},
      {restore_life, {1, 6}},
      {cure_serious}}},
    {artefact_theme::vampire_bias,
     certain,
     {{wraith_form, {1, 66}},
      {dispel_good, {1, 13}},
      {mass_genocide, {1, 9}},
      {genocide, {1, 8}},
      {summon_undead, {1, 13}},
      {vampiric_drain_100, {1, 9}},
      {enslave_undead, {1, 6}},
      {vampiric_drain_50}}},
    {artefact_theme::holy_slayer_bias,
     certain,
     {{banish_evil, {1, 8}}, {dispel_evil, {1, 4}}, {protect_evil}}},
    {artefact_theme::rogue_bias,
     certain,
     {{speed_20, {1, 50}},
      {sleep_nearby, {1, 4}},
      {detection, {1, 3}},
      {identify_fully, {1, 8}},
      {identify}}},
    {artefact_theme::mage_bias, 66, {{explosive_rune, {1, 5}}, {telepathy}}},
    {artefact_theme::warrior_bias, 80, {{invulnerability, {1, 100}}, {berserk}}},
    {artefact_theme::ranger_bias,
     certain,
     {{animal_friendship, {1, 20}},
      {summon_animal, {1, 7}},
      {charm_animal, {1, 6}},
      {resist_elements, {1, 4}},
      {satisfy_hunger, {1, 3}},
      {cure_poison}}},
};

std::optional<activation> themed_activation() {
    const auto* const row = std::ranges::find(theme_rows, artefact_bias, &theme_row::theme);
    if (row == std::end(theme_rows)) return std::nullopt;
    // Calls `come_up` on each proposal in turn and stops at the first success. The result is
    // dereferenced below without a test for the end, which is why the last proposal has to be
    // certain.
    const auto proposed = std::ranges::find_if(row->proposals, &odds::come_up, &proposal::chance);
    // The roll must be below the chance, so 66 passes 65 times in 100 and `certain` passes every
    // time.
    return randint(100) < row->chance ? std::optional(proposed->code) : std::nullopt;
}

// Makes a single attempt: all codes are equally likely to be drawn, and the row's chance then
// decides. A code in the first row is kept every time and one in the last row 4 times in 100, so
// it turns up 25 times as often. List a code in one row only, as a second listing would give it
// another roll.
std::optional<activation> any_activation() {
    const auto code = static_cast<activation>(randint(highest_code));
    for (const rarity_row& row : activation_chance_table) {
        if (std::ranges::count(row.codes, code) > 0 && randint(100) < row.chance) return code;
    }
    return std::nullopt;
}

}  // namespace

void pick_artefact_activation(object& item) {
    // The theme is asked just once. The loop after it ends only when a listed code passes its
    // roll, so the table must keep at least one code that can be drawn.
    std::optional<activation> code = themed_activation();
    while (!code) code = any_activation();
    item.power_choice = to_int(*code);
    item.extra_flags.set(object_flag::ACTIVATE);
    item.timeout = 0;
}

}  // namespace duskmoor
