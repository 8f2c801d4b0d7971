// SPDX-License-Identifier: MIT
// The pictures on a screen of scale 2 (CTest runs this with QT_SCALE_FACTOR=2): the icon offers
// every size of the icon theme, and the About pictures are drawn from their @2x files.
#include "appicon.h"
#include "frmAbout.h"

#include <QLabel>
#include <QTest>

using namespace tagwell::ui;

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void iconSizes();
    void aboutPicturesSharp_data();
    void aboutPicturesSharp();
};

void TestPictures::initTestCase()
{
#ifdef Q_OS_WIN
    if (qApp->devicePixelRatio() != 2.0)
        QSKIP("Wine hands the program no QT_ variables, so QT_SCALE_FACTOR=2 did not arrive");
#endif
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

void TestPictures::iconSizes()
{
    QList<QSize> sizes = applicationIcon().availableSizes();
    std::sort(sizes.begin(), sizes.end(),
              [](const QSize &a, const QSize &b) { return a.width() < b.width(); });
    const QList<QSize> expected{ { 16, 16 }, { 22, 22 }, { 24, 24 },   { 32, 32 },
                                 { 48, 48 }, { 64, 64 }, { 128, 128 }, { 256, 256 } };
    QCOMPARE(sizes, expected);
}

void TestPictures::aboutPicturesSharp_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QSize>("logicalSize");
    QTest::newRow("picture") << QStringLiteral("Picture1") << QSize(56, 56);
    QTest::newRow("heart") << QStringLiteral("Picture2") << QSize(17, 17);
}

void TestPictures::aboutPicturesSharp()
{
    QFETCH(QString, label);
    QFETCH(QSize, logicalSize);
    QWidget owner;
    frmAbout about(&owner);
    const QPixmap pixmap = about.findChild<QLabel *>(label)->pixmap();
    // Drawn from the file of twice the pixels, not the small one scaled up.
    QCOMPARE(pixmap.devicePixelRatio(), 2.0);
    QCOMPARE(pixmap.size(), logicalSize * 2);
    QCOMPARE(pixmap.deviceIndependentSize().toSize(), logicalSize);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
