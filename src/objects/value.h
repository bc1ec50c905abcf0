#pragma once

#include "objects/object.h"

namespace duskmoor {

/// The price of an object's powers, were its bonus `pval`.
int price_of_flags(const object& item, int pval);

/// The value of one item, known or not. Harmful powers can make it negative.
int object_true_value(const object& item);

/// The value of one item as far as the player knows it, less its discount.
int object_apparent_value(const object& item);

}  // namespace duskmoor
