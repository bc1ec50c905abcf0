/*
 * Names a character's rank by two steps into a constant table: the class picks a ladder of titles,
 * and the level picks a rung on it. The ladders stand in the order of class_id, and each runs from
 * the lowest rank to the highest.
 */
#include "player/tables/level_titles.h"

namespace duskmoor {
namespace {

// Sets both the length of a ladder and the rung for a level, so a change here calls for a new
// number of titles for every class. It must divide the level limit evenly: with a limit of 50, 5
// gives ten rungs, but 4 would give twelve, numbered 0 to 11, while level 50 would ask for rung 49
// / 4 = 12.
constexpr int levels_per_title = 5;
using title_ladder = checked_array<std::string_view, player_level_limit / levels_per_title>;

// clang-format off
constexpr enum_array<class_id, title_ladder, class_count> class_level_titles{{{
    // Warrior
    {{"Camp Follower", "Pike Bearer", "Gate Guard", "Man-at-Arms", "Free Lance",
      "Banner Sergeant", "Condottiere", "Breaker of Sieges", "Scourge of Dis", "Harrower of Hell"}},
    // Mage
    {{"Ink Grinder", "Copyist", "Reader of Signs", "Star Reckoner", "Caster of Circles",
      "Doctor of Secrets", "Binder of Winds", "Keeper of the Seals", "Master of the Spheres", "Heir of Solomon"}},
    // Priest
    {{"Candle Bearer", "Bell Ringer", "Almoner", "Friar", "Confessor",
      "Prior", "Caster-Out", "Legate", "Keeper of the Keys", "Voice of the Empyrean"}},
    // Rogue
    {{"Gutter Child", "Alms Filcher", "Coin Clipper", "Roof Walker", "Relic Pedlar",
      "Forger of Pardons", "Tomb Breaker", "Cheater of Charon", "Rival of Cacus", "Robber of the Pit"}},
    // Ranger
    {{"Kindling Gatherer", "Snare Setter", "Fowler", "Wolf Trailer", "Marsh Pilot",
      "Warden of the Dark Wood", "Finder of Fords", "Friend of Centaurs", "Guide of Souls", "Greyhound"}},
    // Paladin
    {{"Stirrup Holder", "Shield Bearer", "Vigil Keeper", "Sworn Sword", "Pilgrims' Escort",
      "Knight of the Sepulchre", "Bearer of the Cross", "Shield of the Meek", "Peer of Roland", "Sword of Michael"}},
    // Warrior-Mage
    {{"Blade Scribbler", "Charmed Duellist", "Etcher of Steel", "Spark Fencer", "Lettered Captain",
      "Siege Conjuror", "Warder of the Breach", "Storm Marshal", "Master of Two Arts", "Lord of Sword and Seal"}},
    // Hell Knight
    {{"Oath Breaker", "Sold Sword", "Ash Squire", "Brand Bearer", "Rider of the Ditches",
      "Knight of Cinders", "Castellan of Dis", "Captain of the Damned", "Marshal of the Pit", "Left Hand of Ruin"}},
    // Mystic
    {{"Floor Sweeper", "Barefoot Pupil", "Keeper of Fasts", "Counter of Breaths", "Hermit",
      "Walker on Embers", "Pillar Sitter", "Still Water", "Weightless One", "Unmoved Mover"}},
    // Mindcrafter
    {{"Daydreamer", "Guesser", "Reader of Faces", "Whisperer", "Thought Catcher",
      "Walker in Dreams", "Bender of Wills", "Builder of Memory", "Unsleeping Eye", "Pure Intellect"}},
    // High-Mage
    {{"Day Scholar", "Glossator", "Disputant", "Licentiate", "Lecturer",
      "Doctor of One Art", "Rector", "Author of Canons", "Light of the Schools", "Master of Those Who Know"}},
    // Druid
    {{"Acorn Gatherer", "Herb Drier", "Tender of Springs", "Rain Caller", "Grove Keeper",
      "Speaker for Beasts", "Elder of the Oaks", "Turner of Seasons", "Root of the Mountain", "Gardener of Eden"}},
    // Warlock
    {{"Dabbler", "Chalker of Floors", "Imp Keeper", "Signer in Blood", "Midnight Bargainer",
      "Caller of Names", "Holder of Bonds", "Envoy to the Pit", "Creditor of Devils", "Prince's Equal"}},
}}};
// clang-format on

}  // namespace

// Expects a level from 1 to player_level_limit. Levels count from 1 and rungs from 0, hence the
// subtraction: levels 1 to 5 share rung 0, level 6 starts rung 1, and level 50 lands on rung 49 /
// 5 = 9, the last. Without it, level 5 would be promoted early and level 50 would run past the
// end. A Mage of level 23 gets 22 / 5 = 4, "Caster of Circles".
std::string_view class_level_title(class_id which, int level) {
    return class_level_titles[which][(level - 1) / levels_per_title];
}

}  // namespace duskmoor
