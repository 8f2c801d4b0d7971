// SPDX-License-Identifier: MIT
#include "Form1.h"
#include "codebox.h"
#include "frmHowTo.h"
#include "frmOptions.h"
#include "metrics.h"
#include "modalanswerer.h"
#include "rawentries.h"
#include "runlimit.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QTest>

using namespace tagwell::ui;

namespace {

QString tags(const QStringList &names)
{
    QString code;
    for (const QString &name : names)
        code += "<IMG SRC=\"" + name + "\" > ";
    return code;
}

QStringList listed(const QListWidget *list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names.append(list->item(i)->text());
    return names;
}

} // namespace

class TestForm1 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUpState();
    void geometry_data();
    void geometry();
    void tabOrder();
    void printCodeFromTypedFolder();
    void printCodeTwice();
    void printCodeReplacesSelection();
    void printCodeWithoutImagesKeepsSelection();
    void printCodeFailure_data();
    void printCodeFailure();
    void focusByKeySelectsToTheEnd_data();
    void focusByKeySelectsToTheEnd();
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

private:
    template<typename T>
    T *child(const char *name) const
    {
        T *widget = m_form->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no child %s", name);
        return widget;
    }
    void typeFolder(const QString &folder);
    void click(const char *button)
    {
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<Form1> m_form;
};

void TestForm1::init()
{
    m_dir = QTemporaryDir();
    for (const char *name : { "b.gif", "A.GIF", "c.jpg" }) {
        QFile file(m_dir.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir::setCurrent(m_dir.path()));
    m_form = std::make_unique<Form1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void TestForm1::cleanup()
{
    m_form.reset();
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
}

void TestForm1::typeFolder(const QString &folder)
{
    auto *box = child<QLineEdit>("Text2");
    box->clear();
    QTest::keyClicks(box, folder);
}

void TestForm1::startUpState()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Tagwell"));
    QCOMPARE(m_form->focusWidget(), child<QListWidget>("File1"));
    // Before a folder is chosen, the list shows the working folder.
    QCOMPARE(listed(child<QListWidget>("File1")), (QStringList{ "A.GIF", "b.gif" }));
    QVERIFY(child<QLineEdit>("Text2")->text().isEmpty());
    QVERIFY(child<CodeBox>("Text1")->text().isEmpty());

    QWidgetList visible;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            visible.append(window);
    }
    QCOMPARE(visible, QWidgetList{ m_form.get() });
    QVERIFY(m_form->options()->isHidden());
    QCOMPARE(m_form->options()->texts(), (tagwell::OptionTexts{ QString(), "0" }));

    const Qt::WindowFlags flags = m_form->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!m_form->windowIcon().isNull());
}

void TestForm1::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("twips");

    QTest::newRow("Frame1") << "Frame1"
                            << "client" << QRect(0, 120, 1815, 2895);
    QTest::newRow("File1") << "File1"
                           << "Frame1" << QRect(120, 240, 1575, 2040);
    QTest::newRow("Command1") << "Command1"
                              << "Frame1" << QRect(360, 2520, 1095, 255);
    QTest::newRow("Frame3") << "Frame3"
                            << "client" << QRect(1920, 120, 3735, 615);
    QTest::newRow("Text2") << "Text2"
                           << "Frame3" << QRect(120, 240, 2415, 285);
    QTest::newRow("Command3") << "Command3"
                              << "Frame3" << QRect(2640, 240, 975, 255);
    QTest::newRow("Frame2") << "Frame2"
                            << "client" << QRect(1920, 840, 3735, 2175);
    QTest::newRow("Text1") << "Text1"
                           << "Frame2" << QRect(120, 240, 3495, 1455);
    QTest::newRow("Command2") << "Command2"
                              << "Frame2" << QRect(240, 1800, 1575, 255);
    QTest::newRow("Command4") << "Command4"
                              << "Frame2" << QRect(2040, 1800, 1455, 255);
}

void TestForm1::geometry()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, twips);

    QCOMPARE(m_form->centralWidget()->size(), twipsSize(5640, 3045));
    const auto *widget = m_form->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    const QRect expected = twipsRect(twips.x(), twips.y(), twips.width(), twips.height());
    QCOMPARE(widget->geometry(), expected);

    // Resizing the window moves and resizes nothing.
    m_form->resize(m_form->size() + QSize(80, 60));
    QTest::qWait(10);
    QCOMPARE(widget->geometry(), expected);
}

void TestForm1::tabOrder()
{
    const QStringList order{ "File1", "Command1", "Text2",    "Command3",
                             "Text1", "Command2", "Command4", "File1" };
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
    }
    for (qsizetype i = order.size() - 2; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
    }
    for (const char *frame : { "Frame1", "Frame2", "Frame3" })
        QCOMPARE(child<QGroupBox>(frame)->focusPolicy(), Qt::NoFocus);
}

void TestForm1::printCodeFromTypedFolder()
{
    QTemporaryDir other;
    for (const char *name : { "z.gif", "y.GIF" }) {
        QFile file(other.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    typeFolder(other.path());
    click("Command1");
    QCOMPARE(listed(child<QListWidget>("File1")), (QStringList{ "y.GIF", "z.gif" }));
    QCOMPARE(child<CodeBox>("Text1")->text(), tags({ "y.GIF", "z.gif" }));
}

void TestForm1::printCodeTwice()
{
    typeFolder(m_dir.path());
    click("Command1");
    click("Command1");
    auto *code = child<CodeBox>("Text1");
    QCOMPARE(code->text(), tags({ "A.GIF", "b.gif" }).repeated(2));
    QCOMPARE(code->position(), code->text().size());
    // Each run is one undo step.
    code->undo();
    QCOMPARE(code->text(), tags({ "A.GIF", "b.gif" }));
}

void TestForm1::printCodeReplacesSelection()
{
    auto *code = child<CodeBox>("Text1");
    code->setText("head SELECTED tail");
    code->setSelection(5, 13);

    typeFolder(m_dir.path());
    click("Command1");
    const QString run = tags({ "A.GIF", "b.gif" });
    QCOMPARE(code->text(), "head " + run + " tail");
    QCOMPARE(code->position(), 5 + run.size());
    QVERIFY(!code->hasSelection());
}

void TestForm1::printCodeWithoutImagesKeepsSelection()
{
    QTemporaryDir empty;
    auto *code = child<CodeBox>("Text1");
    code->setText("keep me");
    code->selectAll();
    typeFolder(empty.path());
    click("Command1");
    QCOMPARE(code->text(), QStringLiteral("keep me"));
    QCOMPARE(code->selectedText(), QStringLiteral("keep me"));
    QCOMPARE(child<QListWidget>("File1")->count(), 0);
}

void TestForm1::printCodeFailure_data()
{
    QTest::addColumn<QString>("folder"); // DIR stands for the fixture folder
    QTest::addColumn<QString>("message");

    QTest::newRow("empty") << ""
                           << "Choose a folder first: type its path or press Browse...";
    QTest::newRow("missing") << "DIR/gone"
                             << "The folder \"DIR/gone\" does not exist.";
    QTest::newRow("a file") << "DIR/b.gif"
                            << "\"DIR/b.gif\" is not a folder.";
    QTest::newRow("markup") << "<b>DIR</b>"
                            << "The folder \"<b>DIR</b>\" does not exist.";
}

void TestForm1::printCodeFailure()
{
    QFETCH(QString, folder);
    QFETCH(QString, message);
    folder.replace("DIR", m_dir.path());
    message.replace("DIR", m_dir.path());

    auto *code = child<CodeBox>("Text1");
    code->setText("untouched");
    QVERIFY(child<QListWidget>("File1")->count() > 0);

    QString shownTitle, shownText;
    ModalAnswerer answerer;
    answerer.answer<QMessageBox>([&](QMessageBox *box) {
        shownTitle = box->windowTitle();
        shownText = box->text();
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->textFormat(), Qt::PlainText); // a path is never read as markup
        QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
    });
    typeFolder(folder);
    click("Command1");

    QVERIFY(answerer.allAnswered());
    QCOMPARE(answerer.unexpected(), QStringList());
    QCOMPARE(shownTitle, QStringLiteral("Tagwell"));
    QCOMPARE(shownText, message);
    QCOMPARE(child<QListWidget>("File1")->count(), 0);
    QCOMPARE(code->text(), QStringLiteral("untouched"));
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
    QTest::newRow("at the end, by Tab: nothing") << 10 << "Command3" << tab << 10;
    QTest::newRow("at the start, by Tab: everything") << 0 << "Command3" << tab << 0;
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
    code->setSelection(cursorAt, cursorAt);
    auto *before = child<QPushButton>(qPrintable(from));
    before->setFocus();
    keys.simulate(before);

    QCOMPARE(QApplication::focusWidget(), code);
    QCOMPARE(code->selectionStart(), selectedFrom);
    QCOMPARE(code->selectionEnd(), 10);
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
    child<QPushButton>("Command2")->setFocus();

    // The click that brings the focus places the insertion point, as in any text box.
    const QRect target = code->cursorRectAt(clickedAt);
    QTest::mouseClick(code->viewport(), Qt::LeftButton, {}, target.center() + QPoint(1, 0));
    QCOMPARE(QApplication::focusWidget(), code);
    QCOMPARE(code->position(), clickedAt);
    QVERIFY(!code->hasSelection());

    QTest::keyClick(code, Qt::Key_X);
    QCOMPARE(code->text(), QString(text).insert(clickedAt, u'x'));
}

void TestForm1::codeBoxTabLeavesIt()
{
    auto *code = child<CodeBox>("Text1");
    code->setFocus();
    QTest::keyClicks(code, "typed");
    QTest::keyClick(code, Qt::Key_Tab);
    QCOMPARE(code->text(), QStringLiteral("typed"));
    QCOMPARE(QApplication::focusWidget(), child<QPushButton>("Command2"));
    QCOMPARE(code->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(code->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Long lines wrap at the box's width, so there is never anything to scroll sideways.
    code->setText(QString(2000, u'x') + QString(" word").repeated(200));
    QCoreApplication::processEvents();
    QCOMPARE(code->horizontalScrollBar()->maximum(), 0);
    QVERIFY(code->verticalScrollBar()->maximum() > 0);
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
    typeFolder(m_dir.path());
    click("Command1");
    QVERIFY(!child<CodeBox>("Text1")->text().isEmpty());

    if (fromMenu)
        child<QAction>("mnuEditClearCode")->trigger();
    else
        click("Command4");
    QCOMPARE(child<CodeBox>("Text1")->text(), QString());
    QCOMPARE(child<QLineEdit>("Text2")->text(), m_dir.path());
    QCOMPARE(listed(child<QListWidget>("File1")), (QStringList{ "A.GIF", "b.gif" }));
    QCOMPARE(m_form->options()->texts(), (tagwell::OptionTexts{ QString(), "0" }));
}

void TestForm1::copyToClipboard_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("empty box") << "";
    QTest::newRow("tags") << tags({ "a.gif", "b.gif" });
    QTest::newRow("typed lines and a non-breaking space") << "one\ntwo\u00A0three";
}

void TestForm1::copyToClipboard()
{
    QFETCH(QString, code);
    QGuiApplication::clipboard()->setText("something else");
    child<CodeBox>("Text1")->setText(code);
    click("Command2");
    QCOMPARE(QGuiApplication::clipboard()->text(), code);
    QCOMPARE(child<CodeBox>("Text1")->text(), code);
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
    m_form->howTo()->show();
    if (closeBox)
        QVERIFY(m_form->close());
    else
        child<QAction>("mnuFileExit")->trigger();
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
    const qint64 tagLength = 10 + location.size() + 9 + 4; // <IMG SRC=" L i0000.gif " >
    const qsizetype images = codeBoxLimit / tagLength + (runAlonePasses ? 1 : 0);
    const qint64 runLength = images * tagLength;
    QTemporaryDir folder;
    for (qsizetype i = 0; i < images; ++i) {
        QFile file(folder.filePath(QStringLiteral("i%1.gif").arg(i, 4, 10, QChar(u'0'))));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    {
        ModalAnswerer options;
        options.answer<frmOptions>([&](frmOptions *window) {
            window->findChild<QLineEdit *>("txtFileLocation")->setText(location);
            QTest::mouseClick(window->findChild<QPushButton *>("cmdOptionsOk"), Qt::LeftButton);
        });
        child<QAction>("mnuOptions")->trigger();
        QVERIFY(options.allAnswered());
    }
    QCOMPARE(m_form->options()->texts().fileLocation, location);

    auto *code = child<CodeBox>("Text1");
    const QString before = runAlonePasses
            ? QStringLiteral("kept")
            : QString(codeBoxLimit - runLength + 1, u'k'); // one past the limit with the run
    code->setText(before);
    code->setSelection(3, 1);

    QString shownTitle, shownText;
    ModalAnswerer answerer;
    answerer.answer<QMessageBox>([&](QMessageBox *box) {
        shownTitle = box->windowTitle();
        shownText = box->text();
        box->accept();
    });
    typeFolder(folder.path());
    click("Command1");

    QVERIFY(answerer.allAnswered());
    QCOMPARE(answerer.unexpected(), QStringList());
    QCOMPARE(shownTitle, QStringLiteral("Tagwell"));
    QCOMPARE(shownText, runTooLargeMessage(images, runLength, codeBoxLimit));
    QVERIFY(shownText.contains("Shorten the File location, or use tagwell-print"));
    QCOMPARE(code->text(), before);
    QCOMPARE(code->anchor(), 3);
    QCOMPARE(code->position(), 1);
    QCOMPARE(child<QListWidget>("File1")->count(), images);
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
    QTest::newRow("other C0, DEL and C1") << QString("a\x01\x7F") + QChar(0x9B) + "2J"
                                          << "a\\x01\\x7F\\x9B2J";
}

void TestForm1::failureMessageEscapesControlCharacters()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);

    QString shownText;
    ModalAnswerer answerer;
    answerer.answer<QMessageBox>([&](QMessageBox *box) {
        shownText = box->text();
        box->accept();
    });
    child<QLineEdit>("Text2")->setText(m_dir.filePath(name));
    QCOMPARE(child<QLineEdit>("Text2")->text(), m_dir.filePath(name));
    click("Command1");

    QVERIFY(answerer.allAnswered());
    QCOMPARE(shownText, "The folder \"" + m_dir.filePath(shown) + "\" does not exist.");
}

void TestForm1::printCodeKeepsEveryByteOfNames()
{
    // A folder whose name starts with U+FEFF, next to the folder it would be without it, holding a
    // name that starts with U+FEFF and one with U+FEFF after a byte that is not UTF-8.
    RawEntries made;
    const QByteArray base = QFile::encodeName(m_dir.path()) + '/';
    QVERIFY(made.mkdir(base + "pics"));
    QVERIFY(made.touch(base + "pics/wrong.gif"));
    QVERIFY(made.mkdir(base + "\xEF\xBB\xBFpics"));
    QVERIFY(made.touch(base
                       + "\xEF\xBB\xBFpics/\xEF\xBB\xBF"
                         "a.gif"));
    QVERIFY(made.touch(base + "\xEF\xBB\xBFpics/c\xFF\xEF\xBB\xBF.gif"));

    // Typed by hand, U+FEFF would not reach the box; the text it holds is what counts.
    child<QLineEdit>("Text2")->setText(m_dir.filePath(QStringLiteral("\uFEFFpics")));
    click("Command1");
    QCOMPARE(listed(child<QListWidget>("File1")),
             (QStringList{ QStringLiteral("c\uFFFD\uFEFF.gif"), QStringLiteral("\uFEFFa.gif") }));
    QCOMPARE(child<CodeBox>("Text1")->text(),
             QStringLiteral("<IMG SRC=\"c%FF\uFEFF.gif\" > <IMG SRC=\"\uFEFFa.gif\" > "));
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
