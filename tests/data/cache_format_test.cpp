/*
 * Pins the byte layout of the cached definition tables and checks that damaged images are refused.
 * Definitions go in as text and fill a global table, which cache_image turns into a header,
 * records of fixed size and the blobs of strings. The tests compare slices of those bytes, read
 * whole tables back, or spoil one byte and expect the reader to fail.
 */
#include "data/cache_format.h"

#include <gmock/gmock.h>

#include <memory>

#include "headless/definitions.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;
using bytes = std::vector<std::uint8_t>;

constexpr std::size_t header = 24;

// The range must lie inside the image, since subspan does not check it.
bytes slice(const bytes& image, std::size_t from, std::size_t count) {
    const auto piece = std::span(image).subspan(from, count);
    return {piece.begin(), piece.end()};
}

template <typename Table>
bool survives_its_cache(const Table& table, bool (*read)(cache_bytes, Table&)) {
    // The copy starts out default-made, so the comparison shows what the reader put there.
    const auto copy = std::make_unique<Table>();
    return read(cache_image(table), *copy) && *copy == table;
}

bytes imp_cache() {
    // These numbers have unequal bytes, so a wrong byte order shows: 66051 is 0x010203, 300 is
    // 0x012C and 258 is 0x0102.
    define_races(
        "N:1:Imp\nG:u:r\nI:120:2:3d8:20:-4:300\nW:9:5:7:66051\nB:CLAW:FIRE:2d6\nF:MALE ANNOYED "
        "ESCORT_258\nS:1_IN_4 SHRIEK\nD:Hot.");
    return cache_image(monster_race_table);
}

TEST(CacheFormat, RaceLiesAtItsFixedOffsets) {
    // The bytes 0xBC, 2 stand for 700 records and 132 for the size of one; 700 times 132 is 92400,
    // stored low byte first as 0xF0, 0x68, 1, 0.
    const bytes image = imp_cache();
    // Each blob holds a 0, the text and its 0, a separator and the ghost's 64 bytes: 70 and 71.
    EXPECT_THAT(slice(image, 0, header), ElementsAre(0, 8, 6, 0, 0xBC, 2, 132, 0, 24, 0, 0, 0, 0xF0, 0x68, 1,
                                                     0, 70, 0, 0, 0, 71, 0, 0, 0));
    EXPECT_EQ(image.size(), header + 92400 + 70 + 71);
    EXPECT_EQ(slice(image, header, 132), bytes(132));

    const std::size_t imp = header + 132;
    // Armour -4 is stored as 0xFC, 0xFF, and 1_IN_4 as 25 in both frequencies.
    EXPECT_THAT(slice(image, imp, 25), ElementsAre(1, 0, 0, 0, 1, 0, 0, 0, 3, 8, 0xFC, 0xFF, 44, 1, 20, 120,
                                                   3, 2, 1, 0, 7, 0, 25, 25, 4));
    EXPECT_EQ(image[imp + 36], 1);
    EXPECT_THAT(slice(image, imp + 48, 8), ElementsAre(1, 0, 0, 0, 5, 11, 2, 6));
    EXPECT_THAT(slice(image, imp + 68, 4), ElementsAre(9, 5, 4, 'u'));
    EXPECT_EQ(image[imp + 92], 2);
    EXPECT_THAT(slice(image, imp + 128, 4), ElementsAre(2, 1, 0, 0));
    EXPECT_THAT(slice(image, header + 92400, 7), ElementsAre(0, 'I', 'm', 'p', 0, 0, 'N'));
}

// A kind takes 60 bytes, so the 36000 bytes before the names are 600 slots.
TEST(CacheFormat, KindLiesAtItsFixedOffsets) {
    define_kinds("N:1:Pike\nG:/:s\nI:22:7:-2\nW:15:3:160:358\nA:5/2\nP:1:2d5:3:4:6\nF:STR");
    const bytes image = cache_image(object_kind_table);
    EXPECT_THAT(slice(image, header + 60, 25), ElementsAre(1, 0, 0, 0, 22, 7, 0xFE, 0xFF, 3, 0, 4, 0, 6, 0, 1,
                                                           0, 2, 5, 160, 0, 102, 1, 0, 0, 1));
    EXPECT_THAT(slice(image, header + 60 + 36, 12), ElementsAre(5, 0, 0, 0, 2, 0, 0, 0, 15, 3, 2, '/'));
    EXPECT_THAT(slice(image, header + 36000, image.size() - header - 36000),
                ElementsAre(0, 'P', 'i', 'k', 'e', 0, 0));
}

TEST(CacheFormat, ShippedTablesComeBackUnchanged) {
    define_shipped_data();
    EXPECT_TRUE(survives_its_cache(feature_table, read_feature_cache));
    EXPECT_TRUE(survives_its_cache(object_kind_table, read_kind_cache));
    EXPECT_TRUE(survives_its_cache(artefact_table, read_artefact_cache));
    EXPECT_TRUE(survives_its_cache(ego_item_table, read_ego_cache));
    EXPECT_TRUE(survives_its_cache(monster_race_table, read_race_cache));
    EXPECT_TRUE(survives_its_cache(vault_table, read_vault_cache));
}

TEST(CacheFormat, DamageIsNoticed) {
    const bytes good = imp_cache();
    const std::size_t imp = header + 132;
    // One byte is spoilt per case. Some hit the high part of a number: 0xFF at offset 17 turns 70
    // bytes of names into 65350. Name offset 70 is one past the last valid offset, 69.
    const struct {
        const char* damage;
        std::size_t offset;
        std::uint8_t value;
    } cases[] = {
        {"version", 2, 7},
        {"record size", 6, 128},
        {"names beyond the file", 17, 0xFF},
        {"huge texts", 23, 0x7F},
        {"no names", 16, 0},
        {"name offset", imp, 70},
        {"name lost", imp, 0},
        {"text offset", imp + 7, 0xFF},
        {"speed", imp + 15, 200},
        {"blow method", imp + 52, 25},
        {"blow effect", imp + 53, 29},
        {"level", imp + 68, 128},
        {"attack rate", imp + 92, 0},
        {"escort", imp + 131, 0x80},
        {"unterminated names", header + 92400 + 69, 'x'},
        {"unterminated texts", good.size() - 1, 'x'},
    };
    for (const auto& [damage, offset, value] : cases) {
        bytes image = good;
        image[offset] = value;
        EXPECT_FALSE(read_race_cache(image, monster_race_table)) << damage;
    }
    // The cuts leave nothing, part of the header, the header with one record, and all but the last
    // byte.
    for (const std::size_t length : {std::size_t{0}, header - 1, imp, good.size() - 1}) {
        EXPECT_FALSE(read_race_cache(slice(good, 0, length), monster_race_table)) << length;
    }
    // The untouched image must pass, or the refusals above would prove nothing about the damage.
    EXPECT_TRUE(read_race_cache(good, monster_race_table));

    define_vaults("N:1:Cell\nX:7:5:1:3\nD:###");
    bytes vaults = cache_image(vault_table);
    // This claims two rows of three, which need six symbols where the text has three.
    vaults[header + 12 + 10] = 2;
    EXPECT_FALSE(read_vault_cache(vaults, vault_table));
}

}  // namespace

}  // namespace duskmoor
