#include "frontend/platform/qt/qt_dialogs.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHeaderView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTreeView>
#include <QVBoxLayout>
#include <cerrno>
#include <cstring>

#include "base/file_handle.h"
#include "base/termination_signals.h"
#include "frontend/platform/qt/qt_window.h"

namespace duskmoor {
namespace {

QWidget* widget_of(desktop_window* window) { return static_cast<qt_window*>(window); }

QString file_name_of(const std::string& path) { return QFile::decodeName(path.c_str()); }

/// Some desktops bring a dialog of their own that minds case, so "*.fon" becomes "*.[fF][oO][nN]".
QString in_any_case(const std::string& pattern) {
    QString result;
    for (const QChar letter : QString::fromStdString(pattern)) {
        result += letter.isLetter() ? QString("[%1%2]").arg(letter.toLower(), letter.toUpper()) : letter;
    }
    return result;
}

QPlainTextEdit* make_page(const QString& text) {
    constexpr int columns = 86;
    constexpr int rows = 30;

    auto* const page = new QPlainTextEdit(text);
    page->setReadOnly(true);
    page->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const QFontMetrics metrics(page->font());
    page->setMinimumSize(columns * metrics.horizontalAdvance('x'), rows * metrics.lineSpacing());
    return page;
}

/// Once a box closes, the window manager hands the keyboard to whichever window it likes, which may be a
/// sub-window brought back while the box was up. The player goes on in the box's owner, as before it.
void give_keyboard_back(QWidget* owner) {
    if (!owner || !owner->isVisible() || owner->isMinimized() || termination_requested()) return;
    owner->raise();
    owner->activateWindow();
}

}  // namespace

void run_message_box(const message_box& box) {
    QMessageBox dialog(box.icon == box_icon::warning ? QMessageBox::Warning : QMessageBox::Information,
                       QString::fromStdString(box.title), QString::fromStdString(box.text), QMessageBox::Ok,
                       widget_of(box.owner));
    dialog.setTextFormat(Qt::PlainText);
    dialog.exec();
    give_keyboard_back(widget_of(box.owner));
}

std::optional<std::string> run_file_dialog(const file_question& question) {
    QFileDialog dialog(widget_of(question.owner), "Open", file_name_of(question.directory));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(QString::fromStdString(question.filter_name) + " (" + in_any_case(question.pattern) +
                         ")");
    dialog.setDefaultSuffix(QString::fromStdString(question.default_extension));
    if (!question.file_name.empty()) dialog.selectFile(file_name_of(question.file_name));
    // The toolkit's own dialog would cut the sizes and dates of the files short.
    if (auto* const details = dialog.findChild<QTreeView*>()) {
        details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    }

    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().empty();
    give_keyboard_back(widget_of(question.owner));
    if (!chosen) return std::nullopt;
    return QFile::encodeName(dialog.selectedFiles().front()).toStdString();
}

// Few desktops have a program for the extension of our help file, and none says so reliably.
void show_document(const std::string& path, desktop_window* owner) {
    // The game's own reader, as the toolkit's would wait on a pipe in the file's place, or read a file
    // that never ends.
    const auto bytes = read_whole_file(path, largest_text_file);
    const int failure = errno;
    QString text = bytes ? QString::fromUtf8(reinterpret_cast<const char*>(bytes->data()),
                                             static_cast<qsizetype>(bytes->size()))
                         : QString::fromLocal8Bit(std::strerror(failure));
    text.replace("\r\n", "\n");

    auto* const viewer = new QDialog(widget_of(owner));
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setWindowTitle(QFileInfo(file_name_of(path)).fileName());

    auto* const buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QObject::connect(buttons, &QDialogButtonBox::rejected, viewer, &QDialog::reject);

    auto* const layout = new QVBoxLayout(viewer);
    layout->addWidget(make_page(text));
    layout->addWidget(buttons);
    viewer->show();
}

}  // namespace duskmoor
