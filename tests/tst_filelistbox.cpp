// SPDX-License-Identifier: MIT
#include "filelistbox.h"
#include "fixtures.h"
#include "imagelisting.h"

#include <QAccessible>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using tagwell::ui::FileListBox;

namespace {

// A list box of the main window's size showing `names`, with `current` as its current row (-1
// for none) when it is shown and becomes active, and so gets the focus.
std::unique_ptr<FileListBox> shownListBox(const tagwell::NameList &names = {}, int current = -1)
{
    // Size, names and current row are all set before show(), because the focus arrives with
    // activation. A row set later would come after the list had already reacted to the focus with
    // no current row, a different case that the keys() rows starting at -1 cover.
    auto list = std::make_unique<FileListBox>();
    list->resize(105, 136);
    list->setNames(names);
    // With -1 the current index is left untouched, so whatever the list does by itself on gaining
    // the focus stays visible to the test.
    if (current >= 0)
        list->setCurrentIndex(list->model()->index(current, 0));
    list->show();
    list->activateWindow();
    // Activation is asynchronous, and tests that send keys check hasFocus() afterwards. The helper
    // returns a value, so QVERIFY, which does a plain return, cannot be used here; qFatal ends the
    // whole run instead.
    if (!QTest::qWaitForWindowActive(list.get()))
        qFatal("the list box never became active");
    return list;
}

// Names long enough to scroll the list both ways: "a picture with a long name 000.gif" and on.
QList<QByteArray> longNames(int count)
{
    QList<QByteArray> names;
    // Numbers are padded to three digits, so for counts up to 1000 the order of creation is also
    // alphabetical order: 002 comes before 010, where a bare 10 would sort before 2.
    for (int i = 0; i < count; ++i)
        names.append(QByteArray("a picture with a long name ")
                     + QByteArray::number(i).rightJustified(3, '0') + ".gif");
    return names;
}

QList<int> selectedRows(const FileListBox &list)
{
    // The rows come in the order the selection model reports them, which is not sorted. That is
    // enough here, as callers compare with lists of at most one row; a test of several selected
    // rows would have to sort first.
    QList<int> rows;
    const QModelIndexList selected = list.selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected)
        rows.append(index.row());
    return rows;
}

// Both scroll values travel together so that one QCOMPARE checks them and, through toString()
// below, prints both on a mismatch. The defaulted operator compares the two members.
struct ScrollPosition
{
    int vertical;
    int horizontal;
    friend bool operator==(const ScrollPosition &, const ScrollPosition &) = default;
};

// QCOMPARE finds this overload by argument-dependent lookup, so it has to stay in the namespace of
// ScrollPosition. The returned buffer is heap-allocated and is released by the test framework,
// which is why a pointer into a temporary string would not do.
char *toString(const ScrollPosition &position)
{
    return QTest::toString(
            QStringLiteral("(%1, %2)").arg(position.vertical).arg(position.horizontal));
}

ScrollPosition scrollPosition(const FileListBox &list)
{
    return { list.verticalScrollBar()->value(), list.horizontalScrollBar()->value() };
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for the
// slot of the same name. scrollToRow() is a plain static member and not a slot, otherwise it would
// be taken for a test. Each test builds its own list box, so no state passes from one to the next.
class TestFileListBox : public QObject
{
    Q_OBJECT

private slots:
    void showsDisplayForm_data();
    void showsDisplayForm();
    void sameNamesKeepState_data();
    void sameNamesKeepState();
    void otherNamesReset_data();
    void otherNamesReset();
    void keys_data();
    void keys();
    void clicksSelectOneRow_data();
    void clicksSelectOneRow();
    void accessibleRows();

private:
    // Scrolls `list` both ways and makes `row` its current and selected row.
    static void scrollToRow(FileListBox &list, int row);
};

void TestFileListBox::scrollToRow(FileListBox &list, int row)
{
    const QModelIndex index = list.model()->index(row, 0);
    // ClearAndSelect moves the current row and replaces the selection in one call, so both name
    // the same row and the tests can expect exactly one selected row.
    list.selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    // Centring a row far down the list forces the vertical bar away from 0. The horizontal bar is
    // set after this, since scrollTo() may move it as well.
    list.scrollTo(index, QAbstractItemView::PositionAtCenter);
    list.horizontalScrollBar()->setValue(list.horizontalScrollBar()->maximum());
    // Views put off part of their layout to the event loop. Running it here means the scroll
    // position read by the caller is the settled one and not one that a pending layout still
    // changes.
    QCoreApplication::processEvents();
}

void TestFileListBox::showsDisplayForm_data()
{
    QTest::addColumn<QByteArray>("name"); // the file's bytes
    QTest::addColumn<QString>("shown");

    QTest::newRow("ASCII") << QByteArray("a.gif") << QStringLiteral("a.gif");
    QTest::newRow("accented letter") << QByteArray("caf\xC3\xA9.gif") << QStringLiteral("café.gif");
    QTest::newRow("outside the basic plane")
            << QByteArray("\xF0\x9F\x98\x80.gif") << QStringLiteral("\U0001F600.gif");
    // E9 opens a three-byte UTF-8 sequence, but a dot follows, so the single byte becomes a single
    // U+FFFD.
    QTest::newRow("not UTF-8: Latin-1 byte")
            << QByteArray("caf\xE9.gif") << QStringLiteral("caf\uFFFD.gif");
    // The replacement is per byte, not per broken sequence: E2 82 lacks its third byte and shows
    // as two U+FFFD.
    QTest::newRow("not UTF-8: cut sequence")
            << QByteArray("a\xE2\x82.gif") << QStringLiteral("a\uFFFD\uFFFD.gif");
    // ED A0 80 would decode to the surrogate U+D800, which UTF-8 does not allow, so its three
    // bytes give three U+FFFD.
    QTest::newRow("not UTF-8: encoded surrogate")
            << QByteArray("\xED\xA0\x80.gif") << QStringLiteral("\uFFFD\uFFFD\uFFFD.gif");
    QTest::newRow("control characters") << QByteArray("tab\tline\nescape\x1B[31m.gif")
                                        << QStringLiteral("tab\tline\nescape\x1B[31m.gif");
    // The literal is split after BF because the letter a is a hex digit and would otherwise be
    // read as part of the escape. The expected text keeps U+FEFF, so a conversion that drops a
    // leading byte-order mark fails this row.
    QTest::newRow("leading byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                           "a.gif")
                                             << QStringLiteral("\uFEFFa.gif");
}

// Takes a name the whole way: a file is created from raw bytes, listed by listImages(), handed to
// the list box, and then read back as shown text and as bytes. The shown form loses information,
// as several different bytes may all turn into U+FFFD, so the bytes are compared separately at the
// end.
void TestFileListBox::showsDisplayForm()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, shown);
    if (fixtures::rowNeedsBytesTheListingCannotSee())
        QSKIP("the portable listing cannot see this name");
#ifdef Q_OS_WIN
    // Some byte names cannot exist as files on Windows. The helper returns the reason, or an empty
    // array when the name is possible, and the row is skipped with that reason.
    if (const QByteArray why = fixtures::impossibleOnWindows({ name }); !why.isEmpty())
        QSKIP(why.constData());
#endif
    const fixtures::ByteNamedFolder folder;
    QVERIFY(folder.isValid());
    QVERIFY(fixtures::makeFiles(folder.path(), { name }));
    const tagwell::ImageListing listing = tagwell::listImages(folder.path());
    // Exactly one name has to be listed, so that row 0 below is certain to be the file just made.
    QCOMPARE(listing.names.size(), 1);

    const auto list = shownListBox();
    list->setNames(listing.names);
    QCOMPARE(fixtures::shownTexts(list.get()), QStringList{ shown });
    QCOMPARE(list->text(0), shown);
    // Row 1 is one past the last row. text() answers with an empty string there, so callers may
    // ask for a row that does not exist.
    QCOMPARE(list->text(1), QString());
    // The list keeps the names themselves, byte for byte, not the form it shows.
    QCOMPARE(list->names().bytes(0), name);
}

void TestFileListBox::sameNamesKeepState_data()
{
    QTest::addColumn<bool>("listAgain"); // else the very list shown is set again
    QTest::addColumn<bool>("forget"); // the list lets go of its names while the folder is read

    QTest::newRow("the same list") << false << false;
    QTest::newRow("the folder listed again") << true << false;
    // Here the list holds no names at the moment the second listing arrives, yet row, selection
    // and scroll position still have to come through.
    QTest::newRow("the folder listed again, the names let go of meanwhile") << true << true;
}

// Setting names equal to those shown must not disturb the user's place. A second listing is a
// separate NameList with equal contents, so the case tests equality of names and not identity of
// the object.
void TestFileListBox::sameNamesKeepState()
{
    QFETCH(bool, listAgain);
    QFETCH(bool, forget);
    const QTemporaryDir folder;
    QVERIFY(fixtures::makeFiles(folder.path(), longNames(300)));
    const tagwell::ImageListing listing = tagwell::listImages(folder.path());
    QCOMPARE(listing.names.size(), 300);
    const auto list = shownListBox();
    list->setNames(listing.names);
    scrollToRow(*list, 200);
    const ScrollPosition scrolled = scrollPosition(*list);
    // Both bars must have left 0. If either stayed there, a list that wrongly went back to the top
    // left would still pass the comparison at the end.
    QVERIFY(scrolled.vertical > 0 && scrolled.horizontal > 0);

    if (forget)
        list->forgetNames();
    const tagwell::NameList again =
            listAgain ? tagwell::listImages(folder.path()).names : listing.names;
    list->setNames(again);
    // A reset might move the view only on the next pass of the event loop, so pending events run
    // before the state is read.
    QCoreApplication::processEvents();
    QCOMPARE(list->names(), again);
    QCOMPARE(fixtures::shownTexts(list.get()), fixtures::texts(listing.names));
    QCOMPARE(list->currentIndex().row(), 200);
    QCOMPARE(selectedRows(*list), QList<int>{ 200 });
    QCOMPARE(scrollPosition(*list), scrolled);
}

void TestFileListBox::otherNamesReset_data()
{
    QTest::addColumn<QList<QByteArray>>("added");
    QTest::addColumn<QList<QByteArray>>("removed");
    QTest::addColumn<bool>("forget"); // the list lets go of its names while the folder is read

    const QList<QByteArray> names = longNames(300);
    // Each change is tried with and without forgetNames(), which makes ten rows in all. The two
    // runs expect the same outcome: any real difference in the names resets the list.
    for (const bool forget : { false, true }) {
        const QByteArray meanwhile = forget ? ", the names let go of meanwhile" : "";
        QTest::addRow("a name more%s", meanwhile.constData())
                << QList<QByteArray>{ "a picture with a long name 300.gif" } << QList<QByteArray>()
                << forget;
        QTest::addRow("a name fewer%s", meanwhile.constData())
                << QList<QByteArray>() << QList<QByteArray>{ names[150] } << forget;
        // The count stays 300 and the first 299 names are the same, so neither comparing sizes nor
        // stopping early would notice this change.
        QTest::addRow("the last name renamed%s", meanwhile.constData())
                << QList<QByteArray>{ "a picture with a long name 299b.gif" }
                << QList<QByteArray>{ names[299] } << forget;
        // Only the case of one letter differs, which a case-insensitive comparison of the names
        // would miss.
        QTest::addRow("a name in other letter case%s", meanwhile.constData())
                << QList<QByteArray>{ "A picture with a long name 000.gif" }
                << QList<QByteArray>{ names[0] } << forget;
        QTest::addRow("no names left%s", meanwhile.constData())
                << QList<QByteArray>() << names << forget;
    }
}

// The counterpart of sameNamesKeepState(): once the names differ, an old row number could point at
// another picture, so current row, selection and scroll position all have to go.
void TestFileListBox::otherNamesReset()
{
    QFETCH(QList<QByteArray>, added);
    QFETCH(QList<QByteArray>, removed);
    QFETCH(bool, forget);
    const QTemporaryDir folder;
    QVERIFY(fixtures::makeFiles(folder.path(), longNames(300)));
    const auto list = shownListBox();
    list->setNames(tagwell::listImages(folder.path()).names);
    scrollToRow(*list, 200);
    QVERIFY(scrollPosition(*list).vertical > 0);

    if (forget)
        list->forgetNames();
    // Removal comes before creation. On a file system that ignores case, creating the upper-case
    // name first would hit the old file, and the removal would then delete it.
    fixtures::removeFiles(folder.path(), removed);
    QVERIFY(fixtures::makeFiles(folder.path(), added));
    const tagwell::ImageListing listing = tagwell::listImages(folder.path());
    list->setNames(listing.names);
    QCoreApplication::processEvents();
    QCOMPARE(fixtures::shownTexts(list.get()),
             fixtures::texts(listing.names)); // ASCII names show as they are
    // Row 200 still exists in all the cases but the empty one, so an invalid index shows that the
    // row was really cleared and not merely lost with its name.
    QVERIFY(!list->currentIndex().isValid());
    QCOMPARE(selectedRows(*list), QList<int>());
    // The parentheses around the braced value keep the preprocessor from taking its comma as a
    // separator between macro arguments.
    QCOMPARE(scrollPosition(*list), (ScrollPosition{ 0, 0 }));
    if (!listing.names.isEmpty())
        QCOMPARE(list->indexAt(QPoint(0, 0)).row(), 0);
    // With no current row left, Down starts at the first name.
    QVERIFY(list->hasFocus());
    QTest::keyClick(list.get(), Qt::Key_Down);
    // The focus was already in the list when the names changed, so no row became current by itself
    // and Down goes to row 0, unlike the Down row in keys_data() that reaches 1. With no names the
    // index stays invalid, and its row() is -1.
    QCOMPARE(list->currentIndex().row(), listing.names.isEmpty() ? -1 : 0);
}

void TestFileListBox::keys_data()
{
    QTest::addColumn<int>("start"); // the current row before the focus comes in, -1 for none
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("reached");

    // A list of a0.gif .. j9.gif: 100 rows, more than the box shows.
    QTest::newRow("Down after the focus came in")
            << -1 << int(Qt::Key_Down) << Qt::KeyboardModifiers() << 1;
    QTest::newRow("Space after the focus came in")
            << -1 << int(Qt::Key_Space) << Qt::KeyboardModifiers() << 0;
    QTest::newRow("Down") << 5 << int(Qt::Key_Down) << Qt::KeyboardModifiers() << 6;
    QTest::newRow("Up") << 5 << int(Qt::Key_Up) << Qt::KeyboardModifiers() << 4;
    QTest::newRow("Up on the first row") << 0 << int(Qt::Key_Up) << Qt::KeyboardModifiers() << 0;
    QTest::newRow("Down on the last row")
            << 99 << int(Qt::Key_Down) << Qt::KeyboardModifiers() << 99;
    QTest::newRow("End") << 5 << int(Qt::Key_End) << Qt::KeyboardModifiers() << 99;
    QTest::newRow("Home") << 50 << int(Qt::Key_Home) << Qt::KeyboardModifiers() << 0;
    // Shift would extend a range and Ctrl would move without selecting if several rows could be
    // selected. Both rows here expect the reached row to be the only one selected.
    QTest::newRow("Shift+End selects one row")
            << 5 << int(Qt::Key_End) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 99;
    QTest::newRow("Ctrl+Down selects one row")
            << 5 << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::ControlModifier) << 6;
    // Ten names share each letter, so c0.gif is row 2 * 10 + 0 = 20. The search starts from row 5,
    // a5.gif.
    QTest::newRow("a typed letter finds the first name with it")
            << 5 << int(Qt::Key_C) << Qt::KeyboardModifiers() << 20;
}

void TestFileListBox::keys()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, reached);
    const QTemporaryDir folder;
    QList<QByteArray> names;
    // The names are built in sorted order, so a row number is ten times the letter's place plus
    // the digit: a0 is 0, b3 is 13 and j9 is 99. The expected rows in keys_data() rest on this.
    for (char letter = 'a'; letter <= 'j'; ++letter) {
        for (char digit = '0'; digit <= '9'; ++digit)
            names.append(QByteArray(1, letter) + digit + ".gif");
    }
    QVERIFY(fixtures::makeFiles(folder.path(), names));
    const auto list = shownListBox(tagwell::listImages(folder.path()).names, start);
    QCOMPARE(list->count(), 100);
    QVERIFY(list->hasFocus());

    QTest::keyClick(list.get(), Qt::Key(key), modifiers);
    QCOMPARE(list->currentIndex().row(), reached);
    QCOMPARE(selectedRows(*list), QList<int>{ reached });
    // visualRect() is in viewport coordinates, and bottom() is the last pixel inside the
    // rectangle, hence the strict comparison with the height. A row that is only partly visible
    // fails.
    const QRect row = list->visualRect(list->currentIndex());
    QVERIFY(row.top() >= 0 && row.bottom() < list->viewport()->height()); // scrolled into view
}

void TestFileListBox::clicksSelectOneRow_data()
{
    QTest::addColumn<int>("first"); // row clicked first, -1 for none
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers"); // held while row 4 is clicked
    QTest::addColumn<QList<int>>("selected");

    QTest::newRow("a click") << -1 << Qt::KeyboardModifiers() << QList<int>{ 4 };
    QTest::newRow("a click on another row") << 2 << Qt::KeyboardModifiers() << QList<int>{ 4 };
    QTest::newRow("Ctrl+click on another row")
            << 2 << Qt::KeyboardModifiers(Qt::ControlModifier) << QList<int>{ 4 };
    QTest::newRow("Shift+click on another row")
            << 2 << Qt::KeyboardModifiers(Qt::ShiftModifier) << QList<int>{ 4 };
    // Ctrl+click takes the selection off the row, but the row stays current. Current and selected
    // are therefore separate states, and the test checks both.
    QTest::newRow("Ctrl+click on the selected row")
            << 4 << Qt::KeyboardModifiers(Qt::ControlModifier) << QList<int>();
}

void TestFileListBox::clicksSelectOneRow()
{
    QFETCH(int, first);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QList<int>, selected);
    const auto list = shownListBox();
    list->setNames({ "a.gif", "b.gif", "c.gif", "d.gif", "e.gif", "f.gif" });
    const auto click = [&](int row, Qt::KeyboardModifiers held) {
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        // The whole row must lie inside the viewport, or the click at its centre could miss it. A
        // longer list or a smaller box would need scrolling first.
        QVERIFY(list->viewport()->rect().contains(rect));
        // The viewport, not the list box around it, receives the mouse events of an item view, and
        // the rectangle is already in its coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, held, rect.center());
    };
    if (first >= 0)
        click(first, {});
    click(4, modifiers);
    QCOMPARE(list->currentIndex().row(), 4);
    QCOMPARE(selectedRows(*list), selected);
    QVERIFY(list->hasFocus());
}

void TestFileListBox::accessibleRows()
{
    const auto list = shownListBox();
    // The middle name holds a byte that is not UTF-8, so the accessible name is seen to be the
    // display form with U+FFFD and not the internal one.
    list->setNames({ QStringLiteral("a.gif"), tagwell::decodeFileName("caf\xE9.gif"),
                     QStringLiteral("\U0001F600.gif") });
    list->setCurrentIndex(list->model()->index(1, 0));
    // The interface belongs to Qt's accessibility cache and goes away with the widget, so the test
    // must not delete it.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(list.get());
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::List);
    QAccessibleTableInterface *table = accessible->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 3);

    const QStringList shown{ "a.gif", QStringLiteral("caf\uFFFD.gif"),
                             QStringLiteral("\U0001F600.gif") };
    for (int row = 0; row < shown.size(); ++row) {
        QAccessibleInterface *cell = table->cellAt(row, 0);
        QVERIFY(cell);
        QCOMPARE(cell->role(), QAccessible::ListItem);
        QCOMPARE(cell->text(QAccessible::Name), shown[row]);
        // Only row 1 was made current above, so it alone reports being selected. The state flags
        // are bit-fields; the cast gives QCOMPARE two plain bools.
        QCOMPARE(bool(cell->state().selected), row == 1);
        // A row is no check box, though a screen reader would call it one if it could be ticked.
        QVERIFY(!cell->state().checkable);
    }
}

// Widgets need a full application object, which this macro creates. The moc file is included
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestFileListBox)
#include "tst_filelistbox.moc"
