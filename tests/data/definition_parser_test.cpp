/*
 * Runs definition text through the parsers and checks both the records that come out and the
 * errors that stop a file. Well-formed text goes through the define helpers and is then read from
 * the global tables. Bad text goes through parse, whose result carries the error, the line and the
 * record. Both ways write to the same globals, so a test defines what it needs before it looks at
 * a table.
 */
#include "data/definition_parser.h"

#include <gtest/gtest.h>

#include "headless/definitions.h"

namespace duskmoor {
namespace {

using enum edit_error;

const std::string version = "V:0.8.6\n";

// The letter picks the reader and the global table it fills; a letter without a case of its own is
// read as a vault file.
parse_result parse(char file, const std::string& text) {
    const text_stream stream = stream_from_text(text);
    switch (file) {
        case 'f': return read_feature_text(stream, feature_table);
        case 'k': return read_kind_text(stream, object_kind_table);
        case 'a': return read_artefact_text(stream, artefact_table);
        case 'e': return read_ego_text(stream, ego_item_table);
        case 'r': return read_race_text(stream, monster_race_table);
        default: return read_vault_text(stream, vault_table);
    }
}

TEST(DefinitionParser, RaceTakesEveryDirective) {
    // The second N line repeats number 3, and its text is added to the name instead of opening a
    // new record. The D lines join in the same way, so the space after the second colon counts.
    define_races(R"(
        N:3:Tallow
        N:3: imp
        G:u:R
        I:120:2:3d8:20:-4:30
        W:9:2:7:70000
        B:CLAW:FIRE:2d6
        B:
        B:BEG
        F:UNIQUE|MALE  DROP_GREAT | ESCORT_12 |
        F:STORM INFERNO_OPEN RES_DARK
        S:1_IN_3 | BR_FIRE | S_UNIQUE
        D:It drips
        D: and burns.)");

    const monster_race& imp = monster_race_table[3];
    EXPECT_EQ(imp.name(), "Tallow imp");
    EXPECT_EQ(imp.text(), "It drips and burns.");
    EXPECT_EQ(imp.default_glyph(), (glyph{colour::light_red, 'u'}));
    EXPECT_EQ(std::tie(imp.speed, imp.attack_rate, imp.hit_dice, imp.hit_sides), std::tuple(120, 2, 3, 8));
    EXPECT_EQ(std::tie(imp.vision, imp.armour, imp.sleep), std::tuple(20, -4, 30));
    EXPECT_EQ(std::tie(imp.level, imp.rarity, imp.w_extra, imp.experience), std::tuple(9, 2, 7, 70000));
    // 1_IN_3 becomes 100 / 3, rounded down to 33, for both frequencies. ESCORT_12 sets a number
    // and leaves no flag in the set below.
    EXPECT_EQ(std::tie(imp.freq_innate, imp.freq_spell, imp.escort), std::tuple(33, 33, 12));
    EXPECT_EQ(imp.blows[0], (monster_blow{blow_method::CLAW, blow_effect::FIRE, 2, 6}));
    // The empty B line takes no slot, so BEG lands in slot 1. Its effect and dice keep their
    // defaults.
    EXPECT_EQ(imp.blows[1], (monster_blow{blow_method::BEG}));

    using enum race_flag;
    // FORCE_MAXHP and DROP_GOOD are in no F line, just as BLINK is in no S line: the reader adds
    // them.
    EXPECT_EQ(imp.flags,
              (race_flags{UNIQUE, FORCE_MAXHP, MALE, DROP_GREAT, DROP_GOOD, STORM, INFERNO_OPEN, RES_DARK}));
    EXPECT_EQ(imp.spells,
              (monster_spells{monster_spell::BR_FIRE, monster_spell::S_UNIQUE, monster_spell::BLINK}));
    // Comparing the raw word fixes the bit positions too, which a comparison of named flags would
    // not notice.
    EXPECT_EQ(imp.flag_word(6), 0x80000CU);
}

TEST(DefinitionParser, SymbolsBringFlagsAndTheLastRaceBecomesTheGhost) {
    // Neither race 1 nor race 2 has an F line, so the flags checked below follow from the symbols
    // alone.
    define_races("N:1:Beggar\nG:p:w\nN:2:Wyrm\nG:D:g\nN:699:Someone\nG:x:r\nW:5:1:0:90");
    EXPECT_EQ(monster_race_table[1].flags, (race_flags{race_flag::OPEN_DOOR, race_flag::BASH_DOOR}));
    EXPECT_EQ(monster_race_table[2].flags, race_flags{race_flag::FLIGHT});

    // The name, glyph and experience given for this slot are all replaced: the file says 90
    // experience, the ghost has 1.
    const monster_race& ghost = monster_race_table[ghost_race_slot];
    EXPECT_EQ(ghost.name(), "Nobody, the Undefined Ghost");
    EXPECT_EQ(ghost.shown_glyph(), (glyph{colour::white, 'G'}));
    EXPECT_EQ(std::tie(ghost.level, ghost.experience), std::tuple(5, 1));
    EXPECT_TRUE(ghost.is_unique());
}

TEST(DefinitionParser, ObjectsTakeEveryDirective) {
    // Loose forms are accepted here: another mark than a colon between symbol and colour, words
    // after the last number, and a colon that ends the A line.
    define_kinds(
        "N:4:& Pike~\nG:/?s\nI:22:7:-2\nW:15:3:160:358 gold\nA:5/2:10:20/0:\nP:1:2d5:3:-4:5\nF:XXX3 | STR | "
        "PERMA_CURSE");
    const object_kind& pike = object_kind_table[4];
    EXPECT_EQ(pike.default_glyph(), (glyph{colour::slate, '/'}));
    EXPECT_EQ(std::tie(pike.tval, pike.sval, pike.pval), std::tuple(object_type::polearm, 7, -2));
    EXPECT_EQ(std::tie(pike.level, pike.extra, pike.wgt, pike.cost), std::tuple(15, 3, 160, 358));
    EXPECT_EQ(std::tie(pike.ac, pike.damage_dice, pike.damage_sides, pike.to_h, pike.to_d, pike.to_a),
              std::tuple(1, 2, 5, 3, -4, 5));
    // A pair without a rarity gets 1, and so does 20/0. The unused fourth pair stays 0 and 0.
    EXPECT_EQ(pike.alloc_depth.elements, (std::array{5, 10, 20, 0}));
    EXPECT_EQ(pike.alloc_rarity.elements, (std::array{2, 1, 1, 0}));
    EXPECT_EQ(std::tuple(pike.flags.word(0), pike.flags.word(1), pike.flags.word(2)),
              std::tuple(0x1U, 0x1000U, 0x80000000U));
    EXPECT_EQ(first_kind_of(object_type::polearm, 7), 4);
    EXPECT_EQ(first_kind_of(object_type::none, 0), 0);

    define_artefacts("N:2:of Ash\nW:30:12:50:9000");
    EXPECT_EQ(artefact_table[artefact_id{2}].rarity, 12);
    // No F line was given, so these four bits come from the reader.
    EXPECT_EQ(artefact_table[artefact_id{2}].flags.word(2), 0xF00000U);

    define_egos("N:9:of Soot\nX:24:16\nW:1:2:3:400\nC:5:6:7:8\nF:LITE");
    const ego_item& soot = ego_item_table[ego_id{9}];
    EXPECT_EQ(std::tie(soot.slot, soot.rating, soot.level, soot.rarity, soot.cost),
              std::tuple(24, 16, 1, 2, 400));
    EXPECT_EQ(std::tie(soot.max_to_h, soot.max_to_d, soot.max_to_a, soot.max_pval), std::tuple(5, 6, 7, 8));
    EXPECT_EQ(soot.flags, object_flags{object_flag::LITE});
}

TEST(DefinitionParser, FeaturesMimicThemselvesAndVaultRowsJoin) {
    define_features("N:0:dark\nG: :w\nN:1:floor\nN:2:trap\nM:1");
    EXPECT_EQ(feature_table[terrain::nothing].default_char, ' ');
    // Floor has no M line and so shows as its own number, while the trap takes the 1 from its
    // line.
    EXPECT_EQ(feature_table[terrain::floor].mimic, terrain::floor);
    EXPECT_EQ(feature_table[terrain::hidden_trap].mimic, terrain::floor);

    // The third and fourth numbers are rows and columns. The rows join into six symbols, so row 1,
    // column 1 is symbol 1 * 3 + 1 = 4, the star. The leading space of the first row is a symbol
    // too.
    define_vaults("N:1:Cell\nX:7:5:2:3\nD: %#\nD:#*.");
    EXPECT_EQ(vault_table[1].type, vault_type::lesser);
    EXPECT_EQ(vault_table[1].symbol_at(0, 0), ' ');
    EXPECT_EQ(vault_table[1].symbol_at(1, 1), '*');
}

TEST(DefinitionParser, VersionMustComeFirstAndMatch) {
    for (const char* text : {"# nothing\n", "V:0.8.7\n", "V:0.8\n", "N:1:early\nV:0.8.6\n"}) {
        const parse_result result = parse('k', text);
        EXPECT_EQ(std::tie(result.error, result.line_number, result.record_index),
                  std::tuple(obsolete_file, 0, -1))
            << text;
    }
    EXPECT_EQ(parse('k', version + "G:k:w\n").error, missing_record_header);
    // The index before the first record is -1, yet a race may not claim to continue it.
    EXPECT_EQ(parse('r', version + "N:-1:below\n").error, non_sequential_records);
}

TEST(DefinitionParser, BadLineStopsTheFileWithItsError) {
    const struct {
        char file;
        std::string line;
        edit_error error;
    } cases[] = {
        {'k', "G", parse_error},
        {'k', " G:k:w", parse_error},
        {'k', "N:4", parse_error},
        {'k', "N:4:", parse_error},
        {'k', "N:3:again", non_sequential_records},
        {'r', "N:2:earlier", non_sequential_records},
        {'r', "N:700:beyond", obsolete_file},
        {'k', "D:no text here", undefined_directive},
        {'a', "G:k:w", undefined_directive},
        {'k', "G:k", parse_error},
        {'k', "G:k:x", parse_error},
        {'k', "I:1:2", parse_error},
        {'k', "P:0:1:1:0:0:0", parse_error},
        {'k', "A:1:2:3:4:5", parse_error},
        {'k', "A:128", parse_error},
        {'k', "F: STR", invalid_flag},
        {'e', "F:str", invalid_flag},
        {'f', "M:103", parse_error},
        {'r', "I:200:1:1d1:1:1:1", parse_error},
        {'r', "I:110:0:1d1:1:1:1", parse_error},
        {'r', "W:128:1:0:1", parse_error},
        {'r', "F:ESCORT_0", parse_error},
        {'r', "F:ESCORT_699", parse_error},
        {'r', "F:BLINK", invalid_flag},
        {'r', "S:EVIL", invalid_flag},
        {'r', "S:1_IN_0", parse_error},
        {'r', "B:LICK", parse_error},
        {'r', "B:HIT:TICKLE", parse_error},
        {'r', "D:" + std::string(1022, 'x'), parse_error},
    };
    for (const auto& [file, line, error] : cases) {
        const parse_result result = parse(file, version + "\nN:3:thing\n" + line + "\nN:9:never read\n");
        EXPECT_EQ(std::tie(result.error, result.line_number, result.record_index), std::tuple(error, 3, 3))
            << line;
    }
    EXPECT_EQ(parse('r', version + "N:1:x\nB:HIT\nB:HIT\nB:HIT\nB:HIT\nB:HIT\n").line_number, 6);
    // Spaces and bars part flags but a comma does not, so the whole text is reported as one name.
    EXPECT_EQ(parse('r', version + "N:1:x\nF:UNIQUE,MALE\n").unknown_flag,
              "Unknown monster flag 'UNIQUE,MALE'.");
}

TEST(DefinitionParser, VaultWithTooFewSymbolsIsRefused) {
    // Two rows of three need six symbols and the D lines give five. The lack must be found both at
    // the end of the file and at the next header, and blamed on record 1 in both cases.
    for (const char* rest : {"", "N:2:Next\n"}) {
        const parse_result result = parse('v', version + "N:1:Cell\nX:7:5:2:3\nD:###\nD:##\n" + rest);
        EXPECT_EQ(std::tie(result.error, result.record_index), std::tuple(parse_error, 1));
    }
}

TEST(DefinitionParser, NamesMustLeaveRoomForTheGhost) {
    // Twenty names of 1000 letters take 20020 of the 20480 bytes, and a last one 1 + its length.
    const auto with_last_name_of = [](char file, std::size_t length) {
        std::string text = version;
        for (int i = 1; i <= 20; ++i) text += "N:" + std::to_string(i) + ":" + std::string(1000, 'x') + "\n";
        return parse(file, text + "N:21:" + std::string(length, 'x') + "\n").error;
    };
    // With 452 letters the names come to 20473 bytes, 7 short of the limit. Races must stop at
    // 20414, which leaves 66 bytes and so has room for the ghost's 64.
    EXPECT_EQ(with_last_name_of('k', 452), none);
    EXPECT_EQ(with_last_name_of('k', 453), out_of_memory);
    EXPECT_EQ(with_last_name_of('r', 393), none);
    EXPECT_EQ(with_last_name_of('r', 394), out_of_memory);
}

}  // namespace

}  // namespace duskmoor
