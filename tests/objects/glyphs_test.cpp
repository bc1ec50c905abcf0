/*
 * Tests that restoring the glyphs rebuilds them from the defaults and then applies the preference
 * file of the graphics mode in use.
 */
#include "objects/glyphs.h"

#include "base/text/format.h"
#include "headless/temporary_lib.h"
#include "objects/flavours.h"
#include "support/objects_fixture.h"
#include "world/map_display.h"

namespace duskmoor {
namespace {

TEST_F(Objects, GlyphsReturnToTheirDefaultsUnderTheDisplayModesFile) {
    temporary_lib lib;
    const object dagger = some(sword::dagger);
    // The line gives the dagger colour 4, red, and character 120, which is 'x' in ASCII.
    lib.write("pref/graf-win.prf", format_text("K:%d:4/120\n", dagger.kind));
    dagger.kind_record().default_attr = colour::dark;

    graphics_mode_in_use = 1;
    restore_default_glyphs();
    EXPECT_EQ(object_glyph(dagger), (glyph{colour::red, 'x'}));

    // Mode 0 comes second to prove that the red 'x' doesn't outlive a restore.
    graphics_mode_in_use = 0;
    restore_default_glyphs();
    EXPECT_EQ(object_glyph(dagger), (glyph{colour::white, '&'}));
    EXPECT_EQ(object_glyph(some(potion::marsh_tea)).attr, flavour_of(potion::marsh_tea)->attr);
    EXPECT_EQ(type_colour(object_type::digger), colour::slate);
    EXPECT_EQ(type_char_table[object_type::sword], '&');
    EXPECT_EQ(type_char_table[object_type::boots], ' ');
}

}  // namespace

}  // namespace duskmoor
