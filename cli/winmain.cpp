// SPDX-License-Identifier: MIT
// The entry point on Windows. The command line is UTF-16 there; going through main() would read
// it through the ANSI code page, which replaces what it cannot hold ("dossier-ü" arrived as
// "\xFC" under a UTF-8 locale). Each argument is handed on as its WTF-8 bytes, which the
// file-name codec reads as it reads argv elsewhere.

#include "wtf8.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdio>
#include <cwchar>
#include <fcntl.h>
#include <io.h>

int tagwellPrintMain(int argc, char *argv[]);

int wmain(int argc, wchar_t *argv[])
{
    // The bytes as they are: text mode would write "\r\n" for every "\n".
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    QList<QByteArray> arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i) {
        const auto *units = reinterpret_cast<const QChar *>(argv[i]);
        arguments.append(tagwell::wtf8FromUtf16(QStringView(units, qsizetype(wcslen(argv[i])))));
    }
    QList<char *> pointers;
    pointers.reserve(argc + 1);
    for (QByteArray &argument : arguments)
        pointers.append(argument.data());
    pointers.append(nullptr);
    return tagwellPrintMain(argc, pointers.data());
}
