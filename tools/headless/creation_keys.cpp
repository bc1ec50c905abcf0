/*
 * Turns a character plan into the keys that answer the creation menus. An entry is reached by
 * counting down from the top, so the enumerators and tables used here must follow the order of the
 * menus. The driver gets all the answers in one call, then escapes until the game awaits a
 * command.
 */
#include "headless/creation_keys.h"

#include <algorithm>
#include <stdexcept>

#include "base/input/keys.h"
#include "headless/game_driver.h"
#include "player/creation/identity.h"
#include "player/tables/classes.h"
#include "player/tables/races.h"

namespace duskmoor {
namespace {

std::string menu_keys(int entry) { return std::string(entry, '2') + key::enter; }

std::string race_keys(race_id race, sign_id sign) {
    // Races from vampire on are reached through the afflicted entry of the human genus, and no
    // sign is sent for them.
    if (race >= race_id::vampire) {
        return menu_keys(to_int(genus_id::human)) + menu_keys(to_int(race_id::afflicted)) +
               menu_keys(to_int(race) - to_int(race_id::vampire));
    }

    // The first genus whose last race is not below this one is taken, so the table must ascend.
    int genus = 0;
    while (race > genus_table(genus_id{genus}).last_race) ++genus;
    const std::string keys =
        menu_keys(genus) + menu_keys(to_int(race) - to_int(genus_table(genus_id{genus}).first_race));
    return genus_id{genus} == genus_id::human ? keys + menu_keys(to_int(sign)) : keys;
}

/// Also settles a realm that was left open.
std::string realm_keys(realm_id& realm, const std::vector<realm_id>& choices) {
    if (realm == realm_id::none && choices.empty()) return "";
    if (realm == realm_id::none) realm = choices.front();

    const auto entry = std::find(choices.begin(), choices.end(), realm);
    if (entry == choices.end()) throw std::runtime_error("the class cannot take that realm");
    return choices.size() == 1 ? "" : menu_keys(static_cast<int>(entry - choices.begin()));
}

}  // namespace

std::string identity_keys(const character_plan& plan) {
    const sex_id sex = is_one_of(plan.race, race_id::succubus, race_id::lili) ? sex_id::female : sex_id::male;
    std::string keys =
        menu_keys(to_int(sex)) + race_keys(plan.race, plan.sign) + menu_keys(to_int(plan.vocation));

    // The first realm is settled in a copy, since the choices for the second depend on it.
    character_plan settled = plan;
    keys += realm_keys(settled.realm1, first_realm_choices(plan.vocation));
    keys += realm_keys(settled.realm2, second_realm_choices(plan.vocation, settled.realm1));
    return keys;
}

std::string point_buy_keys(class_id vocation) {
    const char best = std::string_view("siwdch")[to_int(class_magic_table(vocation).casting_stat)];
    std::string others = "scdiwh";
    std::erase(others, best);

    // Each press adds one to a stat that starts at 8: 9 presses give 17, 6 give 14 and 2 give 10.
    // With i as best, s, c and d get 6 each, w and h 2.
    std::string keys(9, best);
    for (int i = 0; i < stat_count - 1; ++i) keys.append(i < 3 ? 6 : 2, others[i]);
    return keys + key::escape;
}

void create_by_keys(game_driver& game, const character_plan& plan) {
    constexpr int most_screens_left = 20;

    game.press(identity_keys(plan) + point_buy_keys(plan.vocation));
    // One at a time, so that no further escape is sent once the game awaits a command.
    for (int i = 0; i < most_screens_left && !game.awaits_command(); ++i) game.press({&key::escape, 1});
    if (!game.awaits_command()) throw std::runtime_error("the new character did not reach the town");
}

}  // namespace duskmoor
