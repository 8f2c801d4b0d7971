// SPDX-License-Identifier: MIT
#include "folderdrop.h"

#include "filename.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace tagwell::ui {

namespace {

// The local path a URL names, as the bytes that its percent-encoded form carries: decoding the
// URL to text first would replace every byte that is not UTF-8.
std::optional<QByteArray> localPathBytes(const QUrl &url)
{
    if (!url.isValid() || url.scheme() != QLatin1StringView("file"))
        return std::nullopt;
    const QString host = url.host();
    QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
#ifdef Q_OS_WIN
    if (!host.isEmpty() && host != QLatin1StringView("localhost"))
        return "//" + host.toUtf8() + path; // a share of another machine, as a UNC path
    // "/C:/pictures" is "C:/pictures".
    if (path.size() >= 3 && path[0] == '/' && path[2] == ':')
        path.remove(0, 1);
#else
    if (!host.isEmpty() && host != QLatin1StringView("localhost"))
        return std::nullopt;
#endif
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

bool isSeparator(char c)
{
#ifdef Q_OS_WIN
    return c == '/' || c == '\\';
#else
    return c == '/';
#endif
}

// The folder that holds `path`, or nothing when it names no file in one ("/", "pictures/").
std::optional<QByteArray> parentOf(const QByteArray &path)
{
    if (path.isEmpty() || isSeparator(path.back()))
        return std::nullopt;
    qsizetype slash = path.size() - 1;
    while (slash >= 0 && !isSeparator(path[slash]))
        --slash;
    if (slash < 0)
        return QByteArray(".");
    return slash == 0 ? path.first(1) : path.first(slash);
}

bool hasGifSuffix(QByteArrayView path)
{
    return path.size() > 4
            && path.sliced(path.size() - 4).compare(".gif", Qt::CaseInsensitive) == 0;
}

} // namespace

std::optional<QString> droppedPath(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return std::nullopt;
    const QList<QUrl> urls = data->urls();
    QList<QByteArray> paths;
    for (const QUrl &url : urls) {
        std::optional<QByteArray> path = localPathBytes(url);
        if (!path)
            return std::nullopt;
        paths.append(*path);
    }
    if (paths.size() == 1)
        return decodeFileName(paths.front());
    // Several pictures of one folder, as a file manager drags a selection: their folder.
    std::optional<QByteArray> folder;
    for (const QByteArray &path : paths) {
        const std::optional<QByteArray> parent = parentOf(path);
        if (!hasGifSuffix(path) || !parent || (folder && *folder != *parent))
            return std::nullopt;
        folder = parent;
    }
    return folder ? std::optional<QString>(decodeFileName(*folder)) : std::nullopt;
}

FolderDrop::FolderDrop(QObject *parent) : QObject(parent) { }

bool FolderDrop::take(QDropEvent *event)
{
    if (!droppedPath(event->mimeData()))
        return false;
    const Qt::DropActions actions = event->possibleActions();
    if (actions & Qt::CopyAction)
        event->setDropAction(Qt::CopyAction);
    else if (actions & Qt::LinkAction)
        event->setDropAction(Qt::LinkAction);
    else
        return false;
    event->accept();
    return true;
}

bool FolderDrop::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        return take(static_cast<QDropEvent *>(event));
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (!take(drop))
            return false;
        if (const std::optional<QString> path = droppedPath(drop->mimeData()))
            emit dropped(*path);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace tagwell::ui
