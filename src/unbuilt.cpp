// Temporary bodies for routines that are declared but not yet built. This file only shrinks.
// clang-format off
#include <cstdlib>
#include <type_traits>

#include "base/call_result.h"
#include "base/checked_array.h"
#include "base/colour.h"
#include "base/evaluator.h"
#include "base/exits.h"
#include "base/failure_message.h"
#include "base/file_handle.h"
#include "base/flag_set.h"
#include "base/game_hooks.h"
#include "base/heap.h"
#include "base/input/command_menu.h"
#include "base/input/command_repeat.h"
#include "base/input/command_request.h"
#include "base/input/key_notation.h"
#include "base/input/keymaps.h"
#include "base/input/keys.h"
#include "base/input/macros.h"
#include "base/input/read_key.h"
#include "base/inscriptions.h"
#include "base/lib_paths.h"
#include "base/list_index.h"
#include "base/message_log.h"
#include "base/messages.h"
#include "base/option_table.h"
#include "base/options.h"
#include "base/paths.h"
#include "base/position.h"
#include "base/program_state.h"
#include "base/prompts.h"
#include "base/random/chance.h"
#include "base/random/generator.h"
#include "base/random/random_line.h"
#include "base/savefile_path.h"
#include "base/scoped_value.h"
#include "base/screens/colour_text_screen.h"
#include "base/screens/text_browser.h"
#include "base/terminal/key_ring.h"
#include "base/terminal/palette.h"
#include "base/terminal/saved_screen.h"
#include "base/terminal/term.h"
#include "base/terminal/term_record.h"
#include "base/terminal/term_screen.h"
#include "base/terminal/text_output.h"
#include "base/text/format.h"
#include "base/text/strings.h"
#include "base/text_stream.h"
#include "base/user_files.h"
#include "commands/body_attacks.h"
#include "commands/chests.h"
#include "commands/combat_rolls.h"
#include "commands/digging.h"
#include "commands/doors.h"
#include "commands/dungeon_commands.h"
#include "commands/handicaps.h"
#include "commands/innate_powers.h"
#include "commands/item_commands.h"
#include "commands/looking.h"
#include "commands/martial_arts.h"
#include "commands/melee.h"
#include "commands/missiles.h"
#include "commands/monster_reactions.h"
#include "commands/movement.h"
#include "commands/pattern.h"
#include "commands/powers/birth_powers.h"
#include "commands/powers/corruption_powers.h"
#include "commands/powers/power_check.h"
#include "commands/repetition.h"
#include "commands/running.h"
#include "commands/screens/editors.h"
#include "commands/screens/information.h"
#include "commands/screens/knowledge_menu.h"
#include "commands/screens/options_menu.h"
#include "commands/searching.h"
#include "commands/stairs.h"
#include "commands/step.h"
#include "commands/symbol_descriptions.h"
#include "commands/traps.h"
#include "commands/underfoot.h"
#include "data/allocation.h"
#include "data/artefact.h"
#include "data/artefact_id.h"
#include "data/cache_format.h"
#include "data/definition_limits.h"
#include "data/definition_parser.h"
#include "data/edit_reader.h"
#include "data/ego_id.h"
#include "data/ego_item.h"
#include "data/feature.h"
#include "data/flag_names.h"
#include "data/item_template.h"
#include "data/monster_blow.h"
#include "data/monster_race.h"
#include "data/named_record.h"
#include "data/object_flags.h"
#include "data/object_kind.h"
#include "data/object_type.h"
#include "data/race_flags.h"
#include "data/record_index.h"
#include "data/table_loader.h"
#include "data/terrain.h"
#include "data/vault.h"
#include "debug/debug_commands.h"
#include "files/artefact_description.h"
#include "files/character_dump.h"
#include "files/character_name.h"
#include "files/end_of_game.h"
#include "files/file_stem.h"
#include "files/pref_condition.h"
#include "files/pref_file.h"
#include "files/savefile/byte_layer.h"
#include "files/savefile/object_record.h"
#include "files/savefile/savefile.h"
#include "files/savefile/savefile_body.h"
#include "files/savefile/section_stream.h"
#include "files/savefile/sections.h"
#include "files/saving.h"
#include "files/scores/score_file.h"
#include "files/scores/score_lists.h"
#include "files/sheet/character_sheet.h"
#include "files/sheet/effects_page.h"
#include "files/sheet/flags_page.h"
#include "files/sheet/main_page.h"
#include "files/window_content_masks.h"
#include "game/base_hooks.h"
#include "game/dispatcher.h"
#include "game/game_start.h"
#include "game/level_loop.h"
#include "game/player_phase.h"
#include "game/revival.h"
#include "game/startup.h"
#include "game/time_of_day.h"
#include "game/world_step.h"
#include "magic/activation.h"
#include "magic/artefacts/powers.h"
#include "magic/effect_type.h"
#include "magic/effects/boons.h"
#include "magic/effects/branding.h"
#include "magic/effects/conjuring.h"
#include "magic/effects/curses.h"
#include "magic/effects/deluge.h"
#include "magic/effects/detection.h"
#include "magic/effects/item_magic.h"
#include "magic/effects/lighting.h"
#include "magic/effects/monster_effects.h"
#include "magic/effects/recovery.h"
#include "magic/effects/self_knowledge.h"
#include "magic/effects/telekinesis.h"
#include "magic/effects/terrain_creation.h"
#include "magic/effects/upheaval.h"
#include "magic/effects/vampirism.h"
#include "magic/effects/wild_magic.h"
#include "magic/item_damage.h"
#include "magic/player_damage.h"
#include "magic/projection/aimed.h"
#include "magic/projection/animation.h"
#include "magic/projection/area.h"
#include "magic/projection/glyphs.h"
#include "magic/projection/monster_hit.h"
#include "magic/projection/nearby.h"
#include "magic/projection/potion_shatter.h"
#include "magic/projection/projection.h"
#include "magic/projection/stages.h"
#include "magic/random_artefact.h"
#include "magic/stat_changes.h"
#include "magic/teleport.h"
#include "magic_commands/activations.h"
#include "magic_commands/casting.h"
#include "magic_commands/common_effects.h"
#include "magic_commands/consumables.h"
#include "magic_commands/devices.h"
#include "magic_commands/magic_effect.h"
#include "magic_commands/mind_powers.h"
#include "magic_commands/mixing.h"
#include "magic_commands/study.h"
#include "monsters/creation.h"
#include "monsters/ghost.h"
#include "monsters/ghost_forms.h"
#include "monsters/kill_count.h"
#include "monsters/learning.h"
#include "monsters/monster.h"
#include "monsters/monster_list.h"
#include "monsters/naming.h"
#include "monsters/placement.h"
#include "monsters/population.h"
#include "monsters/race_choice.h"
#include "monsters/race_order.h"
#include "monsters/recall.h"
#include "monsters/recall_phrases.h"
#include "monsters/relocation.h"
#include "monsters/spells/item_curse.h"
#include "monsters/spells/projections.h"
#include "monsters/spells/spell_cast.h"
#include "monsters/spells/spell_choice.h"
#include "monsters/spells/spell_table.h"
#include "monsters/spells/summons.h"
#include "monsters/spells/tactics.h"
#include "monsters/summon_type.h"
#include "monsters/summoning.h"
#include "monsters/turn/blow_effects.h"
#include "monsters/turn/blows.h"
#include "monsters/turn/combat.h"
#include "monsters/turn/directions.h"
#include "monsters/turn/melee.h"
#include "monsters/turn/monster_turn.h"
#include "monsters/turn/movement.h"
#include "monsters/turn/scavenging.h"
#include "monsters/turn/theft.h"
#include "monsters/visibility.h"
#include "monsters/visible_list.h"
#include "monsters/wounds.h"
#include "objects/activation_text.h"
#include "objects/attributes_screen.h"
#include "objects/chest_traps.h"
#include "objects/creation.h"
#include "objects/dropping.h"
#include "objects/flavours.h"
#include "objects/glyphs.h"
#include "objects/inventory.h"
#include "objects/item_filter.h"
#include "objects/item_lists.h"
#include "objects/item_order.h"
#include "objects/item_prompt.h"
#include "objects/item_ref.h"
#include "objects/knowledge.h"
#include "objects/magic_rolls.h"
#include "objects/naming.h"
#include "objects/new_magic.h"
#include "objects/object.h"
#include "objects/object_list.h"
#include "objects/recipes.h"
#include "objects/sensing.h"
#include "objects/squelch.h"
#include "objects/stacking.h"
#include "objects/stores/haggling.h"
#include "objects/stores/owners.h"
#include "objects/stores/prices.h"
#include "objects/stores/remarks.h"
#include "objects/stores/sale_tables.h"
#include "objects/stores/services.h"
#include "objects/stores/stock.h"
#include "objects/stores/store.h"
#include "objects/stores/store_screen.h"
#include "objects/stores/store_visit.h"
#include "objects/stores/trading.h"
#include "objects/stores/turnover.h"
#include "objects/subtypes.h"
#include "objects/value.h"
#include "player/bonuses.h"
#include "player/calendar.h"
#include "player/class_spells.h"
#include "player/corruptions.h"
#include "player/creation/autoroller.h"
#include "player/creation/birth_menu.h"
#include "player/creation/birth_rolls.h"
#include "player/creation/birth_sheet.h"
#include "player/creation/creation.h"
#include "player/creation/descriptions.h"
#include "player/creation/identity.h"
#include "player/creation/point_buy.h"
#include "player/creation/random_names.h"
#include "player/creation/starting_kit.h"
#include "player/creation/text_lines.h"
#include "player/experience.h"
#include "player/grading.h"
#include "player/grid_description.h"
#include "player/hunger.h"
#include "player/innate_gifts.h"
#include "player/look.h"
#include "player/monster_damage.h"
#include "player/panel.h"
#include "player/patron.h"
#include "player/pending_work.h"
#include "player/player.h"
#include "player/polymorph.h"
#include "player/quicksort.h"
#include "player/screen_field.h"
#include "player/sidebar.h"
#include "player/spells_known.h"
#include "player/stats.h"
#include "player/status_line.h"
#include "player/tables/backgrounds.h"
#include "player/tables/classes.h"
#include "player/tables/experience_table.h"
#include "player/tables/level_titles.h"
#include "player/tables/patrons.h"
#include "player/tables/powers.h"
#include "player/tables/races.h"
#include "player/tables/skills.h"
#include "player/tables/spells.h"
#include "player/tables/starting_kits.h"
#include "player/tables/stat_tables.h"
#include "player/targeting.h"
#include "player/timed_effects.h"
#include "player/vitality.h"
#include "player/weapon_handling.h"
#include "world/activity.h"
#include "world/cheat_marks.h"
#include "world/game_state.h"
#include "world/generation/carving.h"
#include "world/generation/dungeon.h"
#include "world/generation/followers.h"
#include "world/generation/furnishing.h"
#include "world/generation/generator.h"
#include "world/generation/geology.h"
#include "world/generation/nests_and_pits.h"
#include "world/generation/room_contents.h"
#include "world/generation/room_layout.h"
#include "world/generation/rooms.h"
#include "world/generation/town.h"
#include "world/generation/tunnels.h"
#include "world/generation/vaults.h"
#include "world/geometry.h"
#include "world/grid.h"
#include "world/grid_cell.h"
#include "world/level.h"
#include "world/level_change.h"
#include "world/map_display.h"
#include "world/map_memory.h"
#include "world/quests.h"
#include "world/reduced_map.h"
#include "world/sound_flow.h"
#include "world/tracking.h"
#include "world/traps_and_doors.h"
#include "world/upward_calls.h"
#include "world/view.h"

namespace duskmoor {
namespace {

// Supplies a result for a body that has none of its own to give. The caller must name the type, as
// in spell_description, because it cannot be deduced from a call without arguments. References and
// const are stripped to find the plain type, and one object of that type then serves as the
// answer; a std::string_view, for instance, comes back empty. A type that cannot be made without
// arguments ends the program instead.
template <typename Result>
Result unbuilt_result() {
    using value = std::remove_cvref_t<Result>;
    // The choice is made while compiling, and the branch not taken is never instantiated. That is
    // what lets the function compile for a type without a default constructor, for which the
    // declaration below would be an error. It also covers void, which does not count as default
    // constructible and so takes the other branch.
    if constexpr (std::is_default_constructible_v<value>) {
        // Static, so that a returned reference still points to a living object after the call. The
        // braces give numbers the value 0 and pointers null. Each result type has its own object,
        // and T& and const T& count as different types here. Through a reference that is not
        // const, a caller can change the object, and later calls for the same type then see the
        // change.
        static value nothing{};
        // For a reference the object itself is returned. For a plain value the cast makes it an
        // rvalue, so the result is moved out instead of copied; a type that can be moved but not
        // copied, such as std::unique_ptr, therefore works as well.
        return static_cast<std::conditional_t<std::is_reference_v<Result>, Result, value&&>>(nothing);
    } else {
        // This call does not return, so the branch needs no return statement, and no made-up value
        // reaches a caller.
        std::abort();
    }
}

}  // namespace

// commands/screens/editors.h
auto colour_editor_command() -> void {  }
// The trailing return type means the same as writing void in front, so this definition matches an
// ordinary declaration with no parameters.
auto visual_editor_command() -> void {  }
// These bodies stand outside the unnamed namespace above on purpose: inside it they would be
// visible to this source alone, and calls from other sources would not link.
auto macro_editor_command() -> void {  }
// A program may hold only one body for each of these functions. When another source gains one, the
// line here has to go in the same change, or the linker reports a duplicate.
auto enter_pref_line_command() -> void {  }

// commands/screens/information.h
auto level_feeling_command(bool) -> void {  }
auto version_command() -> void {  }
// Returns at once without asking for text, and as the result is void the caller gets no sign of
// whether anything was noted.
auto take_note_command() -> void {  }
auto message_recall_command() -> void {  }
auto show_last_message_command() -> void {  }
// Leaves the screen as it was, so a caller has nothing to restore afterwards.
auto character_sheet_command() -> void {  }

// commands/screens/knowledge_menu.h
auto knowledge_menu_command() -> void {  }

// commands/screens/options_menu.h
auto options_menu_command() -> void {  }

// debug/debug_commands.h
auto run_debug_command() -> void {  }

// world/upward_calls.h
auto edit_option_page(int, std::string_view) -> void {  }
// Draws nothing and clears nothing, so whatever the terminal already shows stays in place.
auto draw_spell_list_subwindow() -> void {  }
// The parameter types are part of the function's identity: if one int became another type, this
// would define a separate overload and leave the declared function without a body. The names are
// left out because nothing reads the values, which also avoids warnings about unused parameters.
auto print_book_spells(const object &, int, int) -> void {  }
// The object is taken by reference to const, so the call neither copies nor alters the book.
auto browse_spell_descriptions(const object &) -> void {  }
auto study_spell_command() -> void {  }

// game/world_step.h
auto run_world_step() -> void {  }

// magic_commands/activations.h
auto activate_item_command(std::optional<item_ref>) -> void {  }

// magic_commands/casting.h
auto cast_spell_command() -> void {  }

// magic_commands/consumables.h
auto read_scroll_command(std::optional<item_ref>) -> void {  }
// An empty optional and one that holds an item are treated alike, since the argument is never
// looked at. No item is used up and no prompt appears in either case.
auto quaff_potion_command(std::optional<item_ref>) -> void {  }
// The default argument, if there is one, belongs in the header's declaration; repeating it here
// would be an error wherever both are seen.
auto eat_food_command(std::optional<item_ref>) -> void {  }

// magic_commands/devices.h
auto zap_rod_command(std::optional<item_ref>) -> void {  }
// Asks for no direction and touches no charges, so calling it leaves the game state unchanged.
auto aim_wand_command(std::optional<item_ref>) -> void {  }
// Shares its signature with the other item commands here, so a pointer to any of them has the same
// type.
auto use_staff_command(std::optional<item_ref>) -> void {  }

// magic_commands/mind_powers.h
auto use_mind_power_command() -> void {  }

// magic_commands/mixing.h
auto mix_potions_command() -> void {  }

// magic_commands/study.h
auto browse_book_command(std::optional<item_ref>) -> void {  }

// player/tables/spells.h
auto spell_description(realm_id, int) -> std::string_view { return unbuilt_result<std::string_view>(); }

}  // namespace duskmoor
