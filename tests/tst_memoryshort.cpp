// SPDX-License-Identifier: MIT
// Print Code and Copy To Clipboard in a process of their own whose address space is limited:
// each works, or leaves the code box and the clipboard as they were and says that memory ran
// short. The child process is this program, running childRun under the limit.
#include "Form1.h"
#include "codebox.h"
#include "fixtures.h"
#include "memorymessages.h"
#include "messagebox.h"
#include "modalanswerer.h"
#include "tagwell.h"
#include "workerthreads.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>

#include <sys/resource.h>

#include <cstdio>

using namespace tagwell;
using namespace tagwell::ui;

namespace {

const QString marker = QStringLiteral("kept <b>as typed</b>");
const QString otherClipboard = QStringLiteral("other");
const char *const folderVariable = "TAGWELL_MEMORY_SHORT_FOLDER";

QByteArray hashOf(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

QByteArray hashOf(QStringView text)
{
    return hashOf(QByteArrayView(reinterpret_cast<const char *>(text.utf16()), text.size() * 2));
}

// The box's text hashed in pieces, which need little memory where little is left.
QByteArray boxHash(const CodeBox *box)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    constexpr qsizetype piece = 1 << 16;
    for (qsizetype at = 0; at < box->length(); at += piece) {
        const QString part = box->document().text().mid(at, std::min(box->length() - at, piece));
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(part.utf16()), part.size() * 2));
    }
    return hash.result().toHex();
}

// Clicks `button`, answering the message that may come; gives its text, or none.
QString clickAnsweringMessage(QPushButton *button)
{
    QString said;
    ModalAnswerer answerer;
    answerer.answer<MessageBox>([&said](MessageBox *box) {
        said = box->text();
        box->accept();
    });
    button->click();
    return said;
}

} // namespace

class TestMemoryShort : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void underLimit_data();
    void underLimit();
    void childRun();

private:
    QTemporaryDir m_dir;
    QString m_folder;
};

void TestMemoryShort::initTestCase()
{
    if (qEnvironmentVariableIsSet(folderVariable))
        return;
#ifdef TAGWELL_SANITIZED
    QSKIP("the sanitizers reserve terabytes of address space, so no limit can be set");
#endif
    QVERIFY(m_dir.isValid());
    m_folder = m_dir.path() + QStringLiteral("/pictures");
    QList<QByteArray> names;
    for (int i = 0; i < 200000; ++i)
        names.append(QByteArray("picture ") + QByteArray::number(i).rightJustified(7, '0')
                     + ".gif");
    QVERIFY(fixtures::makeFolder(m_folder, names));
}

void TestMemoryShort::underLimit_data()
{
    QTest::addColumn<int>("limitMiB");
    // Measured on the offscreen platform: 1000 MiB and 164 to 152 are enough for 200,000 tags;
    // Print Code runs short at 300 and 250 and at 148 and below, and Copy, which needs room for
    // the code's UTF-8 alone, at 151. Elsewhere the stage may differ: each outcome is checked on
    // its own terms.
    for (const int limit : { 1000, 300, 250, 164, 162, 152, 151, 148, 140, 120 })
        QTest::addRow("%d MiB", limit) << limit;
}

void TestMemoryShort::underLimit()
{
    QFETCH(int, limitMiB);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(folderVariable), m_folder);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    const rlim_t limit = rlim_t(limitMiB) << 20;
    child.setChildProcessModifier([limit] {
        const rlimit bound{ limit, limit };
        ::setrlimit(RLIMIT_AS, &bound);
    });
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("childRun") });
    QVERIFY(child.waitForStarted());
    if (!child.waitForFinished(120000)) {
        child.kill();
        child.waitForFinished();
        QFAIL("the child did not end within 120 s");
    }
    const QByteArray err = child.readAllStandardError();
    const QByteArray out = child.readAllStandardOutput();
    // Start-up is no user action: a child that could not even open its window under this limit
    // (the font configuration's reader crashes at some) says nothing about them.
    if (!out.contains("ready\n"))
        QSKIP(qPrintable(QStringLiteral("the window could not start under %1 MiB").arg(limitMiB)));
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(QStringLiteral("the child ended with status %1: %2")
                                .arg(child.exitCode())
                                .arg(QString::fromLocal8Bit(err.right(2000)))));
    QMap<QByteArray, QByteArray> report;
    for (const QByteArray &line : out.split('\n')) {
        const qsizetype colon = line.indexOf(": ");
        if (colon > 0)
            report.insert(line.left(colon), line.mid(colon + 2));
    }
    QVERIFY2(report.contains("clipboard"), err.constData());

    const QString code = marker + generateTags(listImages(m_folder).names, {}, 0);
    const QString printSaid = QString::fromUtf8(report.value("print"));
    const QString copySaid = QString::fromUtf8(report.value("copy"));
    if (printSaid.isEmpty()) {
        QCOMPARE(report.value("box"), hashOf(code));
    } else {
        QCOMPARE(printSaid, memoryShortMessage(MemoryAction::PrintCode));
        QCOMPARE(report.value("box"), hashOf(marker));
    }
    if (copySaid.isEmpty()) {
        QCOMPARE(report.value("clipboard"), hashOf((printSaid.isEmpty() ? code : marker).toUtf8()));
    } else {
        QCOMPARE(copySaid, memoryShortMessage(MemoryAction::CopyCode));
        QCOMPARE(report.value("clipboard"), hashOf(otherClipboard.toUtf8()));
    }
    qInfo("%d MiB: Print Code %s, Copy %s", limitMiB, printSaid.isEmpty() ? "worked" : "ran short",
          copySaid.isEmpty() ? "worked" : "ran short");
}

void TestMemoryShort::childRun()
{
    const QString folder = qEnvironmentVariable(folderVariable);
    if (folder.isEmpty())
        QSKIP("run by underLimit in a process of its own");
    // As the program does at start-up.
    keepWorkerThreads();
    Form1 window;
    window.show();
    auto *box = fixtures::child<CodeBox>(&window, "Text1");
    fixtures::insertRun(*box, marker);
    QGuiApplication::clipboard()->setText(otherClipboard);
    fixtures::child<QLineEdit>(&window, "Text2")->setText(folder);
    std::fputs("ready\n", stdout);
    std::fflush(stdout);

    const QString printSaid =
            clickAnsweringMessage(fixtures::child<QPushButton>(&window, "Command1"));
    const QByteArray boxText = boxHash(box);
    const QString copySaid =
            clickAnsweringMessage(fixtures::child<QPushButton>(&window, "Command2"));
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    const QByteArray clipboard = copied ? hashOf(copied->data(QStringLiteral("text/plain"))) : "";
    std::printf("print: %s\nbox: %s\ncopy: %s\nclipboard: %s\n", printSaid.toUtf8().constData(),
                boxText.constData(), copySaid.toUtf8().constData(), clipboard.constData());
    std::fflush(stdout);
}

QTEST_MAIN(TestMemoryShort)
#include "tst_memoryshort.moc"
