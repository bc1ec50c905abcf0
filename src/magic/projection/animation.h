#pragma once

#include "magic/projection/area.h"

namespace duskmoor {

/// Shows one projection on the map, unless it is quiet or the player is blind.
class projection_animation {
public:
    explicit projection_animation(const projection& cast) : cast_(cast) {}

    /// The flight, step by step. A breath has none.
    void show_path(const projection_path& path);

    /// The burst, ring by ring, after which the map is as it was.
    void show_area(const projection_area& area, position centre);

private:
    const projection& cast_;
    bool drawn_ = false;  ///< Once something has been seen, the unseen rest keeps its pace.
};

}  // namespace duskmoor
