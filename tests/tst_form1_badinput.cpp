// SPDX-License-Identifier: MIT
// Bad input through the main window: folder texts at "Print Code" and Break numbers at "Ok" of
// the Options window. A failure shows the core's message, empties the image list and leaves the
// code box as it was.

#include "Form1.h"
#include "codebox.h"
#include "frmOptions.h"
#include "lockedfolder.h"
#include "modalanswerer.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace tagwell::ui;

namespace {

// Holds the path of the locked folder for the second run in unreadableFolder. That the variable is
// set also tells the child process not to start yet another one.
const QString lockedFolderVariable = QStringLiteral("TAGWELL_TEST_LOCKED_FOLDER");

} // namespace

// Every data row gets a new folder and a new form through init and cleanup, so options, list and
// code box text never carry over from one row to the next.
class TestForm1BadInput : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void folderTexts_data();
    void folderTexts();
    void folderRemovedAfterBrowse();
    void unreadableFolder();
    void breakNumbers_data();
    void breakNumbers();

private:
    // Presses "Print Code" with `folder` in the folder box; gives the message shown, if any.
    QString printCode(const QString &folder);
    // The name must be the object name of a descendant of the form and T must fit its class.
    // Otherwise findChild gives null, and callers use the result without a check.
    template<typename T>
    T *child(const char *name) const
    {
        return m_form->findChild<T *>(QLatin1String(name));
    }

    QTemporaryDir m_dir;
    std::unique_ptr<Form1> m_form;
};

void TestForm1BadInput::init()
{
    // Assigning a new directory also deletes the previous one. The renewal matters because
    // folderRemovedAfterBrowse deletes pics.
    m_dir = QTemporaryDir();
    QVERIFY(QDir(m_dir.path()).mkpath("pics"));
    // The two files in pics are what the accepted rows expect to see listed; file.gif serves as
    // the path that exists but is not a folder.
    for (const char *name : { "pics/a.gif", "pics/b.gif", "file.gif" }) {
        QFile file(m_dir.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The "relative" row gives just "pics", which resolves against the current directory.
    QVERIFY(QDir::setCurrent(m_dir.path()));
    m_form = std::make_unique<Form1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestForm1BadInput::cleanup()
{
    m_form.reset();
    // Leaves the fixture folder before the next init deletes it, since some platforms refuse to
    // remove a directory that is still current.
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
}

QString TestForm1BadInput::printCode(const QString &folder)
{
    ModalAnswerer answerer;
    QString shown;
    // The answer is registered before the click, because a modal box would otherwise wait for a
    // user. With no box, shown stays empty, which callers read as success.
    answerer.answer<QMessageBox>([&](QMessageBox *box) {
        shown = box->windowTitle() + ": " + box->text();
        box->accept();
    });
    child<QLineEdit>("Text2")->setText(folder);
    QTest::mouseClick(child<QPushButton>("Command1"), Qt::LeftButton);
    // A dialog nobody planned for is reported through the return value, so the caller's comparison
    // fails and names it.
    if (!answerer.unexpected().isEmpty())
        return "unexpected " + answerer.unexpected().join(", ");
    return shown;
}

void TestForm1BadInput::folderTexts_data()
{
    QTest::addColumn<QString>("folder"); // DIR stands for the fixture folder
    QTest::addColumn<QString>("message"); // PATH stands for the folder text; empty: listed

    QTest::newRow("empty") << ""
                           << "Choose a folder first: type its path or press Browse...";
    QTest::newRow("blanks only") << "   "
                                 << "Choose a folder first: type its path or press Browse...";
    QTest::newRow("does not exist") << "DIR/missing"
                                    << "The folder \"PATH\" does not exist.";
    // A path that runs through a regular file counts as missing; only a path that ends at one is
    // "not a folder".
    QTest::newRow("through a regular file") << "DIR/file.gif/x"
                                            << "The folder \"PATH\" does not exist.";
    QTest::newRow("a regular file") << "DIR/file.gif"
                                    << "\"PATH\" is not a folder.";
    // The expected text keeps the angle brackets as typed, without escaping.
    QTest::newRow("markup is shown as text") << "<i>DIR</i>"
                                             << "The folder \"PATH\" does not exist.";
    QTest::newRow("relative") << "pics"
                              << "";
    QTest::newRow("trailing separator") << "DIR/pics/"
                                        << "";
}

void TestForm1BadInput::folderTexts()
{
    QFETCH(QString, folder);
    QFETCH(QString, message);
    folder.replace("DIR", m_dir.path());

    auto *code = child<CodeBox>("Text1");
    auto *list = child<QListWidget>("File1");
    code->setText("before");
    // An empty selection at the end puts the caret after "before", so the new tags are expected to
    // follow that text and not replace it.
    code->setSelection(code->length(), code->length());
    // The stale entry shows that the list is rebuilt: 2 entries on success, not 3, and 0 on
    // failure.
    list->addItem("stale.gif");

    const QString shown = printCode(folder);
    if (message.isEmpty()) {
        QCOMPARE(shown, QString());
        QCOMPARE(list->count(), 2);
        QCOMPARE(code->text(), "before<IMG SRC=\"a.gif\" > <IMG SRC=\"b.gif\" > ");
    } else {
        QCOMPARE(shown, "Tagwell: " + message.replace("PATH", folder));
        QCOMPARE(list->count(), 0);
        QCOMPARE(code->text(), QStringLiteral("before"));
    }
}

void TestForm1BadInput::folderRemovedAfterBrowse()
{
    const QString folder = m_dir.filePath("pics");
    {
        ModalAnswerer browse;
        browse.answer<QFileDialog>([&](QFileDialog *dialog) {
            // This is the object name inside Qt's own file dialog, so the lookup needs that dialog
            // and not a native one.
            auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
            name->setText(folder);
            QTest::keyClick(name, Qt::Key_Return);
        });
        QTest::mouseClick(child<QPushButton>("Command3"), Qt::LeftButton);
        QVERIFY(browse.allAnswered());
        QCOMPARE(child<QListWidget>("File1")->count(), 2);
    }

    // The list still holds two names at this point, so the click below must look at the disk again
    // to notice that the folder is gone.
    QVERIFY(QDir(folder).removeRecursively());
    child<CodeBox>("Text1")->setText("kept");
    ModalAnswerer print;
    QString shown;
    print.answer<QMessageBox>([&](QMessageBox *box) {
        shown = box->text();
        box->accept();
    });
    // Clicks directly because printCode would overwrite the folder box, and the path under test is
    // the one Browse left there.
    QTest::mouseClick(child<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(shown, "The folder \"" + folder + "\" does not exist.");
    QCOMPARE(child<QListWidget>("File1")->count(), 0);
    QCOMPARE(child<CodeBox>("Text1")->text(), QStringLiteral("kept"));
}

void TestForm1BadInput::unreadableFolder()
{
    // As root, the case runs again in a copy of this program as a user the folder shuts out.
    const QString given = qEnvironmentVariable(lockedFolderVariable.toLatin1());
    const LockedFolder locked;
    QVERIFY(locked.isValid());
    // An empty variable means the first run. The child finds it set, skips this block and does the
    // actual checks as the other user.
    if (LockedFolder::runAsRoot() && given.isEmpty()) {
        QProcess process;
        // Starts from the inherited environment because setProcessEnvironment replaces the whole
        // set, not just the added variable.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(lockedFolderVariable, locked.path());
        process.setProcessEnvironment(environment);
        // The argument limits the child to this one test function. The folder belongs to locked,
        // which outlives the wait below.
        locked.start(process, QCoreApplication::applicationFilePath(), { "unreadableFolder" });
        QVERIFY(process.waitForFinished(60000));
        // A Qt Test program exits with a nonzero code when a test fails; the child's output then
        // becomes the failure message.
        QVERIFY2(process.exitCode() == 0, process.readAll().constData());
        return;
    }

    const QString folder = given.isEmpty() ? locked.path() : given;
    child<CodeBox>("Text1")->setText("kept");
    QCOMPARE(printCode(folder), "Tagwell: The folder \"" + folder + "\" cannot be read.");
    QCOMPARE(child<QListWidget>("File1")->count(), 0);
    QCOMPARE(child<CodeBox>("Text1")->text(), QStringLiteral("kept"));
}

void TestForm1BadInput::breakNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refusal"); // empty: accepted
    QTest::addColumn<QString>("tails"); // the tags' tails after Print Code: . plain, B break

    const QString negative = QStringLiteral("You cannot choose a negative number");
    const QString notANumber = QStringLiteral("The break number must be a number, such as 0 or 4");
    QTest::newRow("0") << "0"
                       << ""
                       << "....";
    QTest::newRow("-0") << "-0"
                        << ""
                        << "....";
    QTest::newRow("1") << "1"
                       << ""
                       << "BBBB";
    // The leading blank is accepted and the break comes after the third image only.
    QTest::newRow("blank then 3") << " 3"
                                  << ""
                                  << "..B.";
    QTest::newRow("1.5 rounds to 2") << "1.5"
                                     << ""
                                     << ".B.B";
    // Halves round to the even neighbour: 1.5 and 2.5 both give 2, so images 2 and 4 get a break.
    QTest::newRow("2.5 rounds to 2") << "2.5"
                                     << ""
                                     << ".B.B";
    // Accepted despite the minus sign, as it rounds to 0, while -1 is refused as negative.
    QTest::newRow("-.5 rounds to 0") << "-.5"
                                     << ""
                                     << "....";
    // With four images the 999th is never reached, so no tag gets a break.
    QTest::newRow("999") << "999"
                         << ""
                         << "....";
    QTest::newRow("-1") << "-1" << negative << "....";
    QTest::newRow("-99") << "-99" << negative << "....";
    QTest::newRow("empty") << "" << notANumber << "....";
    QTest::newRow("blanks") << "   " << notANumber << "....";
    QTest::newRow("sign") << "+" << notANumber << "....";
    QTest::newRow("point") << "." << notANumber << "....";
    QTest::newRow("letters") << "abc" << notANumber << "....";
    // Only plain decimal notation counts as a number, so an exponent is refused, and so is a
    // decimal comma.
    QTest::newRow("exponent") << "1e2" << notANumber << "....";
    QTest::newRow("comma") << "1,5" << notANumber << "....";
    QTest::newRow("blank inside") << "1 2" << notANumber << "....";
}

void TestForm1BadInput::breakNumbers()
{
    QFETCH(QString, text);
    QFETCH(QString, refusal);
    QFETCH(QString, tails);

    ModalAnswerer answerer;
    QString shown;
    bool stayedOpen = false;
    // Answers are registered in the order the dialogs are expected: Options, then for a refusal
    // the message, then Options again.
    answerer.answer<frmOptions>([&](frmOptions *options) {
        auto *field = options->findChild<QLineEdit *>("txtBreakNumber");
        // Clears the field first because typed keys add to what it already holds. Real key events
        // are used so the text arrives as a user would enter it.
        field->clear();
        QTest::keyClicks(field, text);
        QTest::mouseClick(options->findChild<QPushButton *>("cmdOptionsOk"), Qt::LeftButton);
    });
    if (!refusal.isEmpty()) {
        answerer.answer<QMessageBox>([&](QMessageBox *box) {
            shown = box->text();
            box->accept();
        });
        answerer.answer<frmOptions>([&](frmOptions *options) {
            stayedOpen = options->isVisible();
            options->close(); // the close box: the refused text must not stay
        });
    }
    m_form->findChild<QAction *>("mnuOptions")->trigger();
    QVERIFY(answerer.allAnswered());
    QCOMPARE(answerer.unexpected(), QStringList());
    QCOMPARE(shown, refusal);
    QCOMPARE(stayedOpen, !refusal.isEmpty());
    // An accepted text is kept as typed, "1.5" and not "2"; a refused one leaves the "0" from
    // before.
    QCOMPARE(m_form->options()->texts().breakNumber, refusal.isEmpty() ? text : "0");

    QTemporaryDir four;
    for (const char *name : { "1.gif", "2.gif", "3.gif", "4.gif" }) {
        QFile file(four.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Prints with the options just set, which shows that the number has its effect and not only
    // that it was stored.
    QCOMPARE(printCode(four.path()), QString());
    QString expected;
    // Builds the code from tails: ".B.B" gives a break after 2.gif and 4.gif, so a break may also
    // follow the last image.
    for (int i = 0; i < 4; ++i)
        expected += QStringLiteral("<IMG SRC=\"%1.gif\"").arg(i + 1)
                + (tails[i] == u'B' ? " > <BR> " : " > ");
    QCOMPARE(child<CodeBox>("Text1")->text(), expected);
}

// The generated main accepts test function names as arguments, which the child run in
// unreadableFolder relies on.
QTEST_MAIN(TestForm1BadInput)
#include "tst_form1_badinput.moc"
