#pragma once

#include <QImage>
#include <QWidget>
#include <map>
#include <string>

#include "frontend/platform/desktop.h"

class QAction;
class QMenu;
class QMenuBar;

namespace duskmoor {

/// A block of a surface as the toolkit draws it.
QImage image_of(const surface& picture, const QRect& block);

/// A real window. It turns the toolkit's events into messages, and paints from its canvas.
class qt_window final : public QWidget, public desktop_window {
public:
    qt_window(desktop& owner, const window_description& description);

    /// Has the toolkit repaint what has changed on the canvas.
    void present();

    void activate() override;
    void place_behind(desktop_window& front) override;
    void set_client_size(pixel_size size, pixel_size minimum) override;
    window_placement placement() const override;
    void move_to(pixel_point corner) override;
    frame_margins margins() override;
    void set_menu_item(int id, menu_item_state state) override;

private:
    void show_or_hide(bool visible, bool activating) override;
    void add_menu_items(QMenu& menu, const std::vector<menu_item>& items);
    QSize size_with_menu(pixel_size client) const;
    void report_current_size();
    void limit_dragging();
    void note_normal_position();

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    /// Tab is a key of the game.
    bool focusNextPrevChild(bool) override { return false; }

    const std::string class_name_;
    QMenuBar* menu_bar_ = nullptr;
    int menu_height_ = 0;
    std::map<int, QAction*> actions_;

    /// How small the player may drag the window, menu and all.
    QSize minimum_{0, 0};

    /// The window was opened maximised, and has not been restored since.
    bool opened_maximised_ = false;

    /// Where the frame stood when the window was last neither maximised nor minimised. The frame's border
    /// is not the same while maximised, so this cannot be worked out from where the window is then.
    QPoint normal_position_;
};

}  // namespace duskmoor
