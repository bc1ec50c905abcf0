// Shows the open dialog of the File menu on a save folder, and prints each name that it lists, a line for
// each, once the folder is read.

#include <QApplication>
#include <QFileDialog>
#include <QListView>
#include <QTimer>
#include <cstdio>

#include "base/lib_paths.h"
#include "frontend/platform/qt/qt_desktop.h"
#include "frontend/win/file_menu.h"

namespace duskmoor {
namespace {

constexpr int poll_milliseconds = 50;
/// The dialog reads the folder behind the scenes: it is read once the list stays the same this long.
constexpr int polls_unchanged = 20;
/// An empty folder is never seen to be read.
constexpr int most_polls = 400;

QStringList listed_names(const QListView& view) {
    QStringList names;
    const QAbstractItemModel& model = *view.model();
    for (int row = 0; row < model.rowCount(view.rootIndex()); ++row)
        names << model.index(row, 0, view.rootIndex()).data().toString();
    return names;
}

}  // namespace
}  // namespace duskmoor

int main(int argument_count, char** arguments) {
    using namespace duskmoor;
    if (argument_count != 2) {
        std::fputs("Usage: open_listing SAVE_FOLDER\n", stderr);
        return 2;
    }
    const std::unique_ptr<desktop> screen = open_qt_desktop();
    save_dir = arguments[1];

    QStringList seen;
    int unchanged = 0;
    int polls = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* const dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        const auto* const view = dialog ? dialog->findChild<QListView*>("listView") : nullptr;
        if (!view) return;
        const QStringList names = listed_names(*view);
        unchanged = names == seen ? unchanged + 1 : 0;
        seen = names;
        if ((unchanged < polls_unchanged || names.isEmpty()) && ++polls < most_polls) return;
        for (const QString& name : names) std::puts(qPrintable(name));
        dialog->reject();
    });
    poll.start(poll_milliseconds);
    screen->ask_for_file(savefile_question(nullptr));
}
