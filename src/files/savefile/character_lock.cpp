#include "files/savefile/character_lock.h"

#include <optional>
#include <string>

#include "base/file_lock.h"

namespace duskmoor {
namespace {

struct held_character {
    std::string savefile;
    file_lock lock;
};

std::optional<held_character> held;

}  // namespace

character_claim claim_character(std::string_view path) {
    if (held && held->savefile == path) return character_claim::held;
    release_character();

    file_lock lock(std::string(path) + std::string(character_lock_suffix), {.create = true});
    if (!lock) return lock.held_elsewhere() ? character_claim::in_other_game : character_claim::unlockable;
    held = {std::string(path), std::move(lock)};
    return character_claim::held;
}

void release_character() { held.reset(); }

}  // namespace duskmoor
