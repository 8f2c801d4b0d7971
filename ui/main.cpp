// SPDX-License-Identifier: MIT
#include "Form1.h"
#include "commandline.h"
#include "display.h"
#include "filename.h"
#include "heaps.h"
#include "translators.h"
#include "workerthreads.h"
#include "x11clipboardserver.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    tagwell::ui::shareOneHeap();
    const tagwell::ui::CommandLine commandLine = tagwell::ui::readProgramCommandLine(argc, argv);
    if (commandLine.action != tagwell::ui::CommandLine::Action::Open) {
        // Answered without a display; the application object is there for the translations.
        const QCoreApplication app(argc, argv);
        tagwell::installTranslators();
        return tagwell::ui::answerCommandLine(commandLine);
    }
    // Qt reads no further than "--": what follows is the folder, whatever it looks like.
    int qtArgc = commandLine.qtArgumentCount;
    if (!tagwell::ui::displayUsable(qtArgc, argv)) {
        std::fputs(tagwell::ui::noDisplayMessage(), stderr);
        return 1;
    }
    QApplication app(qtArgc, argv);
    tagwell::installTranslators();
    tagwell::ui::keepWorkerThreads();
    const auto clipboardServer = tagwell::ui::X11ClipboardServer::install();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tagwell.Tagwell"));
    tagwell::ui::Form1 window;
    if (!commandLine.folder.isEmpty())
        window.openFolder(tagwell::decodeFileName(commandLine.folder));
    window.show();
    return app.exec();
}
