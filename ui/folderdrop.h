// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

#include <optional>

QT_BEGIN_NAMESPACE
class QDropEvent;
class QMimeData;
QT_END_NAMESPACE

namespace tagwell::ui {

// The path that a drop from a file manager names, in the file-name codec's text, read from the
// URLs' own bytes: one local file or folder, or several GIF pictures of one folder, which then
// stands for them. Nothing for anything else: text, a URL of another machine or scheme, several
// folders or pictures of different folders.
[[nodiscard]] std::optional<QString> droppedPath(const QMimeData *data);

// Takes file-manager drops on the widgets it watches (through installEventFilter()) and hands on
// the path they name; any other drag goes on to the widget, so that text still drops into a
// text box. A drop is taken as a copy or a link, never a move, so that the source keeps its
// files.
class FolderDrop : public QObject
{
    Q_OBJECT

public:
    explicit FolderDrop(QObject *parent);

signals:
    void dropped(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Whether the drag is taken; sets its action.
    static bool take(QDropEvent *event);
};

} // namespace tagwell::ui
