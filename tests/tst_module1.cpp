// SPDX-License-Identifier: MIT
#include "Form1.h"
#include "Module1.h"
#include "filelistbox.h"
#include "fixtures.h"
#include "modalanswerer.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace tagwell::ui;

namespace {

// Checks the choosing of a folder, first through PickFolder itself and then through the button of
// Form1 that opens the same kind of dialog. A modal dialog holds up its caller, so each test first
// tells a ModalAnswerer what to do with the dialog, then makes the call that opens it, and only
// afterwards checks the outcome. Two temporary folders are shared by the tests: one holds what can
// be chosen, the other stands in for the home folder where the environment decides it.
const QString title = QStringLiteral("Select the folder containing the pictures to be converted.");

// Answers the folder dialog as a user would: types `folder` and presses Enter, or Escape
// when `folder` is empty.
void answerFolderDialog(ModalAnswerer &answerer, const QString &folder, QWidget *owner,
                        bool *checked)
{
    // The dialog opens only after this function has returned, so the lambda copies what it needs.
    // `owner` and `checked` are copied as pointers, and what they point to must live until the
    // dialog is closed.
    answerer.answer<QFileDialog>([=](QFileDialog *dialog) {
        *checked = dialog->windowTitle() == title && dialog->fileMode() == QFileDialog::Directory
                && dialog->testOption(QFileDialog::ShowDirsOnly) && dialog->isModal()
                && dialog->parentWidget() == owner;
        // The name field of Qt's own file dialog. If it isn't found, Escape still closes the
        // dialog, so the test fails on its result and doesn't hang in the modal loop.
        auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
        if (folder.isEmpty() || !name) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        // Typed keys are inserted into whatever the field already holds, so it has to be empty
        // first.
        name->clear();
        QTest::keyClicks(name, folder);
        QTest::keyClick(name, Qt::Key_Return);
    });
}

} // namespace

class TestModule1 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pickFolder_data();
    void pickFolder();
    void browseFillsFolderBoxAndList_data();
    void browseFillsFolderBoxAndList();
    void browseOpensAtTheFolderBox_data();
    void browseOpensAtTheFolderBox();

private:
    QTemporaryDir m_dir;
    QTemporaryDir m_home;
};

// Qt Test runs this once before the other tests and skips them if it fails, so they can rely on
// both folders.
void TestModule1::initTestCase()
{
    // A home of its own, so that neither the working folder nor a chosen one passes for it.
    QVERIFY(m_dir.isValid() && m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
#ifdef Q_OS_WIN
    // Qt takes the home folder from the user's profile there, not from the environment; it is
    // neither folder of the tests either.
    QVERIFY(!QDir::homePath().startsWith(QDir(m_dir.path()).absolutePath()));
#else
    QCOMPARE(QDir::homePath(), QDir(m_home.path()).absolutePath());
#endif
}

void TestModule1::pickFolder_data()
{
    QTest::addColumn<bool>("choose");
    QTest::newRow("chosen") << true;
    QTest::newRow("cancelled") << false;
}

void TestModule1::pickFolder()
{
    QFETCH(bool, choose);
    QWidget owner;
    owner.show();
    const QString folder = m_dir.filePath("pictures");
    // The folder must exist before its name is typed, since a dialog in Directory mode doesn't
    // accept a missing one.
    QVERIFY(QDir().mkpath(folder));

    ModalAnswerer answerer;
    bool checked = false;
    answerFolderDialog(answerer, choose ? folder : QString(), &owner, &checked);
    const QString picked = PickFolder(&owner, title, QString());

    QVERIFY(answerer.allAnswered());
    QCOMPARE(answerer.unexpected(), QStringList());
    QVERIFY2(checked, "title, folders only, modal to the owner");
    // A null and an empty QString compare equal, so the cancelled row asks only for an empty
    // result.
    QCOMPARE(picked, choose ? QDir::toNativeSeparators(folder) : QString());
}

void TestModule1::browseFillsFolderBoxAndList_data()
{
    QTest::addColumn<bool>("choose");
    QTest::newRow("chosen: the folder's GIF files") << true;
    QTest::newRow("cancelled: empty box and list, no message") << false;
}

void TestModule1::browseFillsFolderBoxAndList()
{
    QFETCH(bool, choose);
    const QString folder = m_dir.filePath("browse");
    // Made out of order, with an ending in capitals and a file of another type: the list has to
    // come out as "One.GIF", "two.gif", without "three.png".
    QVERIFY(fixtures::makeFolder(folder, { "two.gif", "One.GIF", "three.png" }));

    Form1 form;
    form.show();
    auto *box = form.findChild<QLineEdit *>("Text2");
    auto *list = form.findChild<FileListBox *>("File1");
    // Old contents in both, so that the cancelled row shows they were emptied and not merely never
    // filled.
    box->setText("previous");
    list->setNames({ "stale.gif" });

    ModalAnswerer answerer;
    bool checked = false;
    answerFolderDialog(answerer, choose ? folder : QString(), &form, &checked);
    QTest::mouseClick(form.findChild<QPushButton *>("Command3"), Qt::LeftButton);

    QVERIFY(answerer.allAnswered());
    QCOMPARE(answerer.unexpected(), QStringList()); // no message box either
    QVERIFY(checked);
    QCOMPARE(box->text(), choose ? QDir::toNativeSeparators(folder) : QString());
    QCOMPARE(fixtures::shownTexts(list),
             choose ? QStringList({ "One.GIF", "two.gif" }) : QStringList());
}

void TestModule1::browseOpensAtTheFolderBox_data()
{
    QTest::addColumn<QString>("folderBox"); // DIR stands for the fixture folder
    QTest::addColumn<QString>("opensAt"); // HOME for the user's home folder

    QTest::newRow("an existing folder") << "DIR/start"
                                        << "DIR/start";
    QTest::newRow("with a trailing separator") << "DIR/start/"
                                               << "DIR/start";
    QTest::newRow("relative to the working folder") << "start"
                                                    << "DIR/start";
    QTest::newRow("empty") << ""
                           << "HOME";
    QTest::newRow("a missing folder") << "DIR/gone"
                                      << "HOME";
    QTest::newRow("a file") << "DIR/start/picture.gif"
                            << "HOME";
    QTest::newRow("a name with a blank and non-ASCII") << "DIR/é è"
                                                       << "DIR/é è";
}

void TestModule1::browseOpensAtTheFolderBox()
{
    QFETCH(QString, folderBox);
    QFETCH(QString, opensAt);
    const QString dir = QDir(m_dir.path()).absolutePath();
    QVERIFY(QDir().mkpath(dir + "/start") && QDir().mkpath(dir + QStringLiteral("/é è")));
    QVERIFY(QFile(dir + "/start/picture.gif").open(QIODevice::WriteOnly));
    const QString previous = QDir::currentPath();
    // The row "start" is relative and leads to DIR/start only while this is the working folder. No
    // check stands between here and the restoring call, so a failure can't leave the folder
    // changed for the next row.
    QVERIFY(QDir::setCurrent(dir));
    // HOME becomes what Qt reports, not `m_home`, because the two differ on Windows.
    opensAt.replace("DIR", dir).replace("HOME", QDir::homePath());

    Form1 form;
    form.show();
    form.findChild<QLineEdit *>("Text2")->setText(folderBox.replace("DIR", dir));
    ModalAnswerer answerer;
    QString shownAt;
    answerer.answer<QFileDialog>([&](QFileDialog *dialog) {
        // An absolute path carries no trailing separator, so "DIR/start/" is expected back as
        // "DIR/start".
        shownAt = dialog->directory().absolutePath();
        dialog->reject();
    });
    QTest::mouseClick(form.findChild<QPushButton *>("Command3"), Qt::LeftButton);
    QVERIFY(QDir::setCurrent(previous));

    QVERIFY(answerer.allAnswered());
    QCOMPARE(answerer.unexpected(), QStringList());
    QCOMPARE(shownAt, opensAt);
    // Cancelled: the folder box and the list are emptied, as before.
    QCOMPARE(form.findChild<QLineEdit *>("Text2")->text(), QString());
    QCOMPARE(form.findChild<FileListBox *>("File1")->count(), 0);
}

QTEST_MAIN(TestModule1)
#include "tst_module1.moc"
