// SPDX-License-Identifier: MIT
// Under the pseudo-translation, in which every translated text reads "[text~~~]", every text that
// the windows, menus and messages show must be bracketed: one that is not escaped translation.
// The code box's code and the user's own texts (folder, File location, Break number, the image
// names) are not the program's and are not read.
#include "Form1.h"
#include "codebox.h"
#include "fixtures.h"
#include "foldermessages.h"
#include "frmAbout.h"
#include "frmHowTo.h"
#include "frmOptions.h"
#include "linefield.h"
#include "memorymessages.h"
#include "messagebox.h"
#include "modalanswerer.h"
#include "runlimit.h"
#include "tagwell.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace tagwell;
using namespace tagwell::ui;

namespace {

// The texts that `window` shows, each with where it is: its title, and of each control in it
// its caption, tool tip, status and What's This texts and the names a screen reader says.
class ShownTexts
{
public:
    // Collects from three places: the window's title, the controls found in the window, and, for a
    // main window, the entries of its menu bar. Call it while the window still exists; the texts
    // are copied, so they can be checked after it has closed.
    void addWindow(QWidget *window)
    {
        add(window, "title", window->windowTitle());
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        // findChildren() leaves out the window itself, which can have a tool tip or an accessible
        // name of its own.
        widgets.prepend(window);
        for (QWidget *widget : widgets) {
            // A window of its own (a menu, a dialog) is read on its own.
            if (widget->window() != window)
                continue;
            addControl(widget);
        }
        // Menus are windows of their own and so were passed over in the loop above; they are
        // reached through the actions of the menu bar instead.
        if (auto *main = qobject_cast<QMainWindow *>(window)) {
            const QList<QAction *> menus = main->menuBar()->actions();
            for (QAction *action : menus) {
                add(main->menuBar(), "menu", action->text());
                // An entry of the menu bar may be a plain action with no menu under it.
                if (action->menu())
                    addMenu(action->menu());
            }
        }
    }

    void addMenu(QMenu *menu)
    {
        add(menu, "title", menu->title());
        const QList<QAction *> actions = menu->actions();
        for (QAction *action : actions) {
            if (!action->isSeparator())
                add(menu, qPrintable(action->objectName()), action->text());
        }
    }

    // Empty texts are dropped here, so callers can pass unset tool tips and the like unchecked,
    // and count() rises only for something that is really shown.
    void add(const QObject *object, const char *what, const QString &text)
    {
        if (!text.isEmpty())
            m_texts.append({ object->objectName() + u' ' + QLatin1String(what), text });
    }

    // Lets a check tell "nothing wrong" from "nothing read", which would both give an empty list
    // of unbracketed lines.
    [[nodiscard]] qsizetype count() const { return m_texts.size(); }

    // Each line that is not bracketed, with where it is shown. A menu entry's shortcut, after a
    // tab, is Qt's; lines of blanks separate paragraphs.
    [[nodiscard]] QStringList unbracketed() const
    {
        // The pair \r\n stands first so that it counts as one line end and not as two.
        static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
        QStringList found;
        for (const auto &[where, text] : m_texts) {
            const QStringList lines = text.split(lineEnd);
            for (const QString &whole : lines) {
                // Keeps what stands before the first tab: "[Copy~~~]\tCtrl+C" is checked as
                // "[Copy~~~]".
                const QString line = whole.section(u'\t', 0, 0);
                if (line.trimmed().isEmpty())
                    continue;
                // Both ends are needed: "[Folder~~~] missing" begins with a bracket but ends in
                // text that was not translated. A translation of several lines must bracket each
                // of them.
                if (!line.startsWith(u'[') || !line.endsWith(u']'))
                    found.append(where + QStringLiteral(": ") + line);
            }
        }
        return found;
    }

private:
    void addControl(QWidget *widget)
    {
        add(widget, "tool tip", widget->toolTip());
        add(widget, "status tip", widget->statusTip());
        add(widget, "what's this", widget->whatsThis());
        add(widget, "accessible name", widget->accessibleName());
        add(widget, "accessible description", widget->accessibleDescription());
        // The first class that fits decides which further text is read. A line edit gives only its
        // placeholder, as its content belongs to the user; controls of other classes add nothing
        // beyond the texts above.
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(widget, "text", label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(widget, "text", button->text());
        else if (auto *box = qobject_cast<QGroupBox *>(widget))
            add(widget, "title", box->title());
        else if (auto *text = qobject_cast<QPlainTextEdit *>(widget))
            add(widget, "text", text->toPlainText()); // the How To text, the program's own
        else if (auto *line = qobject_cast<QLineEdit *>(widget))
            add(widget, "placeholder", line->placeholderText());
    }

    // One shown text with its place, the object name followed by the kind of text, such as
    // "Command1 tool tip", for the failure message.
    struct Text
    {
        QString where;
        QString text;
    };
    QList<Text> m_texts;
};

// Fails the calling test on any unbracketed text, or when nothing at all was read.
#define VERIFY_ALL_BRACKETED(texts)                                     \
 do {                                                                   \
  QVERIFY((texts).count() > 0);                                         \
  const QStringList unbracketed = (texts).unbracketed();                \
  QVERIFY2(unbracketed.isEmpty(), qPrintable(unbracketed.join(u'\n'))); \
 } while (false)

} // namespace

// The tests share one main window, built once under the pseudo-translation. They run in the order
// of their declaration, so what one changes in the window is there for the next.
class TestPseudoTranslation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void mainWindowAndMenus();
    void windows_data();
    void windows();
    void contextMenus_data();
    void contextMenus();
    void messageBoxes_data();
    void messageBoxes();
    void folderChooser();
    void messageTexts_data();
    void messageTexts();

private:
    // The application keeps only a pointer to an installed translator, so this has to live as long
    // as it is installed.
    QTranslator m_pseudo;
    // A pointer, because the window must not be built together with the test object: the
    // translator has to be installed first.
    std::unique_ptr<Form1> m_form;
    QTemporaryDir m_dir;
};

void TestPseudoTranslation::initTestCase()
{
    QVERIFY2(m_pseudo.load(QStringLiteral(TAGWELL_PSEUDO_QM)), TAGWELL_PSEUDO_QM);
    // Installed before the main window is built, since texts translated during its construction
    // would otherwise be in the source language. If a check here fails, Qt Test does not go on to
    // the tests.
    QVERIFY(QCoreApplication::installTranslator(&m_pseudo));
    QVERIFY(m_dir.isValid());
    m_form = std::make_unique<Form1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestPseudoTranslation::cleanupTestCase()
{
    // The window goes first, so that it does not have to react to the language change that
    // removing the translator sends.
    m_form.reset();
    QCoreApplication::removeTranslator(&m_pseudo);
}

void TestPseudoTranslation::mainWindowAndMenus()
{
    ShownTexts texts;
    texts.addWindow(m_form.get());
    VERIFY_ALL_BRACKETED(texts);
}

void TestPseudoTranslation::windows_data()
{
    // The rows hold object names of menu actions; an action that is renamed must be renamed here
    // too.
    QTest::addColumn<QString>("menuEntry");
    QTest::newRow("Options") << "mnuOptions";
    QTest::newRow("How To") << "mnuHelpHowto";
    QTest::newRow("About") << "mnuHelpAbout";
}

void TestPseudoTranslation::windows()
{
    QFETCH(QString, menuEntry);
    ModalAnswerer answerer;
    ShownTexts texts;
    // The handler is registered before the menu entry is triggered, because a modal window can
    // hold trigger() until it is closed. The texts are read inside it, while the window is certain
    // to exist.
    answerer.answer<QDialog>([&](QDialog *window) {
        texts.addWindow(window);
        window->close();
    });
    m_form->findChild<QAction *>(menuEntry)->trigger();
    QVERIFY(answerer.allAnswered());
    // Any window other than the one awaited, such as an error message, fails the test here.
    QCOMPARE(answerer.unexpected(), QStringList());
    VERIFY_ALL_BRACKETED(texts);
}

void TestPseudoTranslation::contextMenus_data()
{
    QTest::addColumn<QWidget *>("box");
    // A cell must match the column's type exactly, so the pointers to derived classes are cast to
    // QWidget. The main window already exists, because Qt Test calls this after initTestCase().
    QTest::newRow("code box") << static_cast<QWidget *>(m_form->findChild<CodeBox *>("Text1"));
    QTest::newRow("File location")
            << static_cast<QWidget *>(m_form->options()->findChild<LineField *>("txtFileLocation"));
}

void TestPseudoTranslation::contextMenus()
{
    QFETCH(QWidget *, box);
    // findChild() gives null for a name it does not find, and the cast in the row keeps it null.
    QVERIFY(box);
    // The File location field is in the options window, which has to be opened for this row.
    box->window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(box->window()));
    ShownTexts texts;
    const QStringList entries = fixtures::contextMenuEntries(box);
    QVERIFY(!entries.isEmpty());
    for (const QString &entry : entries)
        texts.add(box, "context menu", entry);
    // Hidden before the check, because a failing check returns at once and would leave the window
    // open.
    box->window()->hide();
    VERIFY_ALL_BRACKETED(texts);
}

void TestPseudoTranslation::messageBoxes_data()
{
    QTest::addColumn<QString>("folder");
    // An empty Break number marks a row about the folder, so the empty text itself cannot be tried
    // as a Break number here.
    QTest::addColumn<QString>("breakNumber");
    QTest::newRow("no folder") << QString() << QString();
    // The temporary folder is new and nothing is put into it, so this path does not exist.
    QTest::newRow("missing folder") << m_dir.filePath("missing") << QString();
    QTest::newRow("negative Break number") << QString() << "-1";
    QTest::newRow("Break number not a number") << QString() << "x";
}

void TestPseudoTranslation::messageBoxes()
{
    QFETCH(QString, folder);
    QFETCH(QString, breakNumber);
    ModalAnswerer answerer;
    ShownTexts texts;
    // Serves both kinds of row; it reads the message before accepting, which closes the box.
    const auto readMessage = [&](MessageBox *box) {
        texts.addWindow(box);
        box->accept();
    };
    if (breakNumber.isEmpty()) {
        answerer.answer<MessageBox>(readMessage);
        m_form->findChild<QLineEdit *>("Text2")->setText(folder);
        QTest::mouseClick(m_form->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    } else {
        // Three answers follow in the order of the windows: the options take the number and OK,
        // the refusal is read and accepted, and the options, still to be dealt with after a
        // refusal, are closed.
        answerer.answer<frmOptions>([&](frmOptions *options) {
            options->findChild<QLineEdit *>("txtBreakNumber")->setText(breakNumber);
            QTest::mouseClick(options->findChild<QPushButton *>("cmdOptionsOk"), Qt::LeftButton);
        });
        answerer.answer<MessageBox>(readMessage);
        answerer.answer<frmOptions>([](frmOptions *options) { options->close(); });
        m_form->findChild<QAction *>("mnuOptions")->trigger();
    }
    QVERIFY(answerer.allAnswered());
    QCOMPARE(answerer.unexpected(), QStringList());
    VERIFY_ALL_BRACKETED(texts);
}

void TestPseudoTranslation::folderChooser()
{
    // Qt's own dialog, in Qt's translation: only its title is the program's.
    ModalAnswerer answerer;
    ShownTexts texts;
    // Rejecting the dialog ends it without a folder being chosen.
    answerer.answer<QFileDialog>([&](QFileDialog *dialog) {
        texts.add(dialog, "title", dialog->windowTitle());
        dialog->reject();
    });
    QTest::mouseClick(m_form->findChild<QPushButton *>("Command3"), Qt::LeftButton);
    QVERIFY(answerer.allAnswered());
    QCOMPARE(answerer.unexpected(), QStringList());
    VERIFY_ALL_BRACKETED(texts);
}

void TestPseudoTranslation::messageTexts_data()
{
    // Every message, also those that are hard to bring about in a window (memory that runs
    // short, a folder that cannot be read).
    QTest::addColumn<QString>("text");
    const QString folder = QStringLiteral("/some/folder");
    for (const auto failure :
         { ListingFailure::NoFolder, ListingFailure::Missing, ListingFailure::NotAFolder,
           ListingFailure::Unreadable, ListingFailure::PathTooLong }) {
        // The number of the failure keeps the row names distinct and tells which message is at
        // fault.
        QTest::addRow("folder failure %d", int(failure)) << folderFailureMessage(failure, folder);
    }
    // Accepted is left out: its message is empty, so nothing would be collected and the check for
    // at least one text would fail.
    for (const auto verdict : { BreakNumberVerdict::Negative, BreakNumberVerdict::NotANumber,
                                BreakNumberVerdict::OutOfRange })
        QTest::addRow("Break number refused %d", int(verdict)) << refusalMessage(verdict);
    QTest::newRow("Break number refusal title") << frmOptions::refusalTitle();
    for (const auto action :
         { MemoryAction::PrintCode, MemoryAction::CopyCode, MemoryAction::ClearCode,
           MemoryAction::EditCode, MemoryAction::ChooseFolder, MemoryAction::OpenOptions,
           MemoryAction::OpenHowTo, MemoryAction::OpenAbout })
        QTest::addRow("memory short %d", int(action)) << memoryShortMessage(action);
    // One image and several, so that both the singular and the plural translation are read.
    QTest::newRow("run too large, 1 image") << runTooLargeMessage(1, 40, 30);
    QTest::newRow("run too large, 5 images") << runTooLargeMessage(5, 400, 300);
}

void TestPseudoTranslation::messageTexts()
{
    QFETCH(QString, text);
    ShownTexts texts;
    texts.add(this, "message", text);
    VERIFY_ALL_BRACKETED(texts);
    // A message made of translated parts brackets each part.
    if (text.contains(QLatin1String("[1 image")) || text.contains(QLatin1String("[5 images")))
        QVERIFY(text.count(u'[') == 2);
}

// The windows need a full QApplication, which this main function creates before the test object.
QTEST_MAIN(TestPseudoTranslation)
#include "tst_pseudotranslation.moc"
