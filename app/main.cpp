// SPDX-License-Identifier: MIT
#include "lumetraimages.h"
#include "lumetraversion.h"
#include "mainwindow.h"
#include "screeninfo.h"
#include "uilanguage.h"

#include <QApplication>
#include <QDebug>
#include <QRect>
#include <QVector>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

const char usage[] = R"(Usage: lumetra [QT-OPTION...]
  or:  lumetra --help | --version

Receives the records that the MPO optical power meter exports over its serial
cable (109375 baud, 8N1), lists them, shows each as a test report with a
PASS/FAIL verdict per fiber and editable header texts, keeps them in .mrf
archives and prints A4 PDF reports.

Options:
  -h, --help     Print this text and exit.
      --version  Print the version and exit.
Qt's own options, such as -platform NAME or -style NAME, are accepted too.

Environment:
  LANGUAGE, LANG The language of the window and of the certification report:
                 the first of German, French, Spanish, Simplified Chinese and
                 English that LANGUAGE (a list such as de:en), else LANG, names;
                 English when none does.
  LUMETRA_PORTS  Paths, separated by colons, that the port list offers after
                 the serial ports the system knows (for example the meter
                 emulator's pseudo-terminal).
  LUMETRA_DATABASE
                 The records store, instead of the default one and of the
                 setting store/database: an SQLite file, or a PostgreSQL
                 database as postgresql://user:password@host:port/dbname.

Files:
  ./records, ./reports, ./data
                 Archives, PDF reports and report pictures, in the folder
                 Lumetra is started in; created when missing.
  ~/.config/Tavolin/Lumetra.conf
                 The header texts Lumetra remembers.
  ~/.local/share/Tavolin/Lumetra/records.sqlite
                 The records store: every record received or opened, with its
                 header texts, for the history and for recovery after a crash.
)";

// Answered before the application object exists: these need no display.
bool answeredCommandLine(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("lumetra %s\n", lumetraVersion);
            return true;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(usage, stdout);
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (answeredCommandLine(argc, argv))
        return 0;
    registerLumetraImages();
    // The records store's folder is named after these, for lumetra-cli too.
    QCoreApplication::setOrganizationName(QStringLiteral("Tavolin"));
    QCoreApplication::setApplicationName(QStringLiteral("Lumetra"));

    std::unique_ptr<QApplication> app;
    if (screenMeasurementNeedsApplication)
        app = std::make_unique<QApplication>(argc, argv);

    const QVector<QRect> monitors = enumerateMonitors();
    qDebug() << "You have " << static_cast<unsigned>(monitors.size()) << " monitors connected.";
    const QRect referenceScreen = measurePrimaryScreen();
    qDebug() << referenceScreen;

    if (!app)
        app = std::make_unique<QApplication>(argc, argv);
    UiLanguage::install(*app);

    auto window = std::make_unique<MainWindow>(nullptr, Qt::WindowFlags(), referenceScreen);
    window->show();
    const int result = app->exec();
    window.reset();
    app.reset();
    return result;
}
