// SPDX-License-Identifier: MIT
#include <QProcess>
#include <QTest>

class TestTagwell : public QObject
{
    Q_OBJECT

private slots:
    void noDisplay();
};

void TestTagwell::noDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *variable : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(QLatin1String(variable));
    QProcess tagwell;
    tagwell.setProcessEnvironment(environment);
    tagwell.start(QStringLiteral(TAGWELL_PATH), {});
    QVERIFY(tagwell.waitForFinished(30000));
    QCOMPARE(tagwell.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tagwell.exitCode(), 1);
    QCOMPARE(
            tagwell.readAllStandardError(),
            QByteArray("tagwell: no display found: set DISPLAY or WAYLAND_DISPLAY, or run it under "
                       "xvfb-run\n"));
}

QTEST_GUILESS_MAIN(TestTagwell)
#include "tst_tagwell.moc"
