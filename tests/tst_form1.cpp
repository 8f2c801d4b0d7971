// SPDX-License-Identifier: MIT
#include "Form1.h"
#include "codebox.h"
#include "filelistbox.h"
#include "fixtures.h"
#include "foldermessages.h"
#include "frmHowTo.h"
#include "frmOptions.h"
#include "linefield.h"
#include "lockedfolder.h"
#include "messagebox.h"
#include "metrics.h"
#include "modalanswerer.h"
#include "runlimit.h"

#include <QAction>
#include <QClipboard>
#include <QMimeData>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QTest>

using namespace tagwell::ui;
using tagwell::BreakNumberVerdict;
using tagwell::ListingFailure;

namespace {

// Carries the locked folder's path from a run as root to the copy it starts. Being set also tells
// the copy not to start another.
const QString lockedFolderVariable = QStringLiteral("TAGWELL_TEST_LOCKED_FOLDER");

// Gives the text that Print Code writes with the options at their defaults: "a.gif" becomes <IMG
// SRC="a.gif" > and one space. Names go in unchanged, so a test whose names are written with
// percent escapes must spell out its expectation.
QString tags(const QStringList &names)
{
    QString code;
    for (const QString &name : names)
        code += "<IMG SRC=\"" + name + "\" > ";
    return code;
}

QStringList listed(const FileListBox *list)
{
    return fixtures::shownTexts(list);
}

} // namespace

// Drives the main window through its own controls, with a new fixture folder and form for every
// row. Dialogs block the call that opens them, so a test registers its answers with a
// ModalAnswerer first, then clicks or triggers, and then checks what was shown. Most tests finish
// by checking that the parts the action should not touch, such as the code box after a failure,
// are as before.
class TestForm1 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUpState();
    void clientSize();
    void geometry_data();
    void geometry();
    void tabOrder();
    void printCodeFromTypedFolder();
    void printCodeTwice();
    void printCodeInTwoScripts_data();
    void printCodeInTwoScripts();
    void printCodeKeepsTheChosenRowOfTheSameNames_data();
    void printCodeKeepsTheChosenRowOfTheSameNames();
    void printCodeReplacesSelection();
    void printCodeWithoutImagesKeepsSelection();
    void printCodeFailure_data();
    void printCodeFailure();
    void printCodeFromFolderTexts_data();
    void printCodeFromFolderTexts();
    void folderRemovedAfterBrowse();
    void unreadableFolder();
    void breakNumbers_data();
    void breakNumbers();
    void focusByKeySelectsToTheEnd_data();
    void focusByKeySelectsToTheEnd();
    void focusReasons_data();
    void focusReasons();
    void clickPlacesTheInsertionPoint_data();
    void clickPlacesTheInsertionPoint();
    void codeBoxTabLeavesIt();
    void clearCode_data();
    void clearCode();
    void copyToClipboard_data();
    void copyToClipboard();
    void exitClosesEveryWindow_data();
    void exitClosesEveryWindow();
    void printCodeRefusesRunTooLargeForTheBox_data();
    void printCodeRefusesRunTooLargeForTheBox();
    void failureMessageEscapesControlCharacters_data();
    void failureMessageEscapesControlCharacters();
    void printCodeKeepsEveryByteOfNames();
    void folderPathTooLongIsReportedWhole_data();
    void folderPathTooLongIsReportedWhole();

private:
    template<typename T>
    T *child(const char *name) const
    {
        return fixtures::child<T>(m_form.get(), name);
    }
    void typeFolder(const QString &folder);
    // Presses "Print Code" with `folder` in the folder box; gives the message shown, if any.
    QString printCode(const QString &folder);
    // Goes through mouse events rather than calling the handler, so a disabled button would do
    // nothing, as for a user.
    void click(const char *button)
    {
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
    }

    // Replaced in init(), so tests may add files to it without affecting the next row.
    QTemporaryDir m_dir;
    std::unique_ptr<Form1> m_form;
};

void TestForm1::init()
{
    // Assigning a new folder removes the previous one with its files. By then cleanup() has moved
    // the working folder elsewhere.
    m_dir = QTemporaryDir();
    // Two pictures, one with its ending in capitals, and one file that the list must leave out:
    // "A.GIF", "b.gif" is the start state many tests rely on.
    QVERIFY(fixtures::makeFiles(m_dir.path(), { "b.gif", "A.GIF", "c.jpg" }));
    // Before the form is made, because the list shows the working folder from the start.
    QVERIFY(QDir::setCurrent(m_dir.path()));
    m_form = std::make_unique<Form1>();
    m_form->show();
    // Waits for activation and not just exposure: the keyboard and focus tests need the window to
    // have the focus.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void TestForm1::cleanup()
{
    // The form goes first, so nothing still uses the fixture folder when the working folder
    // changes.
    m_form.reset();
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
}

// Enters the text key by key, as a user does. Texts that keys cannot produce, such as U+FEFF, are
// set directly by the tests that need them.
void TestForm1::typeFolder(const QString &folder)
{
    auto *box = child<QLineEdit>("Text2");
    box->clear();
    QTest::keyClicks(box, folder);
}

QString TestForm1::printCode(const QString &folder)
{
    ModalAnswerer answerer;
    QString shown;
    // Registered in case a message comes. Successful runs leave it unused, which is why
    // allAnswered() is not checked here and an empty result means that no message was shown.
    answerer.answer<MessageBox>([&](MessageBox *box) {
        shown = box->windowTitle() + ": " + box->text();
        box->accept();
    });
    child<QLineEdit>("Text2")->setText(folder);
    QTest::mouseClick(child<QPushButton>("Command1"), Qt::LeftButton);
    // Turned into the result so that the caller's comparison fails with the name of the stray
    // window in it.
    if (!answerer.unexpected().isEmpty())
        return "unexpected " + answerer.unexpected().join(", ");
    return shown;
}

void TestForm1::startUpState()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Tagwell"));
    QCOMPARE(m_form->focusWidget(), child<FileListBox>("File1"));
    // Before a folder is chosen, the list shows the working folder.
    QCOMPARE(listed(child<FileListBox>("File1")), (QStringList{ "A.GIF", "b.gif" }));
    QVERIFY(child<QLineEdit>("Text2")->text().isEmpty());
    QVERIFY(child<CodeBox>("Text1")->text().isEmpty());

    QWidgetList visible;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            visible.append(window);
    }
    // The form owns further windows, such as the options, and these must exist hidden at start.
    QCOMPARE(visible, QWidgetList{ m_form.get() });
    QVERIFY(m_form->options()->isHidden());
    // An empty File location and the break number 0, which puts no break after any picture.
    QCOMPARE(m_form->options()->texts(), (tagwell::OptionTexts{ QString(), "0" }));

    const Qt::WindowFlags flags = m_form->windowFlags();
    // The window can be minimized but not maximized, in keeping with controls that do not follow
    // its size.
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!m_form->windowIcon().isNull());
}

void TestForm1::clientSize()
{
#ifdef Q_OS_WIN
    // A pixel wider, for the right borders that the Windows style draws at 5655 twips.
    QCOMPARE(m_form->centralWidget()->size(), twipsSize(5655, 3045));
#else
    QCOMPARE(m_form->centralWidget()->size(), twipsSize(5640, 3045));
#endif
}

void TestForm1::geometry_data()
{
    // The row name is the control's name.
    QTest::addColumn<QString>("parent");
    // The rectangle just carries four numbers in twips: left, top, width and height, relative to
    // the parent in the first column.
    QTest::addColumn<QRect>("twips");

    QTest::newRow("Frame1") << "client" << QRect(0, 120, 1815, 2895);
    QTest::newRow("File1") << "Frame1" << QRect(120, 240, 1575, 2040);
    QTest::newRow("Command1") << "Frame1" << QRect(360, 2520, 1095, 255);
    QTest::newRow("Frame3") << "client" << QRect(1920, 120, 3735, 615);
    QTest::newRow("Text2") << "Frame3" << QRect(120, 240, 2415, 285);
    QTest::newRow("Command3") << "Frame3" << QRect(2640, 240, 975, 255);
    QTest::newRow("Frame2") << "client" << QRect(1920, 840, 3735, 2175);
    QTest::newRow("Text1") << "Frame2" << QRect(120, 240, 3495, 1455);
    QTest::newRow("Command2") << "Frame2" << QRect(240, 1800, 1575, 255);
    QTest::newRow("Command4") << "Frame2" << QRect(2040, 1800, 1455, 255);
}

void TestForm1::geometry()
{
    QFETCH(QString, parent);
    QFETCH(QRect, twips);

    const auto *widget = child<QWidget>(QTest::currentDataTag());
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    // Converted by the same function for position and size together, so the expectation is in the
    // pixels of the current screen.
    const QRect expected = twipsRect(twips.x(), twips.y(), twips.width(), twips.height());
    QCOMPARE(widget->geometry(), expected);

    // Resizing the window moves and resizes nothing.
    m_form->resize(m_form->size() + QSize(80, 60));
    // Gives pending resize and layout events time to arrive. Checking at once could miss a control
    // that moves a moment later.
    QTest::qWait(10);
    QCOMPARE(widget->geometry(), expected);
}

void TestForm1::tabOrder()
{
    const QStringList order{ "File1", "Command1", "Text2",    "Command3",
                             "Text1", "Command2", "Command4", "File1" };
    // Starts at 1 because "File1" already has the focus at start. The last name is "File1" again,
    // so the loop also proves that Tab wraps round.
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
    }
    // The focus is now on the last entry, so the way back starts one before it, at "Command4", and
    // ends at "File1".
    for (qsizetype i = order.size() - 2; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
    }
    // A frame that took the focus would add a stop with nothing to type or press.
    for (const char *frame : { "Frame1", "Frame2", "Frame3" })
        QCOMPARE(child<QGroupBox>(frame)->focusPolicy(), Qt::NoFocus);
}

void TestForm1::printCodeFromTypedFolder()
{
    QTemporaryDir other;
    // Created in reverse, so the expected "y.GIF", "z.gif" comes from sorting and not from the
    // order of creation.
    QVERIFY(fixtures::makeFiles(other.path(), { "z.gif", "y.GIF" }));
    typeFolder(other.path());
    click("Command1");
    QCOMPARE(listed(child<FileListBox>("File1")), (QStringList{ "y.GIF", "z.gif" }));
    QCOMPARE(child<CodeBox>("Text1")->text(), tags({ "y.GIF", "z.gif" }));
}

void TestForm1::printCodeTwice()
{
    typeFolder(m_dir.path());
    click("Command1");
    click("Command1");
    auto *code = child<CodeBox>("Text1");
    // The second run follows the first, because a run leaves the insertion point at its end and
    // the next one is inserted there.
    QCOMPARE(code->text(), tags({ "A.GIF", "b.gif" }).repeated(2));
    QCOMPARE(code->position(), code->text().size());
    // Each run is one undo step.
    code->undo();
    // One undo takes away the whole second run, so its tags must have gone in as a single edit and
    // not one by one.
    QCOMPARE(code->text(), tags({ "A.GIF", "b.gif" }));
}

void TestForm1::printCodeInTwoScripts_data()
{
    // The names of one folder printed, then those of another after them; each folder's names
    // are in the order the list shows them.
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    const QStringList cyrillic{ QStringLiteral("\u0430\u0401.gif"),
                                QStringLiteral("\u044F\u047F.gif") };
    QTest::newRow("Cyrillic twice") << cyrillic << cyrillic;
    QTest::newRow("ASCII, then Cyrillic") << QStringList{ "a.gif" } << cyrillic;
    QTest::newRow("Latin-1, then Cyrillic")
            << QStringList{ QStringLiteral("\u00E9.gif") } << cyrillic;
    QTest::newRow("Cyrillic, then Greek")
            << cyrillic << QStringList{ QStringLiteral("\u03B1\u03C9.gif") };
    QTest::newRow("Cyrillic, then CJK") << cyrillic << QStringList{ QStringLiteral("\u753B.gif") };
}

// Print Code keeps the tags exact whatever the scripts of the names that came before, and Copy
// To Clipboard hands over their UTF-8 exact.
void TestForm1::printCodeInTwoScripts()
{
    QFETCH(const QStringList, first);
    QFETCH(const QStringList, second);
    QString code;
    for (const QStringList &names : { first, second }) {
        // The length of the code so far serves as a folder name that cannot repeat: the first
        // folder is "0", and after one tag for "a.gif" (10 + 5 + 4 characters) the second is "19".
        const QString folder = m_dir.filePath(QString::number(code.size()));
        QList<QByteArray> bytes;
        for (const QString &name : names)
            bytes.append(name.toUtf8());
        QVERIFY(fixtures::makeFolder(folder, bytes));
        typeFolder(folder);
        click("Command1");
        code += tags(names);
        // Compares everything since the first run, so damage done to earlier tags by inserting
        // later ones is seen as well.
        QCOMPARE(child<CodeBox>("Text1")->text(), code);
    }
    click("Command2");
    // Reads the raw bytes rather than the text, since a wrong encoding could be hidden by decoding
    // it again.
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->data("text/plain"), code.toUtf8());
}

void TestForm1::printCodeKeepsTheChosenRowOfTheSameNames_data()
{
    QTest::addColumn<QList<QByteArray>>("added"); // to the folder before "Print Code"
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("current"); // the list's current row after it, -1 for none

    // Row 1 is "b.gif", which the test clicks before printing.
    QTest::newRow("the same names") << QList<QByteArray>() << QStringList{ "A.GIF", "b.gif" } << 1;
    // "b.gif" would still be in row 1, yet the choice is dropped: it survives only when the whole
    // list of names is the same.
    QTest::newRow("a picture added")
            << QList<QByteArray>{ "c.gif" } << QStringList{ "A.GIF", "b.gif", "c.gif" } << -1;
}

void TestForm1::printCodeKeepsTheChosenRowOfTheSameNames()
{
    QFETCH(QList<QByteArray>, added);
    QFETCH(QStringList, shown);
    QFETCH(int, current);
    auto *list = child<FileListBox>("File1");
    QCOMPARE(listed(list), (QStringList{ "A.GIF", "b.gif" })); // the working folder at start
    // Clicks the viewport, where an item view receives its mouse events, at the middle of the
    // second row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(1, 0)).center());
    QCOMPARE(list->currentIndex().row(), 1);

    QVERIFY(fixtures::makeFiles(m_dir.path(), added));
    // The list was filled from the working folder and now gets the same folder by its full path,
    // so what counts is the names and not how the folder was written.
    typeFolder(m_dir.path());
    click("Command1");
    QCOMPARE(listed(list), shown);
    QCOMPARE(list->currentIndex().row(), current);
    // The current row and the selection are separate in Qt; both must be kept or dropped together.
    QCOMPARE(list->selectionModel()->selectedIndexes().size(), current < 0 ? 0 : 1);
    QCOMPARE(child<CodeBox>("Text1")->text(), tags(shown));
}

void TestForm1::printCodeReplacesSelection()
{
    auto *code = child<CodeBox>("Text1");
    code->setText("head SELECTED tail");
    // "head " takes positions 0 to 4 and "SELECTED" 5 to 12, so the selection runs from 5 up to
    // 13.
    code->setSelection(5, 13);

    typeFolder(m_dir.path());
    click("Command1");
    const QString run = tags({ "A.GIF", "b.gif" });
    QCOMPARE(code->text(), "head " + run + " tail");
    // The insertion point lands right after the run, in front of " tail".
    QCOMPARE(code->position(), 5 + run.size());
    QVERIFY(!code->hasSelection());
}

void TestForm1::printCodeWithoutImagesKeepsSelection()
{
    QTemporaryDir empty;
    auto *code = child<CodeBox>("Text1");
    code->setText("keep me");
    // With everything selected, inserting even an empty run would delete the text, so this shows
    // that no insertion takes place.
    code->selectAll();
    typeFolder(empty.path());
    click("Command1");
    QCOMPARE(code->text(), QStringLiteral("keep me"));
    QCOMPARE(code->selectedText(), QStringLiteral("keep me"));
    // The empty folder is still shown as such: the list loses the names it had from the working
    // folder.
    QCOMPARE(child<FileListBox>("File1")->count(), 0);
}

void TestForm1::printCodeFailure_data()
{
    QTest::addColumn<QString>("folder"); // DIR stands for the fixture folder
    QTest::addColumn<ListingFailure>("failure");

    QTest::newRow("empty") << "" << ListingFailure::NoFolder;
    QTest::newRow("blanks only") << "   " << ListingFailure::NoFolder;
    QTest::newRow("missing") << "DIR/gone" << ListingFailure::Missing;
    // "b.gif" is a file, so nothing can exist below it. That counts as missing, unlike the next
    // row, where the path itself ends at the file.
    QTest::newRow("through a regular file") << "DIR/b.gif/x" << ListingFailure::Missing;
    QTest::newRow("a file") << "DIR/b.gif" << ListingFailure::NotAFolder;
    // Looks like HTML and names nothing that exists; the message must show the tags as typed.
    QTest::newRow("markup") << "<b>DIR</b>" << ListingFailure::Missing;
}

void TestForm1::printCodeFailure()
{
    QFETCH(QString, folder);
    QFETCH(ListingFailure, failure);
    folder.replace("DIR", m_dir.path());

    auto *code = child<CodeBox>("Text1");
    code->setText("untouched");
    // Puts the insertion point at the end with nothing selected, so a stray insertion would show
    // up as added text.
    code->setSelection(code->length(), code->length());
    // The list must have names to begin with, or its being empty at the end would prove nothing.
    QVERIFY(child<FileListBox>("File1")->count() > 0);

    QString shownTitle, shownText;
    ModalAnswerer answerer;
    // Registered before the click, because the click does not return until the message box has
    // closed.
    answerer.answer<MessageBox>([&](MessageBox *box) {
        shownTitle = box->windowTitle();
        shownText = box->text();
        QCOMPARE(box->findChildren<QLabel *>().size(), 1); // no picture beside the text
        QCOMPARE(box->findChildren<QPushButton *>().size(), 1);
        // a path is never read as markup
        QCOMPARE(box->findChild<QLabel *>("messageText")->textFormat(), Qt::PlainText);
        // Presses the button itself instead of accepting the box, so the button's connection is
        // tested too.
        QTest::mouseClick(box->okButton(), Qt::LeftButton);
    });
    typeFolder(folder);
    click("Command1");

    QVERIFY(answerer.allAnswered());
    QCOMPARE(answerer.unexpected(), QStringList());
    QCOMPARE(shownTitle, QStringLiteral("Tagwell"));
    QCOMPARE(shownText, folderFailureMessage(failure, folder));
    // A failed listing empties the list instead of leaving the names of the earlier folder beside
    // the new path.
    QCOMPARE(child<FileListBox>("File1")->count(), 0);
    QCOMPARE(code->text(), QStringLiteral("untouched"));
}

void TestForm1::printCodeFromFolderTexts_data()
{
    QTest::addColumn<QString>("folder"); // DIR stands for the fixture folder

    // Resolves against the working folder, which init() sets to the fixture folder.
    QTest::newRow("relative") << "pics";
    QTest::newRow("trailing separator") << "DIR/pics/";
}

void TestForm1::printCodeFromFolderTexts()
{
    QFETCH(QString, folder);
    folder.replace("DIR", m_dir.path());
    QVERIFY(fixtures::makeFolder(m_dir.filePath("pics"), { "a.gif", "b.gif" }));

    auto *code = child<CodeBox>("Text1");
    auto *list = child<FileListBox>("File1");
    code->setText("before");
    code->setSelection(code->length(), code->length());
    // A name that the folder does not hold, so the list afterwards can only come from a new
    // listing.
    list->setNames({ "stale.gif" });

    QCOMPARE(printCode(folder), QString());
    QCOMPARE(listed(list), (QStringList{ "a.gif", "b.gif" }));
    QCOMPARE(code->text(), "before" + tags({ "a.gif", "b.gif" }));
}

void TestForm1::folderRemovedAfterBrowse()
{
    const QString folder = m_dir.filePath("pics");
    QVERIFY(fixtures::makeFolder(folder, { "a.gif", "b.gif" }));
    {
        // The scope ends this answerer before the next one is made, so the two never wait for
        // dialogs at the same time.
        ModalAnswerer browse;
        browse.answer<QFileDialog>([&](QFileDialog *dialog) {
            // This is the object name of the file name field in Qt's own file dialog; a native
            // system dialog has no such child.
            auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
            name->setText(folder);
            QTest::keyClick(name, Qt::Key_Return);
        });
        QTest::mouseClick(child<QPushButton>("Command3"), Qt::LeftButton);
        QVERIFY(browse.allAnswered());
        // Choosing a folder lists it at once, before any code is printed.
        QCOMPARE(child<FileListBox>("File1")->count(), 2);
    }

    // The list and the folder box still hold what the chooser gave, so Print Code has to read the
    // folder again to notice that it is gone.
    QVERIFY(QDir(folder).removeRecursively());
    child<CodeBox>("Text1")->setText("kept");
    ModalAnswerer print;
    QString shown;
    print.answer<MessageBox>([&](MessageBox *box) {
        shown = box->text();
        box->accept();
    });
    QTest::mouseClick(child<QPushButton>("Command1"), Qt::LeftButton);
    // The chooser gives the folder with the system's separators.
    QCOMPARE(shown,
             folderFailureMessage(ListingFailure::Missing, QDir::toNativeSeparators(folder)));
    QCOMPARE(child<FileListBox>("File1")->count(), 0);
    QCOMPARE(child<CodeBox>("Text1")->text(), QStringLiteral("kept"));
}

void TestForm1::unreadableFolder()
{
#ifndef Q_OS_UNIX
    QSKIP("file permissions do not shut a folder on this system");
#endif
    // As root, the case runs again in a copy of this program as a user the folder shuts out.
    const QString given = qEnvironmentVariable(lockedFolderVariable.toLatin1());
    const LockedFolder locked;
    QVERIFY(locked.isValid());
    // Root may read a folder whatever its permissions are, so the failure cannot be produced in
    // this process.
    if (LockedFolder::runAsRoot() && given.isEmpty()) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Hands over the folder that this process made and keeps locked, and stops the copy from
        // starting a copy of its own.
        environment.insert(lockedFolderVariable, locked.path());
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        // The argument limits the copy to this one test function.
        locked.start(process, QCoreApplication::applicationFilePath(), { "unreadableFolder" });
        const fixtures::Run run = fixtures::finished(process, 60000);
        // On failure the copy's whole output is printed. Its error channel is merged into it, so
        // messages on either one are included.
        QVERIFY2(run.exitCode == 0, run.out.constData());
        return;
    }

    // The copy takes the folder it was given; a run that is not root uses the one it made itself.
    const QString folder = given.isEmpty() ? locked.path() : given;
    child<CodeBox>("Text1")->setText("kept");
    QCOMPARE(printCode(folder),
             "Tagwell: " + folderFailureMessage(ListingFailure::Unreadable, folder));
    QCOMPARE(child<FileListBox>("File1")->count(), 0);
    QCOMPARE(child<CodeBox>("Text1")->text(), QStringLiteral("kept"));
}

void TestForm1::breakNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refusal"); // empty: accepted
    // One character for each of the four pictures printed: "..B." means that only the third tag is
    // followed by a break.
    QTest::addColumn<QString>("tails"); // the tags' tails after Print Code: . plain, B break

    const QString negative = tagwell::refusalMessage(BreakNumberVerdict::Negative);
    const QString notANumber = tagwell::refusalMessage(BreakNumberVerdict::NotANumber);
    QTest::newRow("0") << "0"
                       << ""
                       << "....";
    // A minus sign alone does not make the number negative: the value is zero and is accepted.
    QTest::newRow("-0") << "-0"
                        << ""
                        << "....";
    // A break follows every n-th tag, so 1 puts one after each.
    QTest::newRow("1") << "1"
                       << ""
                       << "BBBB";
    // Leading blanks are allowed, and 3 gives a break after the third of four pictures.
    QTest::newRow("blank then 3") << " 3"
                                  << ""
                                  << "..B.";
    QTest::newRow("1.5 rounds to 2") << "1.5"
                                     << ""
                                     << ".B.B";
    // A half goes to the even neighbour: 2.5 and 1.5 both give 2, and -.5 gives 0.
    QTest::newRow("2.5 rounds to 2") << "2.5"
                                     << ""
                                     << ".B.B";
    QTest::newRow("-.5 rounds to 0") << "-.5"
                                     << ""
                                     << "....";
    // Larger than the number of pictures, so no tag is ever the 999th.
    QTest::newRow("999") << "999"
                         << ""
                         << "....";
    // Refused texts leave the break number at 0, so the tags come out without breaks.
    QTest::newRow("-1") << "-1" << negative << "....";
    QTest::newRow("-99") << "-99" << negative << "....";
    QTest::newRow("empty") << "" << notANumber << "....";
    QTest::newRow("blanks") << "   " << notANumber << "....";
    QTest::newRow("sign") << "+" << notANumber << "....";
    QTest::newRow("point") << "." << notANumber << "....";
    QTest::newRow("letters") << "abc" << notANumber << "....";
    QTest::newRow("exponent") << "1e2" << notANumber << "....";
    QTest::newRow("comma") << "1,5" << notANumber << "....";
    QTest::newRow("blank inside") << "1 2" << notANumber << "....";
}

void TestForm1::breakNumbers()
{
    QFETCH(QString, text);
    QFETCH(QString, refusal);
    QFETCH(QString, tails);

    ModalAnswerer answerer;
    QString shown;
    bool stayedOpen = false;
    // The answers are used in order. The first types the text and presses OK; for a refused text,
    // the message and then the options window, which is still open, follow.
    answerer.answer<frmOptions>([&](frmOptions *options) {
        auto *field = options->findChild<QLineEdit *>("txtBreakNumber");
        field->clear();
        QTest::keyClicks(field, text);
        QTest::mouseClick(options->findChild<QPushButton *>("cmdOptionsOk"), Qt::LeftButton);
    });
    if (!refusal.isEmpty()) {
        answerer.answer<MessageBox>([&](MessageBox *box) {
            shown = box->text();
            box->accept();
        });
        answerer.answer<frmOptions>([&](frmOptions *options) {
            // Shows that the refusal brought the user back to the same window instead of closing
            // it.
            stayedOpen = options->isVisible();
            options->close(); // the close box: the refused text must not stay
        });
    }
    // The windows are modal, so all the answers above must be in place before this call.
    m_form->findChild<QAction *>("mnuOptions")->trigger();
    QVERIFY(answerer.allAnswered());
    QCOMPARE(answerer.unexpected(), QStringList());
    QCOMPARE(shown, refusal);
    QCOMPARE(stayedOpen, !refusal.isEmpty());
    // An accepted text is kept as typed, so "1.5" stays "1.5" and is rounded only in use. A
    // refused one gives way to the last accepted value, "0".
    QCOMPARE(m_form->options()->texts().breakNumber, refusal.isEmpty() ? text : "0");

    QTemporaryDir four;
    QVERIFY(fixtures::makeFiles(four.path(), { "1.gif", "2.gif", "3.gif", "4.gif" }));
    QCOMPARE(printCode(four.path()), QString());
    QString expected;
    // Tag i + 1 takes its ending from tails[i]: "B" adds <BR> and a space after the tag's own
    // space.
    for (int i = 0; i < 4; ++i)
        expected += QStringLiteral("<IMG SRC=\"%1.gif\"").arg(i + 1)
                + (tails[i] == u'B' ? " > <BR> " : " > ");
    QCOMPARE(child<CodeBox>("Text1")->text(), expected);
}

void TestForm1::focusByKeySelectsToTheEnd_data()
{
    QTest::addColumn<int>("cursorAt");
    QTest::addColumn<QString>("from"); // the control that has the focus before the key
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<int>("selectedFrom");

    QTestEventList tab;
    tab.addKeyClick(Qt::Key_Tab);
    QTestEventList backtab;
    backtab.addKeyClick(Qt::Key_Backtab);
    // The start of the selection is the old insertion point and its end is the text's end, so from
    // 10 to 10 nothing is selected.
    QTest::newRow("at the end, by Tab: nothing") << 10 << "Command3" << tab << 10;
    QTest::newRow("at the start, by Tab: everything") << 0 << "Command3" << tab << 0;
    // "Command2" comes right after the code box in the tab order, so Shift+Tab goes back into it.
    // From position 4 the selection is "456789".
    QTest::newRow("in the middle, by Shift+Tab") << 4 << "Command2" << backtab << 4;
}

void TestForm1::focusByKeySelectsToTheEnd()
{
    QFETCH(int, cursorAt);
    QFETCH(QString, from);
    QFETCH(QTestEventList, keys);
    QFETCH(int, selectedFrom);

    auto *code = child<CodeBox>("Text1");
    code->setText("0123456789");
    // Equal ends set a bare insertion point without a selection.
    code->setSelection(cursorAt, cursorAt);
    auto *before = child<QPushButton>(qPrintable(from));
    // Takes the focus away from the list and puts it next to the code box, so one key press is
    // enough to reach it.
    before->setFocus();
    keys.simulate(before);

    QCOMPARE(QApplication::focusWidget(), code);
    QCOMPARE(code->selectionStart(), selectedFrom);
    QCOMPARE(code->selectionEnd(), 10);
}

void TestForm1::focusReasons_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("selects");
    QTest::newRow("Tab") << int(Qt::TabFocusReason) << true;
    QTest::newRow("Shift+Tab") << int(Qt::BacktabFocusReason) << true;
    // The reason alone selects. With a real click the mouse press then places the insertion point,
    // which clickPlacesTheInsertionPoint() covers.
    QTest::newRow("a click") << int(Qt::MouseFocusReason) << true;
    QTest::newRow("a mnemonic") << int(Qt::ShortcutFocusReason) << true;
    QTest::newRow("the program") << int(Qt::OtherFocusReason) << true;
    // In this row and the next two the focus only returns to where the user left it, so the
    // insertion point must not be turned into a selection.
    QTest::newRow("the window activated again") << int(Qt::ActiveWindowFocusReason) << false;
    QTest::newRow("a menu closed") << int(Qt::PopupFocusReason) << false;
    QTest::newRow("the menu bar left (Alt, Escape)") << int(Qt::MenuBarFocusReason) << false;
}

void TestForm1::focusReasons()
{
    QFETCH(int, reason);
    QFETCH(bool, selects);
    auto *code = child<CodeBox>("Text1");
    // Long enough that a selection to the end scrolls the box.
    const QString text = QStringLiteral("0123456789\n").repeated(50);
    code->setText(text);
    code->setSelection(4, 4);
    // The box must lose the focus first, because setFocus() on a widget that already has it sends
    // no focus event.
    child<QPushButton>("Command2")->setFocus();
    code->setFocus(Qt::FocusReason(reason));
    QCOMPARE(QApplication::focusWidget(), code);
    QCOMPARE(code->selectionStart(), 4);
    QCOMPARE(code->selectionEnd(), selects ? text.size() : 4);
    // Selecting to the end brings the end into view. Without it the box must stay at the top,
    // where position 4 is.
    QCOMPARE(code->verticalScrollBar()->value() > 0, selects);
}

void TestForm1::clickPlacesTheInsertionPoint_data()
{
    QTest::addColumn<int>("cursorAt"); // before the box has the focus
    QTest::addColumn<int>("clickedAt"); // the character position clicked

    QTest::newRow("at the start, click in the middle") << 0 << 6;
    QTest::newRow("at the end, click in the middle") << 10 << 3;
    QTest::newRow("in the middle, click at the start") << 5 << 0;
    QTest::newRow("at the start, click at the end") << 0 << 10;
}

void TestForm1::clickPlacesTheInsertionPoint()
{
    QFETCH(int, cursorAt);
    QFETCH(int, clickedAt);

    auto *code = child<CodeBox>("Text1");
    const QString text = QStringLiteral("0123456789");
    code->setText(text);
    code->setSelection(cursorAt, cursorAt);
    // With the focus elsewhere, the click has to do two things: give the box the focus and place
    // the insertion point.
    child<QPushButton>("Command2")->setFocus();

    // The click that brings the focus places the insertion point, as in any text box.
    const QRect target = code->cursorRectAt(clickedAt);
    // Aims one pixel right of the insertion point's own rectangle, so the nearest position is the
    // wanted one and not a neighbouring character's.
    QTest::mouseClick(code->viewport(), Qt::LeftButton, {}, target.center() + QPoint(1, 0));
    QCOMPARE(QApplication::focusWidget(), code);
    QCOMPARE(code->position(), clickedAt);
    // Gaining the focus selects to the end, and that selection must be gone once the click is
    // done.
    QVERIFY(!code->hasSelection());

    QTest::keyClick(code, Qt::Key_X);
    // Confirms it by typing: after a click at 3 the text is "012x3456789". A leftover selection
    // would have been replaced by the "x".
    QCOMPARE(code->text(), QString(text).insert(clickedAt, u'x'));
}

void TestForm1::codeBoxTabLeavesIt()
{
    auto *code = child<CodeBox>("Text1");
    code->setFocus();
    QTest::keyClicks(code, "typed");
    // A Qt text editor takes Tab as a character by default, so the unchanged text shows that the
    // box passes it on as a move.
    QTest::keyClick(code, Qt::Key_Tab);
    QCOMPARE(code->text(), QStringLiteral("typed"));
    QCOMPARE(QApplication::focusWidget(), child<QPushButton>("Command2"));
    QCOMPARE(code->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(code->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Long lines wrap at the box's width, so there is never anything to scroll sideways.
    code->setText(QString(2000, u'x') + QString(" word").repeated(200));
    // Lets the text be laid out before the ranges of the scroll bars are read.
    QCoreApplication::processEvents();
    QCOMPARE(code->horizontalScrollBar()->maximum(), 0);
    QVERIFY(code->verticalScrollBar()->maximum() > 0);
    // The selection keeps its colour while another window is active, so it stays just as visible.
    QCOMPARE(code->palette().color(QPalette::Inactive, QPalette::Highlight),
             code->palette().color(QPalette::Active, QPalette::Highlight));
}

void TestForm1::clearCode_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("Clear Code button") << false;
    QTest::newRow("Edit > Clear Code") << true;
}

void TestForm1::clearCode()
{
    QFETCH(bool, fromMenu);
    // Fills the folder box, the list and the code box, so the test can show that clearing empties
    // just the last.
    typeFolder(m_dir.path());
    click("Command1");
    QVERIFY(!child<CodeBox>("Text1")->text().isEmpty());

    if (fromMenu)
        child<QAction>("mnuEditClearCode")->trigger();
    else
        click("Command4");
    QCOMPARE(child<CodeBox>("Text1")->text(), QString());
    QCOMPARE(child<QLineEdit>("Text2")->text(), m_dir.path());
    QCOMPARE(listed(child<FileListBox>("File1")), (QStringList{ "A.GIF", "b.gif" }));
    QCOMPARE(m_form->options()->texts(), (tagwell::OptionTexts{ QString(), "0" }));
}

void TestForm1::copyToClipboard_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("copied");
    QTest::newRow("empty box") << ""
                               << "";
    const QString tagged = tags({ "a.gif", "b.gif" });
    QTest::newRow("tags") << tagged << tagged;
    QTest::newRow("typed lines and a non-breaking space") << "one\ntwo\u00A0three"
                                                          << "one\ntwo\u00A0three";
    const QString scripts = tags({ "картинка.gif", "画像 \U0001F600.gif" });
    QTest::newRow("Cyrillic, CJK and outside the BMP") << scripts << scripts;
    // U+2028 is what Shift+Return puts in. It becomes a line feed in the copy and also in the text
    // the box gives back, as the last check of the test shows.
    QTest::newRow("Shift+Return's line end, a line feed to other programs") << "one\u2028two"
                                                                            << "one\ntwo";
}

void TestForm1::copyToClipboard()
{
    QFETCH(const QString, code);
    QFETCH(const QString, copied);
    // Makes the empty row meaningful: copying an empty box must replace the earlier contents and
    // not leave them there.
    QGuiApplication::clipboard()->setText("something else");
    child<CodeBox>("Text1")->setText(code);
    click("Command2");
    // What another program is given: the UTF-8, under either name, and the text read from it.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    // Compares bytes under both type names, since a program may ask for either.
    QCOMPARE(data->data("text/plain"), copied.toUtf8());
    QCOMPARE(data->data("text/plain;charset=utf-8"), copied.toUtf8());
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    QCOMPARE(child<CodeBox>("Text1")->text(), copied);
}

void TestForm1::exitClosesEveryWindow_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("File > Exit") << false;
    QTest::newRow("close box") << true;
}

void TestForm1::exitClosesEveryWindow()
{
    QFETCH(bool, closeBox);
    // A second window is open, so closing the main window alone would not be enough.
    m_form->howTo()->show();
    if (closeBox)
        QVERIFY(m_form->close());
    else
        child<QAction>("mnuFileExit")->trigger();
    // The windows are only hidden and still exist until cleanup(), so visibility is what can be
    // checked.
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
}

void TestForm1::printCodeRefusesRunTooLargeForTheBox_data()
{
    QTest::addColumn<bool>("runAlonePasses"); // else the box's text takes it past the limit
    QTest::newRow("the run alone is past the limit") << true;
    QTest::newRow("the run fits, but not after the box's text") << false;
}

void TestForm1::printCodeRefusesRunTooLargeForTheBox()
{
    QFETCH(bool, runAlonePasses);
    // A File location a line edit takes whole, and just enough images to pass the limit with it;
    // the run is refused before it is built, so the test never builds one that large.
    const QString location(32000, u'L');
    // Per tag 10 characters before the location, 32000 of location, 9 for a name such as
    // "i0000.gif" and 4 to close it: 32023.
    const qint64 tagLength = 10 + location.size() + 9 + 4; // <IMG SRC=" L i0000.gif " >
    // The division rounds down to the largest number of tags that fits. With a limit of 100 and
    // tags of 30, 3 tags take 90 and fit, and one more makes 120.
    const qsizetype images = codeBoxLimit / tagLength + (runAlonePasses ? 1 : 0);
    const qint64 runLength = images * tagLength;
    QTemporaryDir folder;
    for (qsizetype i = 0; i < images; ++i) {
        // Four digits with leading zeros keep every name 9 characters long, which the tag length
        // above relies on. The files stay empty, since nothing here needs their contents.
        QFile file(folder.filePath(QStringLiteral("i%1.gif").arg(i, 4, 10, QChar(u'0'))));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    {
        ModalAnswerer options;
        options.answer<frmOptions>([&](frmOptions *window) {
            window->findChild<LineField *>("txtFileLocation")->setText(location);
            QTest::mouseClick(window->findChild<QPushButton *>("cmdOptionsOk"), Qt::LeftButton);
        });
        child<QAction>("mnuOptions")->trigger();
        QVERIFY(options.allAnswered());
    }
    // Makes sure that the location arrived uncut; a shorter one would bring the run below the
    // limit.
    QCOMPARE(m_form->options()->texts().fileLocation, location);

    auto *code = child<CodeBox>("Text1");
    // With a limit of 100 and a run of 90 this gives 11 characters, 101 together. The run alone
    // would fit.
    const QString before = runAlonePasses
            ? QStringLiteral("kept")
            : QString(codeBoxLimit - runLength + 1, u'k'); // one past the limit with the run
    code->setText(before);
    // The anchor is behind the insertion point, so the selection runs backwards and a refusal that
    // rebuilt it would be noticed. The two selected characters count in full towards the limit,
    // although the run would replace them.
    code->setSelection(3, 1);

    QString shownTitle, shownText;
    ModalAnswerer answerer;
    answerer.answer<MessageBox>([&](MessageBox *box) {
        shownTitle = box->windowTitle();
        shownText = box->text();
        box->accept();
    });
    typeFolder(folder.path());
    click("Command1");

    QVERIFY(answerer.allAnswered());
    QCOMPARE(answerer.unexpected(), QStringList());
    QCOMPARE(shownTitle, QStringLiteral("Tagwell"));
    // The message is built from the number of pictures, the length of the run and the limit, so
    // the form must have worked out the same figures without building the text.
    QCOMPARE(shownText, runTooLargeMessage(images, runLength, codeBoxLimit));
    QVERIFY(shownText.contains("Shorten the File location, or use tagwell-print"));
    QCOMPARE(code->text(), before);
    QCOMPARE(code->anchor(), 3);
    QCOMPARE(code->position(), 1);
    // The folder itself was listed without trouble, so its names are shown even though no code was
    // added.
    QCOMPARE(child<FileListBox>("File1")->count(), images);
    QCOMPARE(m_form->options()->texts(), (tagwell::OptionTexts{ location, "0" }));
}

void TestForm1::failureMessageEscapesControlCharacters_data()
{
    QTest::addColumn<QString>("name"); // of a missing folder in the fixture folder
    QTest::addColumn<QString>("shown"); // the name as the message shows it

    QTest::newRow("terminal escape") << "\x1B[31mred\x1B[0m"
                                     << "\\e[31mred\\e[0m";
    QTest::newRow("forged line") << "a\nThe folder is fine.\r\tb"
                                 << "a\\nThe folder is fine.\\r\\tb";
    // The C1 character is appended as a QChar, because the single byte 9B in a literal would not
    // be valid UTF-8.
    QTest::newRow("other C0, DEL and C1") << QString("a\x01\x7F") + QChar(0x9B) + "2J"
                                          << "a\\x01\\x7F\\x9B2J";
}

void TestForm1::failureMessageEscapesControlCharacters()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);

    QString shownText;
    ModalAnswerer answerer;
    answerer.answer<MessageBox>([&](MessageBox *box) {
        shownText = box->text();
        box->accept();
    });
    // Set directly, because typed control characters would act as keys or be dropped.
    child<QLineEdit>("Text2")->setText(m_dir.filePath(name));
    // Confirms that the line edit kept the control characters; otherwise the message would have
    // nothing to escape.
    QCOMPARE(child<QLineEdit>("Text2")->text(), m_dir.filePath(name));
    click("Command1");

    QVERIFY(answerer.allAnswered());
    QCOMPARE(shownText, folderFailureMessage(ListingFailure::Missing, m_dir.filePath(name)));
    // The comparison above uses the form's own message function and would hold even if it escaped
    // nothing, so the escaped name is also looked for literally.
    QVERIFY2(shownText.contains(m_dir.filePath(shown)), qPrintable(shownText));
}

void TestForm1::printCodeKeepsEveryByteOfNames()
{
    // A folder whose name starts with U+FEFF, next to the folder it would be without it, holding a
    // name that starts with U+FEFF and one with U+FEFF after a byte that is not UTF-8.
    const fixtures::ByteNamedFolder raw;
    // A decoy: if the leading U+FEFF were dropped from the path, this folder would be listed and
    // "wrong.gif" would appear.
    QVERIFY(fixtures::makeFolder(raw.filePath("pics"), { "wrong.gif" }));
#ifdef Q_OS_WIN
    QSKIP("names are UTF-16 on Windows: no name has the byte 0xFF (the U+FEFF rows of the "
          "listing's tests stand for this one there)");
#endif
    // The literal is split before "a.gif" because a hex escape takes in every hex digit that
    // follows, and "a" is one.
    QVERIFY(fixtures::makeFolder(raw.filePath("\xEF\xBB\xBFpics"),
                                 { "\xEF\xBB\xBF"
                                   "a.gif",
                                   "c\xFF\xEF\xBB\xBF.gif" }));

    // Typed by hand, U+FEFF would not reach the box; the text it holds is what counts.
    child<QLineEdit>("Text2")->setText(raw.filePath("\xEF\xBB\xBFpics"));
    click("Command1");
    // The list shows the byte FF as U+FFFD, which is fit for display only; the original byte has
    // to be kept apart from the text shown.
    QCOMPARE(listed(child<FileListBox>("File1")),
             (QStringList{ QStringLiteral("c\uFFFD\uFEFF.gif"), QStringLiteral("\uFEFFa.gif") }));
    // In the code both the byte FF and the bytes EF BB BF of U+FEFF are written as percent
    // escapes, so the exact names can be recovered from it.
    QCOMPARE(child<CodeBox>("Text1")->text(),
             QStringLiteral("<IMG SRC=\"c%FF%EF%BB%BF.gif\" > <IMG SRC=\"%EF%BB%BFa.gif\" > "));
}

void TestForm1::folderPathTooLongIsReportedWhole_data()
{
    QTest::addColumn<bool>("pasted");
    QTest::newRow("set") << false;
    QTest::newRow("pasted") << true;
}

void TestForm1::folderPathTooLongIsReportedWhole()
{
    QFETCH(bool, pasted);
    // Far longer than the system takes, and than a line edit keeps by default.
    QString folder = m_dir.path();
    // Grows by 201 characters at a time and is then cut to exactly 40000. Each part stays short
    // enough to be a valid name, so it is the whole path that is too long.
    while (folder.size() < 40000)
        folder += u'/' + QString(200, u'd');
    folder.truncate(40000);
    auto *box = child<QLineEdit>("Text2");
    // Pasting and setText() reach the box in different ways, and neither may cut the path.
    if (pasted) {
        box->clear();
        QGuiApplication::clipboard()->setText(folder);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else {
        box->setText(folder);
    }
    // If the box had cut the path, the message would name a different folder from the one entered.
    QCOMPARE(box->text(), folder);

    auto *code = child<CodeBox>("Text1");
    code->setText("untouched");
    ModalAnswerer answerer;
    QString shown;
    answerer.answer<MessageBox>([&](MessageBox *message) {
        shown = message->text();
        message->accept();
    });
    click("Command1");
    QVERIFY(answerer.allAnswered());
    QCOMPARE(answerer.unexpected(), QStringList());
    QCOMPARE(shown, folderFailureMessage(ListingFailure::PathTooLong, folder));
    // The path stays in the box after the refusal, so the user can correct it.
    QCOMPARE(box->text(), folder);
    QCOMPARE(code->text(), QStringLiteral("untouched"));
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
