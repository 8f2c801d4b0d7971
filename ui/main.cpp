// SPDX-License-Identifier: MIT
#include "Form1.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt aborts without a display, with advice that does not fit; say what is missing instead.
bool displayAvailable()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    for (const char *variable : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY" }) {
        const char *value = std::getenv(variable);
        if (value && *value)
            return true;
    }
    return false;
#else
    return true;
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    if (!displayAvailable()) {
        std::fputs("tagwell: no display found: set DISPLAY or WAYLAND_DISPLAY, or run it under "
                   "xvfb-run\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tagwell.Tagwell"));
    tagwell::ui::Form1 window;
    window.show();
    return app.exec();
}
