#include "frontend/win/window_record.h"

#include "frontend/win/host.h"

namespace duskmoor {
namespace {

constexpr int main_border = 2;
constexpr int sub_window_border = 1;

/// The windows start in a cascade, with the last in the corner of the screen.
constexpr pixel_point cascade_step{30, 20};

pixel_size client_size_for(const window_record& record, int columns, int rows) {
    return {columns * record.cell.width + 2 * record.border, rows * record.cell.height + 2 * record.border};
}

/// Farther than any screen reaches, yet near enough that the far corner of a window there can be counted.
constexpr int farthest_corner = 1 << 20;

/// The start nearest `wanted` from which `length` pixels lie between `first` and `end`, or `first` for a
/// length that cannot, so that the title and the menu stay within reach.
int nearest_start_within(int wanted, int length, int first, int end) {
    return std::max(first, std::min(wanted, end - length));
}

pixel_size minimum_size(const window_record& record) {
    if (!record.is_main()) return {};
    const pixel_size screen = client_size_for(record, screen_columns, screen_rows);
    return {screen.width, screen.height + 1};
}

}  // namespace

void reset_window_records() {
    for (int index = 0; index < term_count; ++index) {
        window_record& record = window_records[index] = {.index = index};
        const int steps = record.is_main() ? 1 : term_count - 1 - index;
        record.position = {steps * cascade_step.x, steps * cascade_step.y};
        record.border = record.is_main() ? main_border : sub_window_border;
        record.visible = record.is_main();
    }
}

void window_set_cell_counts(window_record& record, int columns, int rows) {
    record.columns = std::clamp(columns, record.is_main() ? screen_columns : 1, largest_term_side);
    record.rows = std::clamp(rows, record.is_main() ? screen_rows : 1, largest_term_side);
}

pixel_size window_compute_size(const window_record& record) {
    return client_size_for(record, record.columns, record.rows);
}

void window_keep_on_screen(window_record& record) {
    const frame_margins margins = record.window->margins();
    const pixel_size around{margins.left + margins.right + 2 * record.border,
                            margins.top + margins.bottom + 2 * record.border};
    const auto outer_size = [&] {
        return pixel_size{record.columns * record.cell.width + around.width,
                          record.rows * record.cell.height + around.height};
    };
    const pixel_point wanted{std::clamp(record.position.x, -farthest_corner, farthest_corner),
                             std::clamp(record.position.y, -farthest_corner, farthest_corner)};
    const pixel_rect area = host->work_area(pixel_rect::at(wanted, outer_size()));

    window_set_cell_counts(record,
                           std::min(record.columns, (area.width() - around.width) / record.cell.width),
                           std::min(record.rows, (area.height() - around.height) / record.cell.height));
    const pixel_size outer = outer_size();
    const pixel_point corner{nearest_start_within(wanted.x, outer.width, area.left, area.right),
                             nearest_start_within(wanted.y, outer.height, area.top, area.bottom)};
    if (corner == record.position) return;
    record.position = corner;
    record.window->move_to(corner);
}

void window_apply_size(window_record& record) {
    if (!record.window) return;
    record.window->set_client_size(window_compute_size(record), minimum_size(record));
    record.window->invalidate();
}

}  // namespace duskmoor
