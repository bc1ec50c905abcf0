#include "frontend/platform/qt/qt_desktop.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QIcon>
#include <QPainter>
#include <QScreen>
#include <QSocketNotifier>
#include <QThread>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

#include "base/exits.h"
#include "base/scoped_value.h"
#include "base/termination_signals.h"
#include "frontend/platform/process.h"
#include "frontend/platform/qt/qt_dialogs.h"
#include "frontend/platform/qt/qt_window.h"

namespace duskmoor {
namespace {

/// The toolkit answers a missing display by aborting, after advice that is of no use to a player.
void report_start_trouble(QtMsgType severity, const QMessageLogContext&, const QString& text) {
    if (severity == QtWarningMsg || severity == QtCriticalMsg) error_print_plainly(text.toStdString());
    if (severity != QtFatalMsg) return;
    error_print_plainly("Cannot open a display. The game needs a graphical desktop.");
    std::_Exit(EXIT_FAILURE);
}

/// Where the toolkit's own messages went before.
QtMessageHandler toolkit_message_handler = nullptr;

/// The desktop whose display is watched.
desktop* watched_desktop = nullptr;

/// The toolkit tells of a broken connection to the display only by this warning, and then ends the
/// process at once.
bool tells_of_lost_display(QtMsgType severity, const QString& text) {
    return severity == QtWarningMsg && text.startsWith("The X11 connection broke");
}

void watch_messages_for_lost_display(QtMsgType severity, const QMessageLogContext& context,
                                     const QString& text) {
    static bool told = false;
    if (!told && tells_of_lost_display(severity, text) && watched_desktop &&
        watched_desktop->on_display_lost) {
        told = true;
        error_print_plainly(text.toStdString());
        watched_desktop->on_display_lost();
    }
    if (toolkit_message_handler) toolkit_message_handler(severity, context, text);
}

/// A scale factor such as "1.5", rounded to a whole one; anything else as it is.
std::string whole_factor(std::string_view factor) {
    double value = 0;
    const auto [end, error] = std::from_chars(factor.data(), factor.data() + factor.size(), value);
    if (error != std::errc() || end != factor.data() + factor.size()) return std::string(factor);
    return std::to_string(std::max(1L, std::lround(value)));
}

/// A list of factors such as "1.25" or "DP-1=1.5;HDMI-1=2", each rounded to a whole one.
std::string whole_factors(std::string_view factors) {
    std::string result;
    for (std::size_t start = 0; start <= factors.size();) {
        const std::string_view entry = factors.substr(start, factors.find(';', start) - start);
        const std::size_t equals = entry.rfind('=');
        const std::size_t value_start = equals == std::string_view::npos ? 0 : equals + 1;
        if (start > 0) result += ';';
        result += entry.substr(0, value_start);
        result += whole_factor(entry.substr(value_start));
        start += entry.size() + 1;
    }
    return result;
}

/// Only a whole factor keeps the pixels of the fonts and tiles all of one size, so a factor that the
/// player's desktop gives the toolkit is rounded as well as the one that the display reports.
void round_scale_factors() {
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"}) {
        if (qEnvironmentVariableIsSet(name))
            qputenv(name, whole_factors(qgetenv(name).toStdString()).c_str());
    }
    qputenv("QT_SCALE_FACTOR_ROUNDING_POLICY", "Round");
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

std::unique_ptr<QApplication> start_toolkit() {
    // The toolkit gets no arguments: it would take some names of savefiles for options of its own.
    static char name[] = "duskmoor";
    static char* arguments[] = {name, nullptr};
    static int argument_count = 1;

    // Loading a 3D driver that nothing uses would double the time and the memory of the start.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) qputenv("QT_XCB_GL_INTEGRATION", "none");
    round_scale_factors();

    const QtMessageHandler usual_handler = qInstallMessageHandler(report_start_trouble);
    auto application = std::make_unique<QApplication>(argument_count, arguments);
    qInstallMessageHandler(usual_handler);

    // The toolkit adopts the user's locale, but the game's files write numbers in one way only.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setQuitOnLastWindowClosed(false);
    return application;
}

void trace_character(const QFont& face, int code, bitmap_font& font) {
    constexpr int least_ink = 128;

    QImage image(font.cell().width, font.cell().height, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        painter.setFont(face);
        painter.setPen(Qt::white);
        painter.drawText(0, font.ascent(), QString(QChar(code)));
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) >= least_ink) font.put_ink(code, x, y);
        }
    }
}

void present_all_windows() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = dynamic_cast<qt_window*>(widget)) window->present();
    }
}

/// A box or a dialog that waits for the player gives way, as if cancelled, to a signal that asks the
/// program to end; the game then saves at its wait for a key.
void dismiss_dialogs() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* const dialog = qobject_cast<QDialog*>(widget);
        if (dialog && dialog->isVisible() && dialog->isModal()) dialog->reject();
    }
}

/// Wakes the event loop, wherever it waits, when a signal asks the program to end.
std::unique_ptr<QSocketNotifier> watch_for_termination() {
    if (termination_wake_descriptor() < 0) return nullptr;
    auto notifier = std::make_unique<QSocketNotifier>(termination_wake_descriptor(), QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, notifier.get(), [watcher = notifier.get()] {
        ignore_false_wake_up();
        if (!termination_requested()) return;
        // The pipe is not emptied after a signal; once is enough.
        watcher->setEnabled(false);
        dismiss_dialogs();
    });
    return notifier;
}

class qt_desktop final : public desktop {
public:
    qt_desktop() {
        watched_desktop = this;
        toolkit_message_handler = qInstallMessageHandler(watch_messages_for_lost_display);
    }

    std::unique_ptr<desktop_window> create_window(const window_description& description) override {
        return std::make_unique<qt_window>(*this, description);
    }

    pixel_rect work_area(const pixel_rect& area) const override {
        const QRect wanted(area.left, area.top, area.width(), area.height());
        const QScreen* chosen = QGuiApplication::primaryScreen();
        long long most = 0;
        for (const QScreen* screen : QGuiApplication::screens()) {
            const QRect common = screen->geometry() & wanted;
            const long long shared = common.isEmpty() ? 0 : 1LL * common.width() * common.height();
            if (shared > most) std::tie(chosen, most) = std::pair(screen, shared);
        }
        if (!chosen) return area;
        const QRect room = chosen->availableGeometry();
        return pixel_rect::at({room.x(), room.y()}, {room.width(), room.height()});
    }

    void set_icon(const surface& picture) override {
        const QImage image = image_of(picture, {0, 0, picture.size().width, picture.size().height});
        QIcon icon;
        for (const int factor : {1, 2, 3, 4, 8})
            icon.addPixmap(QPixmap::fromImage(image.scaled(image.size() * factor)));
        QApplication::setWindowIcon(icon);
    }

    bitmap_font stock_font() override {
        QFont face = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        face.setStyleStrategy(QFont::NoAntialias);
        const QFontMetrics metrics(face);
        bitmap_font font({std::clamp(metrics.horizontalAdvance('x'), 1, largest_font_side),
                          std::clamp(metrics.height(), 1, largest_font_side)},
                         metrics.ascent());
        for (int code = '!'; code < bitmap_font::character_count; ++code) trace_character(face, code, font);
        return font;
    }

    void show_box(const message_box& box) override {
        if (termination_requested()) return;
        const scoped_value asking(asking_, true);
        bring_windows_up_to_date();
        run_message_box(box);
    }

    std::optional<std::string> ask_for_file(const file_question& question) override {
        if (termination_requested()) return std::nullopt;
        const scoped_value asking(asking_, true);
        bring_windows_up_to_date();
        return run_file_dialog(question);
    }

    void open_document(const std::string& path, desktop_window* owner) override {
        show_document(path, owner);
    }
    void beep() override { QApplication::beep(); }

    void sleep(int milliseconds) override {
        collect_events(false);
        QThread::msleep(milliseconds);
    }

    void set_low_priority(bool low) override { set_own_priority_low(low); }
    program_location locate_program() const override { return locate_own_program(); }

private:
    void shut_down(int) override {
        qInstallMessageHandler(toolkit_message_handler);
        watched_desktop = nullptr;
        termination_watch_.reset();
        application_.reset();
    }

    void collect_events(bool wait) override {
        present_all_windows();
        QCoreApplication::processEvents(wait ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
        // Only the toolkit's own main loop, which never runs, would do this by itself.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void stop_waiting() override {
        QAbstractEventDispatcher::instance()->wakeUp();
        // The box's own event loop runs the call once the toolkit has done with the event that queued the
        // message, as the game's pump would.
        if (asking_) {
            QMetaObject::invokeMethod(
                application_.get(),
                [this] {
                    if (asking_) bring_windows_up_to_date();
                },
                Qt::QueuedConnection);
        }
    }

    /// Behind a box or a dialog the windows go on following what the player does to them, and show it.
    void bring_windows_up_to_date() {
        deliver_window_changes();
        present_all_windows();
    }

    std::unique_ptr<QApplication> application_ = start_toolkit();
    std::unique_ptr<QSocketNotifier> termination_watch_ = watch_for_termination();

    /// A box or a dialog waits for the player.
    bool asking_ = false;
};

}  // namespace

std::unique_ptr<desktop> open_qt_desktop() { return std::make_unique<qt_desktop>(); }

}  // namespace duskmoor
