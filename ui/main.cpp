// SPDX-License-Identifier: MIT
#include "Form1.h"
#include "display.h"
#include "translators.h"
#include "workerthreads.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (!tagwell::ui::displayUsable(argc, argv)) {
        std::fputs(tagwell::ui::noDisplayMessage(), stderr);
        return 1;
    }
    QApplication app(argc, argv);
    tagwell::installTranslators();
    tagwell::ui::keepWorkerThreads();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tagwell.Tagwell"));
    tagwell::ui::Form1 window;
    window.show();
    return app.exec();
}
