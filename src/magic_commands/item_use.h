#pragma once

// The steps that the commands for food, potions, scrolls, devices and activations have in common.

#include <optional>
#include <string_view>

#include "magic_commands/magic_effect.h"
#include "objects/item_prompt.h"

namespace duskmoor {

/// The energy that it takes to use something kept ready in the pouch.
inline constexpr int pouch_use_cost = 10;

/// What a command works on, and how it asks for it.
struct item_demand {
    item_filter filter;
    item_sources sources;
    std::string_view prompt;
    std::string_view none_message;
    std::string_view unsuitable_message;
};

/// The item given, or else one that the player chooses; none when he cancels or the item does not suit.
std::optional<item_ref> obtain_item(std::optional<item_ref> given, const item_demand& demand);

/// A full turn, or much less for an item in the pouch.
int cost_of_using(item_ref item);

/// Rolls whether the player manages to work a magical device of a level.
bool device_skill_check(int item_level);

/// Keeps track of an item while its effect runs. The effect may destroy it, close a gap in the pack
/// before it or, by saving the game, compact the level's objects.
class item_in_use {
public:
    explicit item_in_use(item_ref item) : place_(item), as_chosen_(*item) {}

    /// The item as it was before the effect.
    const object& as_chosen() const { return as_chosen_; }

    /// Where the item is now; none when it is gone.
    std::optional<item_ref> find() const;

private:
    bool is_same_stack(const object& candidate) const;

    item_ref place_;
    object as_chosen_;
};

/// Marks the item's kind as tried and, unless the effect went unnoticed, teaches it for some experience.
void learn_by_use(const item_in_use& item, effect_result result);

}  // namespace duskmoor
