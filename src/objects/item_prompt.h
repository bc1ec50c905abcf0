#pragma once

// Asking the player for an item.

#include <optional>
#include <string_view>

#include "base/flag_set.h"
#include "objects/item_filter.h"
#include "objects/item_ref.h"

namespace duskmoor {

/// Where a prompt looks for items.
enum class item_source { equipment, pack, floor };
using item_sources = flag_set<item_source>;

inline constexpr item_sources pack_or_floor{item_source::pack, item_source::floor};
inline constexpr item_sources equipment_or_pack{item_source::equipment, item_source::pack};
inline constexpr item_sources any_item_source{item_source::equipment, item_source::pack, item_source::floor};

/// Asks for an item that passes `filter`. When there is none it shows `none_message` instead.
std::optional<item_ref> choose_item(std::string_view prompt, std::string_view none_message,
                                    item_sources sources, const item_filter& filter = {});

/// Asks "<verb> <the item's name>? ".
bool confirm_item_prompt(std::string_view verb, item_ref item);

/// Asks before an item inscribed against the current command is used; false when the player declines.
bool inscription_confirm_check(item_ref item);

}  // namespace duskmoor
