// SPDX-License-Identifier: MIT
#pragma once

// Helpers that several test programs share: folders of named files, children found by name,
// what a list shows, the output of a program run to its end and an X server of its own.

#include "filename.h"
#include "namelist.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QtGlobal>

#ifdef Q_OS_UNIX
# include <cerrno>
# include <cstdio>
# include <fcntl.h>
# include <ftw.h>
# include <sys/stat.h>
# include <unistd.h>
#endif

#ifdef Q_OS_WIN
# include "wtf8.h"

# include <optional>
# include <qt_windows.h>
// windows.h names MessageBoxW so; the program has a MessageBox of its own.
# undef MessageBox
#endif

#ifdef QT_WIDGETS_LIB
# include "codebox.h"
# include "filelistbox.h"

# include <QAbstractItemModel>
# include <QAbstractScrollArea>
# include <QApplication>
# include <QContextMenuEvent>
# include <QMenu>
# include <QPlainTextEdit>
# include <QTextLayout>
# include <QTextOption>
# include <QTimer>

# include <memory>
# include <vector>
#endif

namespace fixtures {

// Folders and names are given as in the program: paths in the file-name codec's text, names by
// their bytes; the system gets exactly those bytes (where names are not bytes, their UTF-8 text).
[[nodiscard]] inline QByteArray pathBytes(const QString &folder, const QByteArray &name = {})
{
    const QByteArray path = tagwell::fileNameBytes(folder);
    return name.isEmpty() ? path : path + '/' + name;
}

#ifdef Q_OS_WIN
// The UTF-16 path whose WTF-8 bytes `path` holds, in the form that passes MAX_PATH when it is a
// full one; nothing when no UTF-16 path has those bytes.
[[nodiscard]] inline std::optional<QString> widePath(const QByteArray &path)
{
    std::optional<QString> wide = tagwell::utf16FromWtf8(path);
    if (!wide)
        return std::nullopt;
    wide->replace(u'/', u'\\');
    if (wide->size() > 2 && wide->at(1) == u':' && wide->at(2) == u'\\')
        wide->prepend(QStringLiteral("\\\\?\\"));
    return wide;
}

[[nodiscard]] inline const wchar_t *wide(const QString &text)
{
    return reinterpret_cast<const wchar_t *>(text.utf16());
}
#endif

// Makes an empty file in `folder` for each name (emptied when it is there). False when one cannot
// be made.
[[nodiscard]] inline bool makeFiles(const QString &folder, const QList<QByteArray> &names)
{
    for (const QByteArray &name : names) {
#ifdef Q_OS_UNIX
        const int fd =
                ::open(pathBytes(folder, name).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::close(fd) != 0)
            return false;
#elif defined(Q_OS_WIN)
        const std::optional<QString> path = widePath(pathBytes(folder, name));
        if (!path)
            return false;
        const HANDLE file = CreateFileW(wide(*path), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE || !CloseHandle(file))
            return false;
#else
        QFile file(QString::fromUtf8(pathBytes(folder, name)));
        if (!file.open(QIODevice::WriteOnly))
            return false;
#endif
    }
    return true;
}

// Makes the folder `folder`, unless it is there, holding an empty file for each name.
[[nodiscard]] inline bool makeFolder(const QString &folder, const QList<QByteArray> &names = {})
{
#ifdef Q_OS_UNIX
    const bool made = ::mkdir(pathBytes(folder).constData(), 0755) == 0 || errno == EEXIST;
#elif defined(Q_OS_WIN)
    const std::optional<QString> path = widePath(pathBytes(folder));
    const bool made = path
            && (CreateDirectoryW(wide(*path), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
#else
    const bool made = QDir().mkpath(QString::fromUtf8(pathBytes(folder)));
#endif
    return made && makeFiles(folder, names);
}

// Removes these files of `folder`, and the folder itself when `andFolder`. QTemporaryDir cannot
// remove a name that is not UTF-8.
inline void removeFiles(const QString &folder, const QList<QByteArray> &names,
                        bool andFolder = false)
{
    for (const QByteArray &name : names) {
#ifdef Q_OS_UNIX
        ::unlink(pathBytes(folder, name).constData());
#elif defined(Q_OS_WIN)
        if (const std::optional<QString> path = widePath(pathBytes(folder, name)))
            DeleteFileW(wide(*path));
#else
        QFile::remove(QString::fromUtf8(pathBytes(folder, name)));
#endif
    }
    if (!andFolder)
        return;
#ifdef Q_OS_UNIX
    ::rmdir(pathBytes(folder).constData());
#elif defined(Q_OS_WIN)
    if (const std::optional<QString> path = widePath(pathBytes(folder)))
        RemoveDirectoryW(wide(*path));
#else
    QDir().rmdir(QString::fromUtf8(pathBytes(folder)));
#endif
}

// The child of `root` called `name`. A missing child stops the test program at once with its
// name, rather than at a null pointer somewhere later.
template<typename T>
[[nodiscard]] T *child(const QObject *root, const char *name)
{
    T *found = root->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("%s has no child %s", qPrintable(root->objectName()), name);
    return found;
}

// The names' texts in their order, to compare with a list of texts.
[[nodiscard]] inline QStringList texts(const tagwell::NameList &names)
{
    return QStringList(names.begin(), names.end());
}

#ifdef QT_WIDGETS_LIB
// The texts a list shows, top to bottom, as its view reads them to draw its rows.
[[nodiscard]] inline QStringList shownTexts(const tagwell::ui::FileListBox *list)
{
    QStringList texts;
    const QAbstractItemModel *model = list->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts.append(model->index(row, 0).data(Qt::DisplayRole).toString());
    return texts;
}

// Puts `run` into the code box at the insertion point, as "Print Code" puts its run: one byte
// a character where it can be.
inline void insertRun(tagwell::ui::CodeBox &box, QStringView run)
{
    using tagwell::ui::TextStore;
    if (const char16_t block = TextStore::blockFor(run); block != TextStore::needsUtf16) {
        // What is beyond ASCII lies in one block, Latin-1's or another.
        const char16_t inBlock = block == TextStore::asciiOnly ? TextStore::latin1Block : block;
        box.insertLatin1Run(
                run.size(),
                [run, inBlock](char *out) {
                    for (const QChar c : run)
                        *out++ = char(c.unicode() < 0x80 ? c.unicode()
                                                         : c.unicode() - inBlock + 0x80);
                },
                inBlock);
        return;
    }
    box.insertRun(run.size(), [run](QChar *out) { std::copy(run.begin(), run.end(), out); });
}

// Where the code box's lines would start if its whole text were wrapped afresh.
[[nodiscard]] inline std::vector<qsizetype> fullWrap(const tagwell::ui::CodeBox &box)
{
    return box.lines().fullWrap(box.document().text());
}

// Where a text layout of each whole paragraph starts its lines, as a plain text editor lays out
// each of its blocks: the reference that the code box's wrap is compared with.
[[nodiscard]] inline std::vector<qsizetype> laidOutStarts(QStringView text, const QFont &font,
                                                          qreal width)
{
    std::vector<qsizetype> starts;
    qsizetype paragraphStart = 0;
    for (const QStringView paragraph : text.split(u'\n')) {
        QTextLayout layout(paragraph.toString(), font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setTextDirection(Qt::LeftToRight);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            starts.push_back(paragraphStart + line.textStart());
        }
        layout.endLayout();
        paragraphStart += paragraph.size() + 1;
    }
    return starts;
}

// The plain text editor that the code box replaced, set up as the main window had it: the code
// box is compared with it.
[[nodiscard]] inline std::unique_ptr<QPlainTextEdit> makePlainBox(const QFont &font, QSize size)
{
    auto box = std::make_unique<QPlainTextEdit>();
    box->setFont(font);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setTabChangesFocus(true);
    box->resize(size);
    return box;
}

// The entries of the context menu that a right click opens on `box` (a shown control), read
// while the menu is shown, as one that exec() runs returns only when it closes; the menu is then
// closed. Empty when no menu opened within five seconds.
[[nodiscard]] inline QStringList contextMenuEntries(QWidget *box)
{
    QStringList entries;
    bool seen = false;
    QTimer reader;
    reader.setInterval(20);
    QObject::connect(&reader, &QTimer::timeout, box, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            const QList<QAction *> actions = menu->actions();
            for (const QAction *action : actions) {
                if (!action->isSeparator())
                    entries.append(action->text());
            }
            seen = true;
            menu->close();
        }
    });
    reader.start();
    // A scroll area takes the mouse's context menu event on its viewport.
    auto *area = qobject_cast<QAbstractScrollArea *>(box);
    QWidget *target = area ? area->viewport() : box;
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            target->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(target, &event);
    if (!QTest::qWaitFor([&] { return seen; }, 5000))
        return {};
    return entries;
}
#endif

#ifdef Q_OS_UNIX
// A temporary folder for names that are not UTF-8. QTemporaryDir cannot remove them (it reads
// names as UTF-8), so this one removes its tree by the bytes.
class ByteNamedFolder
{
public:
    ByteNamedFolder() = default;
    ByteNamedFolder(const ByteNamedFolder &) = delete;
    ByteNamedFolder &operator=(const ByteNamedFolder &) = delete;
    ~ByteNamedFolder()
    {
        if (m_dir.isValid())
            ::nftw(QFile::encodeName(m_dir.path()).constData(), removeEntry, 16,
                   FTW_DEPTH | FTW_PHYS);
    }

    [[nodiscard]] bool isValid() const { return m_dir.isValid(); }
    [[nodiscard]] QString path() const { return m_dir.path(); }
    // The path of `name`, given by its bytes, in this folder.
    [[nodiscard]] QString filePath(const QByteArray &name) const
    {
        return m_dir.path() + u'/' + tagwell::decodeFileName(name);
    }

private:
    static int removeEntry(const char *path, const struct stat *, int, FTW *)
    {
        return std::remove(path);
    }

    QTemporaryDir m_dir;
};
#elif defined(Q_OS_WIN)
// Names are UTF-16 here, which Qt removes as it lists them.
class ByteNamedFolder
{
public:
    [[nodiscard]] bool isValid() const { return m_dir.isValid(); }
    [[nodiscard]] QString path() const { return m_dir.path(); }
    [[nodiscard]] QString filePath(const QByteArray &name) const
    {
        return m_dir.path() + u'/' + tagwell::decodeFileName(name);
    }

private:
    QTemporaryDir m_dir;
};
#endif

// Whether the folder listing built in sees names and folders that are not UTF-8; the portable
// one reads through Qt, which has no text for them. Rows that need them say "not UTF-8" in their
// name, so that a test can skip them there.
[[nodiscard]] inline bool rowNeedsBytesTheListingCannotSee()
{
    // On Windows no such name can exist: names are UTF-16.
#if defined(TAGWELL_PORTABLE_LISTING) || defined(Q_OS_WIN)
    return QByteArrayView(QTest::currentDataTag()).contains("not UTF-8");
#else
    return false;
#endif
}

#ifdef Q_OS_WIN
// Why Windows can hold no set of files of these names (given by their bytes), or nothing: they
// must be UTF-16, may not hold " * ? < > | : or a control character, may not end in a blank
// or a dot, and two names may not differ in letter case alone.
[[nodiscard]] inline QByteArray impossibleOnWindows(const QList<QByteArray> &names)
{
    QStringList folded;
    for (const QByteArray &name : names) {
        const std::optional<QString> text = tagwell::utf16FromWtf8(name);
        if (!text)
            return "names are UTF-16 on Windows: no name has these bytes";
        for (const QChar c : *text) {
            if (c.unicode() < 0x20 || QStringView(u"\"*?<>|:").contains(c))
                return "Windows names may not hold \" * ? < > | : or control characters";
        }
        if (text->endsWith(u' ') || text->endsWith(u'.'))
            return "Windows drops a name's trailing blanks and dots";
        const QString key = text->toCaseFolded();
        if (folded.contains(key))
            return "Windows names that differ only in case are one name";
        folded.append(key);
    }
    return {};
}

[[nodiscard]] inline QList<QByteArray> namesAsBytes(const QStringList &names)
{
    QList<QByteArray> bytes;
    for (const QString &name : names)
        bytes.append(tagwell::fileNameBytes(name));
    return bytes;
}
#endif

// What a program wrote and how it ended.
struct Run
{
    QByteArray out;
    QByteArray err;
    int exitCode = -1; // -1 as well when it did not end in time
};

// Waits for a started `process` to end and gives its output. One still running after
// `timeoutMs` is killed, so that a fault that makes it hang fails the test instead of stalling it.
[[nodiscard]] inline Run finished(QProcess &process, int timeoutMs = 30000)
{
    if (!process.waitForFinished(timeoutMs) && process.state() != QProcess::NotRunning) {
        qWarning("%s did not end within %d ms: killed", qPrintable(process.program()), timeoutMs);
        process.kill();
        process.waitForFinished(5000);
        return { process.readAllStandardOutput(), process.readAllStandardError(), -1 };
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return { process.readAllStandardOutput(), process.readAllStandardError(), -1 };
    return { process.readAllStandardOutput(), process.readAllStandardError(), process.exitCode() };
}

// Runs `program` to its end.
[[nodiscard]] inline Run run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return finished(process);
}

// A real X server of its own, for as long as it lives.
class Xvfb
{
public:
    Xvfb()
    {
        const QString program = QStandardPaths::findExecutable("Xvfb");
        if (program.isEmpty())
            return;
        m_server.setProcessChannelMode(QProcess::SeparateChannels);
        m_server.start(program,
                       { "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
                         "800x600x24" });
        for (int i = 0; i < 100 && !m_server.canReadLine(); ++i)
            m_server.waitForReadyRead(100);
        m_display = ":" + QString::fromLatin1(m_server.readLine().trimmed());
    }
    ~Xvfb()
    {
        m_server.terminate();
        m_server.waitForFinished(5000);
    }
    Xvfb(const Xvfb &) = delete;
    Xvfb &operator=(const Xvfb &) = delete;

    [[nodiscard]] QString display() const { return m_display.size() > 1 ? m_display : QString(); }

private:
    QProcess m_server;
    QString m_display;
};

} // namespace fixtures
