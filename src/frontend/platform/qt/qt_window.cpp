#include "frontend/platform/qt/qt_window.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QThread>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>

#include "frontend/platform/qt/qt_keys.h"

namespace duskmoor {
namespace {

/// The display server counts in 16 bits.
int screen_coordinate(int value) {
    constexpr int farthest = 20000;
    return std::clamp(value, -farthest, farthest);
}

// The toolkit's own tool windows would be kept in front of the main window, and cover the map.
Qt::WindowFlags flags_of(window_frame frame) {
    if (frame == window_frame::full) return Qt::Window;
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

/// The canvas as the toolkit sees it, without a copy. The image lives no longer than the event that
/// paints it, and the canvas does not change while it is painted.
QImage view_of(const surface& picture) {
    // An rgb is laid out as a pixel of this format; its top byte, which the format does not show, is clear.
    static_assert(sizeof(rgb) == sizeof(QRgb));
    constexpr int bytes_per_pixel = sizeof(rgb);

    const auto [width, height] = picture.size();
    if (width == 0 || height == 0) return {};
    return QImage(reinterpret_cast<const uchar*>(picture.row(0).data()), width, height,
                  qsizetype{width} * bytes_per_pixel, QImage::Format_RGB32);
}

/// A reply of the display server, which is the program's to free.
template <typename reply>
using server_reply = std::unique_ptr<reply, decltype(&std::free)>;

/// The bits of each item of a property of numbers, atoms or windows.
constexpr std::uint8_t word_bits = 32;

/// At most `words` 32-bit words of a window's property of a type; nothing where the window has none.
server_reply<xcb_get_property_reply_t> property_of(xcb_connection_t* connection, xcb_window_t window,
                                                   xcb_atom_t name, xcb_atom_t type, std::uint32_t words) {
    return {xcb_get_property_reply(
                connection, xcb_get_property(connection, false, window, name, type, 0, words), nullptr),
            &std::free};
}

/// The first of the two names in a window's class property: the program's, which the toolkit chose.
std::string instance_name(xcb_connection_t* connection, xcb_window_t window) {
    constexpr std::uint32_t most_words = 256;

    const auto reply = property_of(connection, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, most_words);
    if (!reply) return {};
    const std::string_view names(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                 xcb_get_property_value_length(reply.get()));
    return std::string(names.substr(0, names.find('\0')));
}

/// The display server's connection, on a desktop that has one.
xcb_connection_t* x11_connection() {
    if (QGuiApplication::platformName() != "xcb") return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The toolkit gives every window of the program one class, but task bars and window managers tell the
// main window from the sub-windows by theirs. They read it when the window is mapped, so it is set as
// soon as the window exists, before it is first shown.
void set_window_class(WId id, const std::string& class_name) {
    // Other platforms may speak to a display server too, without making their windows there.
    xcb_connection_t* const connection = x11_connection();
    if (class_name.empty() || !connection) return;
    const auto window = static_cast<xcb_window_t>(id);

    std::string names = instance_name(connection, window);
    if (names.empty()) names = class_name;
    (names += '\0') += class_name;
    names += '\0';
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                        static_cast<std::uint32_t>(names.size()), names.data());
}

// The bar lights a title only while its menu is open, so a bar that kept the keyboard once its menus had
// closed, as after Alt alone or after Escape, would look idle while it took the game's Escapes, arrows and
// title letters. Its keys go back to the game as soon as no menu is open; Alt and a title's letter still
// open that menu, and the arrows still go from menu to menu while one is open.
class menu_bar_style final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) return 0;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

xcb_atom_t atom_named(xcb_connection_t* connection, std::string_view name) {
    const server_reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, false, static_cast<std::uint16_t>(name.size()), name.data()),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

/// The frame's left, right, top and bottom widths, once the window manager has set them on the window.
std::optional<frame_margins> frame_extents(xcb_connection_t* connection, xcb_window_t window,
                                           xcb_atom_t extents) {
    constexpr std::uint32_t widths = 4;
    // Wider than any frame, and narrow enough to count with.
    constexpr std::uint32_t widest_side = 1000;

    const auto reply = property_of(connection, window, extents, XCB_ATOM_CARDINAL, widths);
    if (!reply || reply->format != word_bits ||
        xcb_get_property_value_length(reply.get()) != widths * sizeof(std::uint32_t))
        return {};
    const auto* const width = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    const auto side = [&](int index) { return static_cast<int>(std::min(width[index], widest_side)); };
    return frame_margins{.left = side(0), .top = side(2), .right = side(1), .bottom = side(3)};
}

/// Whether the window manager says that it answers a request of this kind.
bool manager_answers(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t request) {
    constexpr std::uint32_t most_atoms = 4096;

    const auto reply =
        property_of(connection, root, atom_named(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, most_atoms);
    if (!reply || reply->format != word_bits) return false;
    const auto* const first = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const std::span<const xcb_atom_t> supported(
        first, xcb_get_property_value_length(reply.get()) / sizeof(xcb_atom_t));
    return std::ranges::find(supported, request) != supported.end();
}

/// Asks the window manager what frame it means to give a window like the probe, which it has not framed.
std::optional<frame_margins> ask_for_frame(xcb_connection_t* connection, xcb_window_t probe) {
    // The answer takes a few milliseconds, but a manager may say that it answers and never do so.
    constexpr auto patience = std::chrono::milliseconds(500);

    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t kind = atom_named(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (!manager_answers(connection, root, kind)) return {};
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = word_bits;
    request.window = probe;
    request.type = kind;
    xcb_send_event(connection, false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);

    const xcb_atom_t extents = atom_named(connection, "_NET_FRAME_EXTENTS");
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline) {
        if (const auto answer = frame_extents(connection, probe, extents)) return answer;
        QThread::msleep(1);
    }
    return {};
}

/// The window manager counts the display's own pixels, and the toolkit those of the screen's scale.
frame_margins in_scaled_pixels(frame_margins margins) {
    const QScreen* const screen = QGuiApplication::primaryScreen();
    const double ratio = screen ? std::max(1.0, screen->devicePixelRatio()) : 1.0;
    const auto scaled = [&](int side) { return static_cast<int>(std::ceil(side / ratio)); };
    return {scaled(margins.left), scaled(margins.top), scaled(margins.right), scaled(margins.bottom)};
}

/// The frame that the window manager gives a window that it has not framed yet; none where it will not say.
frame_margins planned_frame() {
    // A window of the program's own cannot be the probe: once the toolkit has made it on the display, it
    // places the window's inside, and no longer its frame, where the window is moved before it is shown.
    static std::optional<frame_margins> planned;
    if (planned) return *planned;
    planned.emplace();
    xcb_connection_t* const connection = x11_connection();
    if (!connection) return *planned;

    const xcb_screen_t* const screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t probe = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    if (const auto answer = ask_for_frame(connection, probe)) planned = in_scaled_pixels(*answer);
    xcb_destroy_window(connection, probe);
    xcb_flush(connection);
    return *planned;
}

}  // namespace

QImage image_of(const surface& picture, const QRect& block) {
    constexpr QRgb opaque = 0xFF000000;

    QImage image(block.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const std::span<const rgb> pixels = picture.row(block.y() + y).subspan(block.x(), image.width());
        std::ranges::transform(pixels, reinterpret_cast<QRgb*>(image.scanLine(y)),
                               [](rgb pixel) { return opaque | pixel; });
    }
    return image;
}

qt_window::qt_window(desktop& owner, const window_description& description)
    : QWidget(nullptr, flags_of(description.frame)),
      desktop_window(owner, description.procedure),
      class_name_(description.class_name) {
    setWindowTitle(QString::fromStdString(description.title));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    const auto [left, top] = description.placement.position;
    normal_position_ = {screen_coordinate(left), screen_coordinate(top)};
    move(normal_position_);
    opened_maximised_ = description.placement.maximized;

    if (description.menu.empty()) return;
    menu_bar_ = new QMenuBar(this);
    menu_bar_->setNativeMenuBar(false);
    menu_bar_->setAutoFillBackground(true);
    auto* const bar_style = new menu_bar_style;
    bar_style->setParent(menu_bar_);
    menu_bar_->setStyle(bar_style);
    for (const menu_item& popup : description.menu) {
        QMenu* const menu = menu_bar_->addMenu(QString::fromStdString(popup.text));
        connect(menu, &QMenu::aboutToShow, this, [this] { send(menu_opening{}); });
        add_menu_items(*menu, popup.items);
    }
    menu_height_ = menu_bar_->sizeHint().height();
}

void qt_window::add_menu_items(QMenu& menu, const std::vector<menu_item>& items) {
    for (const menu_item& item : items) {
        const QString text = QString::fromStdString(item.text);
        if (item.is_separator()) {
            menu.addSeparator();
        } else if (item.is_popup()) {
            add_menu_items(*menu.addMenu(text), item.items);
        } else {
            actions_[item.id] = menu.addAction(text, this, [this, id = item.id] { post(menu_choice{id}); });
        }
    }
}

void qt_window::set_menu_item(int id, menu_item_state state) {
    QAction& action = *actions_.at(id);
    action.setEnabled(state.enabled);
    action.setCheckable(state.ticked);
    action.setChecked(state.ticked);
}

void qt_window::present() {
    for (const pixel_rect& area : canvas().take_changes()) {
        update(area.left, area.top + menu_height_, area.width(), area.height());
    }
}

void qt_window::show_or_hide(bool visible, bool activating) {
    if (visible == isVisible()) return;
    // A window manager gives the keyboard to a window that appears, unless the window asks it not to. The
    // toolkit reads the widget's wish only when it makes the native window, and the native window's own at
    // every show.
    setAttribute(Qt::WA_ShowWithoutActivating, !activating);
    if (QWindow* const native = windowHandle()) native->setProperty("_q_showWithoutActivating", !activating);
    if (!visible) {
        // Without this the window manager would choose a new place when the window comes back.
        const QPoint place = pos();
        hide();
        move(place);
    } else if (opened_maximised_) {
        showMaximized();
    } else if (isMinimized()) {
        // Some window managers offer every window a minimise box; the menu brings it back all the same.
        showNormal();
    } else {
        show();
    }
}

void qt_window::activate() {
    raise();
    activateWindow();
}

void qt_window::place_behind(desktop_window& front) {
    if (!isVisible()) return;
    raise();
    static_cast<qt_window&>(front).raise();
}

void qt_window::set_client_size(pixel_size size, pixel_size minimum) {
    // The old limit must not hold the window back.
    setMinimumSize(0, 0);
    if (!isMaximized()) resize(size_with_menu(size));
    minimum_ = size_with_menu(minimum);
    limit_dragging();
    note_normal_position();
    report_current_size();
}

// The window system holds every size to the limit, its own and the player's alike, so a limit above the
// size that the window was given would resize it. The limit is kept at that size until the player drags the
// window past it.
void qt_window::limit_dragging() {
    if (isMaximized() || isMinimized()) return;
    setMinimumSize(minimum_.boundedTo(size()));
}

window_placement qt_window::placement() const {
    const QPoint corner = isMaximized() ? normal_position_ : pos();
    return {.position = {corner.x(), corner.y()}, .maximized = isMaximized()};
}

void qt_window::move_to(pixel_point corner) {
    normal_position_ = {screen_coordinate(corner.x), screen_coordinate(corner.y)};
    move(normal_position_);
}

frame_margins qt_window::margins() {
    frame_margins margins = planned_frame();
    if (windowHandle() && isVisible()) {
        const QMargins frame = windowHandle()->frameMargins();
        margins = {
            .left = frame.left(), .top = frame.top(), .right = frame.right(), .bottom = frame.bottom()};
    }
    margins.top += menu_height_;
    return margins;
}

// Just after the window is restored, the toolkit may still count the maximised frame's border in the first of
// the move and the resize that come with it; the second counts the right one.
void qt_window::note_normal_position() {
    if (!isMaximized() && !isMinimized()) normal_position_ = pos();
}

QSize qt_window::size_with_menu(pixel_size client) const {
    return {std::min(client.width, largest_surface_side),
            std::min(client.height, largest_surface_side) + menu_height_};
}

void qt_window::report_current_size() { report_size({width(), height() - menu_height_}, isMinimized()); }

// The painter scales by whole pixels unless it is asked to smooth them.
void qt_window::paintEvent(QPaintEvent* event) {
    const QImage pixels = view_of(canvas());
    const int top = menu_height_;
    QPainter painter(this);
    for (const QRect& area : event->region()) {
        painter.fillRect(area, Qt::black);
        const QRect block = area.translated(0, -top) & pixels.rect();
        if (!block.isEmpty()) painter.drawImage(block.topLeft() + QPoint(0, top), pixels, block);
    }
}

void qt_window::resizeEvent(QResizeEvent*) {
    if (menu_bar_) menu_bar_->setGeometry(0, 0, width(), menu_height_);
    limit_dragging();
    note_normal_position();
    report_current_size();
}

void qt_window::moveEvent(QMoveEvent*) { note_normal_position(); }

void qt_window::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        if (windowState() == Qt::WindowNoState) opened_maximised_ = false;
        report_current_size();
    }
    if (event->type() == QEvent::ActivationChange) post(activation_change{isActiveWindow(), isMinimized()});
    QWidget::changeEvent(event);
}

bool qt_window::event(QEvent* event) {
    if (event->type() == QEvent::WinIdChange && internalWinId())
        set_window_class(internalWinId(), class_name_);
    return QWidget::event(event);
}

void qt_window::closeEvent(QCloseEvent* event) {
    event->ignore();
    post(close_request{});
}

// An open menu has the keyboard. The toolkit hands the bar each key that no item of the menu takes, so that
// the arrows can go from menu to menu, and the bar hands its window those that it does not take either; they
// are the menu's all the same, and the game behind it never sees them.
void qt_window::keyPressEvent(QKeyEvent* event) {
    if (QApplication::activePopupWidget()) return;
    post(translate_key(*event));
}

}  // namespace duskmoor
