// SPDX-License-Identifier: MIT
// A drag from another program, as a file manager starts it: a small window that, when pressed,
// drags the paths given on its command line (bytes, sent as file:// URLs percent-encoded from
// those bytes in text/uri-list) offering copy, move and link, and prints how the drag ended:
// "copy", "move", "link" or "ignore". It runs on until it is ended, since the target asks it
// for the data only once the drop is over.
//   e2e_dragsource X Y PATH...   (the window's top-left corner on the screen)

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

class Source : public QWidget
{
public:
    explicit Source(QByteArray uris) : m_uris(std::move(uris))
    {
        setWindowTitle(QStringLiteral("dragsource"));
    }

protected:
    void mousePressEvent(QMouseEvent *) override
    {
        auto *drag = new QDrag(this);
        auto *data = new QMimeData;
        data->setData(QStringLiteral("text/uri-list"), m_uris);
        drag->setMimeData(data);
        const Qt::DropAction action =
                drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
        const char *word = action == Qt::CopyAction ? "copy"
                : action == Qt::MoveAction          ? "move"
                : action == Qt::LinkAction          ? "link"
                                                    : "ignore";
        std::printf("%s\n", word);
        std::fflush(stdout);
        // The target reads the data after the drop, from this program: it stays until ended.
    }

private:
    QByteArray m_uris;
};

} // namespace

int main(int argc, char *argv[])
{
    // The arguments as bytes, before Qt reads any of them.
    if (argc < 4)
        return 2;
    const int x = std::atoi(argv[1]);
    const int y = std::atoi(argv[2]);
    QByteArray uris;
    for (int i = 3; i < argc; ++i)
        uris += "file://" + QByteArray(argv[i]).toPercentEncoding("/") + "\r\n";
    QApplication app(argc, argv);
    Source source(uris);
    source.setGeometry(x, y, 120, 120);
    source.show();
    return app.exec();
}
