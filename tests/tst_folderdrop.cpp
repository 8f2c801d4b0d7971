// SPDX-License-Identifier: MIT
// What the desktop hands the main window: a folder opened through Form1::openFolder() (as the
// command line opens it) and folders, pictures and text dropped on it.
#include "Form1.h"
#include "codebox.h"
#include "filelistbox.h"
#include "fixtures.h"
#include "foldermessages.h"
#include "messagebox.h"
#include "modalanswerer.h"

#include <QDir>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace tagwell::ui;
using tagwell::ListingFailure;

namespace {

// What became of a drag that entered a widget and was dropped there.
struct DropResult
{
    bool entered = false; // the drag was taken on entering
    bool dropped = false; // the drop was taken
    // Stays IgnoreAction when no widget takes drops or the drag is refused on entering, since the
    // drop is then not delivered.
    Qt::DropAction action = Qt::IgnoreAction;
};

// Drags `data` onto the middle of `widget` and drops it, delivered as Qt delivers a drag from
// another program: to the widget under the pointer, or the nearest parent of it, that accepts
// drops.
DropResult dragAndDrop(QWidget *widget, const QMimeData &data, Qt::DropActions actions)
{
    // An item view or text editor shows its contents in a viewport that covers the middle of the
    // widget, so the pointer would be over the viewport and not the scroll area itself.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
        widget = area->viewport();
    QPoint pos = widget->rect().center();
    // The position is mapped before stepping up, because mapToParent() needs the widget whose
    // coordinates the position is still in. The climb ends with a null widget when nothing up to
    // the window accepts drops.
    while (widget && !widget->acceptDrops()) {
        pos = widget->mapToParent(pos);
        widget = widget->parentWidget();
    }
    DropResult result;
    if (!widget)
        return result;
    // A drag event starts out ignored, so isAccepted() is true afterwards only if the widget's own
    // handling accepted it.
    QDragEnterEvent enter(pos, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &enter);
    result.entered = enter.isAccepted();
    // Qt gives no drop to a widget that refused the drag on entering, so the sequence stops here
    // with dropped still false.
    if (!result.entered)
        return result;
    QDropEvent drop(pos, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &drop);
    result.dropped = drop.isAccepted();
    // An event carries a proposed action even when nobody accepts it, so this value means
    // something only together with dropped.
    result.action = drop.dropAction();
    return result;
}

// A drag of these URLs, as a file manager gives them: text/uri-list, one per line.
std::unique_ptr<QMimeData> uriList(const QList<QByteArray> &uris)
{
    // The bytes are set raw rather than through setUrls(), so that the percent escapes of a row,
    // such as %E9, arrive exactly as written and are not encoded again by QUrl.
    auto data = std::make_unique<QMimeData>();
    QByteArray list;
    for (const QByteArray &uri : uris)
        list += uri + "\r\n";
    data->setData(QStringLiteral("text/uri-list"), list);
    return data;
}

} // namespace

// The fixture folder is made once and then only read, while init() gives every row a new form that
// starts in that folder. The open and drop tests therefore begin with the same list, "top.gif",
// and tell success or refusal by comparing the folder box, the list and the code box with what
// they held or should now hold.
class TestFolderDrop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openFolder_data();
    void openFolder();
    void dropOpensFolder_data();
    void dropOpensFolder();
    void textStillDropsIntoTheTextBoxes_data();
    void textStillDropsIntoTheTextBoxes();

private:
    // Looks in the form of the row at hand, so a pointer obtained here must not be kept past
    // cleanup(), which deletes that form.
    template<typename T>
    T *child(const char *name) const
    {
        return fixtures::child<T>(m_form.get(), name);
    }

    // Shared by all rows, so a test that changed its files would alter what later rows find.
    fixtures::ByteNamedFolder m_dir;
    std::unique_ptr<Form1> m_form;
};

// Builds the folders that the row tables name as DIR/... and checks each step, since a half-made
// fixture would make later failures misleading.
void TestFolderDrop::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // These lie in the fixture folder itself, which is the working folder of the form: "top.gif"
    // is what the list shows at start, and "notes.txt" is the file that is not a GIF picture.
    QVERIFY(fixtures::makeFiles(m_dir.path(), { "top.gif", "notes.txt" }));
    // Made out of order, with one ending in capitals and one PNG, so that the expected "a.gif",
    // "b.GIF" shows sorting, case-blind matching and the omission of other files.
    QVERIFY(fixtures::makeFolder(m_dir.filePath("pics"), { "b.GIF", "a.gif", "c.png" }));
    // A second folder with a picture, for drops whose URLs do not agree on one folder.
    QVERIFY(fixtures::makeFolder(m_dir.filePath("other"), { "o.gif" }));
    // A folder with a picture's ending, so a path cannot be sorted into folder or picture by its
    // name alone.
    QVERIFY(fixtures::makeFolder(m_dir.filePath("folder.gif"), { "inner.gif" }));
    // The name holds a literal percent sign. Decoding it once too often would turn "x%41" into
    // "xA", which does not exist.
    QVERIFY(fixtures::makeFolder(m_dir.filePath("x%41"), { "percent.gif" }));
#ifndef Q_OS_WIN
    // The byte E9 without its continuation bytes and the byte FF are not valid UTF-8. Windows
    // names are UTF-16 and cannot hold such bytes, hence the condition.
    QVERIFY(fixtures::makeFolder(m_dir.filePath("caf\xE9"), { "q\xFF.gif" }));
#endif
}

void TestFolderDrop::init()
{
    // Must come before the form is made, because the form fills its list from the working folder
    // when it starts.
    QVERIFY(QDir::setCurrent(m_dir.path()));
    m_form = std::make_unique<Form1>();
    m_form->show();
    // Exposed is enough here: the drag events are sent straight to a widget, so the window need
    // not be active.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestFolderDrop::cleanup()
{
    m_form.reset();
    // Steps out of the fixture folder, because some systems refuse to remove a folder that is a
    // process's working folder.
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
}

void TestFolderDrop::openFolder_data()
{
    QTest::addColumn<QString>("path"); // DIR stands for the fixture folder
    QTest::addColumn<QString>("folder"); // what the folder box then holds
    QTest::addColumn<QStringList>("names"); // the list's names
    QTest::addColumn<QString>("current"); // the list's current name, if any
    QTest::addColumn<ListingFailure>("failure");

    const ListingFailure none = ListingFailure::None;
    QTest::newRow("a folder") << "DIR/pics"
                              << "DIR/pics" << QStringList{ "a.gif", "b.GIF" } << "" << none;
    // The folder box keeps the slash as it was given, while the listing is the same as without it.
    QTest::newRow("a folder with a slash at the end")
            << "DIR/pics/"
            << "DIR/pics/" << QStringList{ "a.gif", "b.GIF" } << "" << none;
    QTest::newRow("a GIF picture: its folder, the picture current")
            << "DIR/pics/b.GIF"
            << "DIR/pics" << QStringList{ "a.gif", "b.GIF" } << "b.GIF" << none;
    // A bare file name has no folder part, so the folder box gets "." and the name resolves
    // against the working folder set in init().
    QTest::newRow("a GIF picture in the working folder")
            << "top.gif"
            << "." << QStringList{ "top.gif" } << "top.gif" << none;
    QTest::newRow("a folder named like a picture")
            << "DIR/folder.gif"
            << "DIR/folder.gif" << QStringList{ "inner.gif" } << "" << none;
    QTest::newRow("a file that is no GIF picture")
            << "DIR/notes.txt"
            << "DIR/notes.txt" << QStringList() << "" << ListingFailure::NotAFolder;
    QTest::newRow("a missing folder")
            << "DIR/gone"
            << "DIR/gone" << QStringList() << "" << ListingFailure::Missing;
    QTest::newRow("a missing GIF picture, never its folder")
            << "DIR/pics/gone.gif"
            << "DIR/pics/gone.gif" << QStringList() << "" << ListingFailure::Missing;
#ifndef Q_OS_WIN
    // The explicit QString matters: a row value must have exactly the column's type, and a
    // concatenation may have another type when Qt's string builder is on.
    QTest::newRow("a GIF picture in a folder that is not UTF-8")
            << QString("DIR/" + tagwell::decodeFileName("caf\xE9/q\xFF.gif"))
            << QString("DIR/" + tagwell::decodeFileName("caf\xE9"))
            << QStringList{ tagwell::decodeFileName("q\xFF.gif") }
            << tagwell::decodeFileName("q\xFF.gif") << none;
#endif
}

void TestFolderDrop::openFolder()
{
    if (fixtures::rowNeedsBytesTheListingCannotSee())
        QSKIP("this listing cannot see names that are not UTF-8");
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(QStringList, names);
    QFETCH(QString, current);
    QFETCH(ListingFailure, failure);
    // The fixture path differs from run to run, so the rows carry DIR in its place. A row without
    // it, such as "top.gif", stays relative.
    path.replace("DIR", m_dir.path());
    folder.replace("DIR", m_dir.path());

    ModalAnswerer answerer;
    QString shown;
    // An answer is prepared only where a message is due. On the other rows a message box would
    // have no answer waiting, and the check of unexpected() below covers that.
    if (failure != ListingFailure::None) {
        answerer.answer<MessageBox>([&](MessageBox *box) {
            shown = box->text();
            box->accept();
        });
    }
    m_form->openFolder(path);
    // The message waits for the event at hand to end: a drop is not held up by it.
    QCOMPARE(shown, QString());
    const auto *list = child<FileListBox>("File1");
    // The folder box, the list and its current row are already final when openFolder() returns.
    // Only the message is still pending.
    QCOMPARE(child<QLineEdit>("Text2")->text(), folder);
    QCOMPARE(fixtures::texts(list->names()), names);
    // With no current item the row is -1, and value() gives an empty string for an index outside
    // the list, which matches the empty "current" of those rows.
    QCOMPARE(names.value(list->currentIndex().row()), current);

    // Lets the waiting message come up and be answered; before this call neither shown nor the
    // answerer could have changed.
    QCoreApplication::processEvents();
    QCOMPARE(answerer.unexpected(), QStringList());
    QVERIFY(answerer.allAnswered());
    if (failure != ListingFailure::None)
        QCOMPARE(shown, folderFailureMessage(failure, path));
}

void TestFolderDrop::dropOpensFolder_data()
{
    QTest::addColumn<QList<QByteArray>>("uris"); // DIR stands for the fixture folder's URL path
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("actions"); // Qt::DropActions
    QTest::addColumn<QString>("folder"); // what the folder box then holds; empty: refused
    QTest::addColumn<int>("action"); // the Qt::DropAction taken

    using U = QList<QByteArray>;
    // Both actions are offered, as file managers often do, and the rows expect a copy: taking a
    // move would tell the source that it may remove its files.
    const int copyOrMove = Qt::CopyAction | Qt::MoveAction;
    const int copy = Qt::CopyAction;
    QTest::newRow("a folder on the image list")
            << U{ "file://DIR/pics" } << QByteArray("File1") << copyOrMove << "DIR/pics" << copy;
    QTest::newRow("a folder on the code box")
            << U{ "file://DIR/pics" } << QByteArray("Text1") << copyOrMove << "DIR/pics" << copy;
    // A line edit takes dropped text by itself, so this row shows that a dropped folder replaces
    // the contents instead of being inserted as a URL.
    QTest::newRow("a folder on the folder box, replacing its text")
            << U{ "file://DIR/pics" } << QByteArray("Text2") << copyOrMove << "DIR/pics" << copy;
    // A push button accepts no drops by default, so dragAndDrop() climbs to a parent that does.
    QTest::newRow("a folder on a button")
            << U{ "file://DIR/pics" } << QByteArray("Command1") << copyOrMove << "DIR/pics" << copy;
    QTest::newRow("a GIF picture: its folder")
            << U{ "file://DIR/pics/a.gif" } << QByteArray("File1") << copyOrMove << "DIR/pics"
            << copy;
    QTest::newRow("the host named localhost")
            << U{ "file://localhostDIR/pics" } << QByteArray("File1") << copy << "DIR/pics" << copy;
    // In the URL %25 stands for the percent sign, so one decoding gives "x%41", the folder made in
    // initTestCase(). A second one would look for "xA".
    QTest::newRow("a percent sign in the name stays one")
            << U{ "file://DIR/x%2541" } << QByteArray("File1") << copy << "DIR/x%41" << copy;
#ifndef Q_OS_WIN
    // %E9 is one raw byte and not a UTF-8 sequence, so reading the URL as text would lose it; the
    // folder must be found by its bytes.
    QTest::newRow("a folder that is not UTF-8, by its bytes")
            << U{ "file://DIR/caf%E9" } << QByteArray("File1") << copy
            << QString("DIR/" + tagwell::decodeFileName("caf\xE9")) << copy;
#endif
    QTest::newRow("several pictures of one folder: the folder")
            << U{ "file://DIR/pics/a.gif", "file://DIR/pics/b.GIF" } << QByteArray("File1") << copy
            << "DIR/pics" << copy;
    // The action reported back must be one the source offered, so copy is not an answer here.
    QTest::newRow("only a link offered: taken as a link")
            << U{ "file://DIR/pics" } << QByteArray("File1") << int(Qt::LinkAction) << "DIR/pics"
            << int(Qt::LinkAction);
    QTest::newRow("only a move offered: refused, the files stay")
            << U{ "file://DIR/pics" } << QByteArray("File1") << int(Qt::MoveAction) << ""
            << int(Qt::IgnoreAction);
    QTest::newRow("two folders: refused")
            << U{ "file://DIR/pics", "file://DIR/other" } << QByteArray("File1") << copy << ""
            << int(Qt::IgnoreAction);
    QTest::newRow("pictures of two folders: refused")
            << U{ "file://DIR/pics/a.gif", "file://DIR/other/o.gif" } << QByteArray("File1") << copy
            << "" << int(Qt::IgnoreAction);
    // Both files lie in the same folder, but one is not a GIF picture, and one such file is enough
    // to refuse the whole drop.
    QTest::newRow("a picture and another file: refused")
            << U{ "file://DIR/pics/a.gif", "file://DIR/pics/c.png" } << QByteArray("File1") << copy
            << "" << int(Qt::IgnoreAction);
#ifndef Q_OS_WIN
    // Left out on Windows, where a host in a file URL names a network share and may be a path that
    // can be opened.
    QTest::newRow("a folder of another machine: refused")
            << U{ "file://elsewhereDIR/pics" } << QByteArray("File1") << copy << ""
            << int(Qt::IgnoreAction);
#endif
    QTest::newRow("a web page: refused") << U{ "https://example.org/pics" } << QByteArray("File1")
                                         << copy << "" << int(Qt::IgnoreAction);
}

void TestFolderDrop::dropOpensFolder()
{
    if (fixtures::rowNeedsBytesTheListingCannotSee())
        QSKIP("this listing cannot see names that are not UTF-8");
    QFETCH(QList<QByteArray>, uris);
    QFETCH(QByteArray, target);
    QFETCH(int, actions);
    QFETCH(QString, folder);
    QFETCH(int, action);
    // A URL's path: "/tmp/x" on Unix, "/C:/x" on Windows.
    QByteArray urlPath = QUrl::fromLocalFile(m_dir.path()).path(QUrl::FullyEncoded).toUtf8();
    for (QByteArray &uri : uris)
        uri.replace("DIR", urlPath);
    // The folder box holds a plain path and not a URL, so this column gets the unencoded path.
    folder.replace("DIR", m_dir.path());

    auto *box = child<QLineEdit>("Text2");
    // Marker texts in both boxes make an unwanted change visible: a refused drop must leave
    // "typed", and neither outcome may touch "code".
    box->setText(QStringLiteral("typed"));
    auto *code = child<CodeBox>("Text1");
    code->setText(QStringLiteral("code"));
    // Taken before the drop, so a refusal can be checked against the list as it was.
    const tagwell::NameList before = child<FileListBox>("File1")->names();

    ModalAnswerer answerer;
    const std::unique_ptr<QMimeData> data = uriList(uris);
    const DropResult result =
            dragAndDrop(child<QWidget>(target.constData()), *data, Qt::DropActions(actions));
    // Runs whatever the drop left in the event queue, so the checks see the final state and a late
    // message would still be noticed.
    QCoreApplication::processEvents();
    QCOMPARE(answerer.unexpected(), QStringList());
    QCOMPARE(code->text(), QStringLiteral("code"));
    // An empty folder column marks a refusal. Only dropped is checked, so a refusal may come on
    // entering or at the drop itself.
    if (folder.isEmpty()) {
        QVERIFY(!result.dropped);
        QCOMPARE(box->text(), QStringLiteral("typed"));
        QCOMPARE(child<FileListBox>("File1")->names(), before);
        return;
    }
    QVERIFY(result.entered);
    QVERIFY(result.dropped);
    QCOMPARE(int(result.action), action);
    QCOMPARE(box->text(), folder);
    // Compares with the names the listing itself gives for the folder, so names that are not UTF-8
    // need no spelling out here.
    QCOMPARE(child<FileListBox>("File1")->names(), tagwell::listImages(folder).names);
    // Two empty lists would be equal too, so the comparison above proves something only if
    // pictures were found.
    QVERIFY(!child<FileListBox>("File1")->names().isEmpty());
}

void TestFolderDrop::textStillDropsIntoTheTextBoxes_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QString>("expected"); // the box's text after the drop
    QTest::newRow("the code box") << QByteArray("Text1") << "<IMG SRC=\"x.gif\" >";
    QTest::newRow("the folder box") << QByteArray("Text2") << "<IMG SRC=\"x.gif\" >";
}

void TestFolderDrop::textStillDropsIntoTheTextBoxes()
{
    QFETCH(QByteArray, target);
    QFETCH(QString, expected);
    auto *box = child<QLineEdit>("Text2");
    // Both boxes start empty, so the expected text is exact wherever in the box the drop inserts
    // it.
    box->clear();
    auto *code = child<CodeBox>("Text1");
    code->clear();
    const QString folderBefore = box->text();

    QMimeData data;
    // Sets plain text without URLs, the case the form must leave to the text boxes.
    data.setText(QStringLiteral("<IMG SRC=\"x.gif\" >"));
    const DropResult result = dragAndDrop(child<QWidget>(target.constData()), data, Qt::CopyAction);
    QVERIFY(result.dropped);
    const QString text = target == "Text1" ? code->text() : box->text();
    QCOMPARE(text, expected);
    // The list still shows the working folder, so the dropped text was not taken as a folder to
    // open, even on the folder box.
    QCOMPARE(fixtures::texts(child<FileListBox>("File1")->names()), QStringList{ "top.gif" });
}

QTEST_MAIN(TestFolderDrop)
#include "tst_folderdrop.moc"
