#pragma once

namespace duskmoor {

// The sections of a savefile's body, in their order. Each routine both writes and reads its own.

class section_stream;

// What outlasts a character: settings_sections.cpp.
void transfer_header(section_stream& file);
void transfer_generator(section_stream& file);
void transfer_options(section_stream& file);
void transfer_messages(section_stream& file);

// What is known of the world: knowledge_sections.cpp.
void transfer_monster_lore(section_stream& file);
void transfer_kind_memory(section_stream& file);
void transfer_alchemy(section_stream& file);
void transfer_quests(section_stream& file);
void transfer_artefacts(section_stream& file);

// The character: player_sections.cpp.
void transfer_player(section_stream& file);
void transfer_level_hit_points(section_stream& file);
void transfer_spells(section_stream& file);

// What is owned and on sale: object_sections.cpp.
void transfer_inventory(section_stream& file);
void transfer_stores(section_stream& file);

// Only while the character lives: level_sections.cpp.
void transfer_level(section_stream& file);
void transfer_ghost(section_stream& file);

}  // namespace duskmoor
