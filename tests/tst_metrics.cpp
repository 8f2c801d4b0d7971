// SPDX-License-Identifier: MIT
#include "Form1.h"
#include "frmAbout.h"
#include "frmHowTo.h"
#include "frmOptions.h"
#include "metrics.h"

#include <QDir>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTranslator>

#include <map>
#include <memory>

using namespace tagwell::ui;

namespace {

const QString breakSentenceStart = QStringLiteral("Insert <BR> after every");

// The controls of `window` that show a caption of their own.
QList<QWidget *> captioned(QWidget *window)
{
    QList<QWidget *> result;
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        const bool hasCaption = qobject_cast<QPushButton *>(control)
                || qobject_cast<QGroupBox *>(control)
                || (qobject_cast<QLabel *>(control)
                    && !qobject_cast<QLabel *>(control)->text().isEmpty());
        if (hasCaption && control->window() == window && !control->objectName().isEmpty())
            result.append(control);
    }
    return result;
}

// Why the control's caption does not fit it in the control's own font, or the empty text.
QString misfit(QWidget *control)
{
    const QFontMetrics metrics = control->fontMetrics();
    const auto tooSmall = [control](const QString &text, int needed, int has) {
        return QStringLiteral("%1 %2 needs %3 px, has %4")
                .arg(control->objectName(), text)
                .arg(needed)
                .arg(has);
    };
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        const int frame =
                2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button)
                + button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        const int needed = metrics.horizontalAdvance(button->text()) + frame;
        if (needed > button->width())
            return tooSmall(button->text(), needed, button->width());
        if (metrics.height() > button->height())
            return tooSmall(button->text() + " (height)", metrics.height(), button->height());
    } else if (auto *box = qobject_cast<QGroupBox *>(control)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, box);
        if (label.width() < metrics.horizontalAdvance(box->title()))
            return tooSmall(box->title(), metrics.horizontalAdvance(box->title()), label.width());
        if (label.right() >= box->width())
            return tooSmall(box->title(), label.right() + 1, box->width());
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        const int needed = metrics.horizontalAdvance(label->text());
        if (needed > label->contentsRect().width())
            return tooSmall(label->text(), needed, label->contentsRect().width());
        if (metrics.height() > label->height() + 1)
            return tooSmall(label->text() + " (height)", metrics.height(), label->height() + 1);
    }
    return QString();
}

// Why the Break number field does not lie over the sentence's run of blanks, or the empty text.
QString breakFieldMisfit(QWidget *options)
{
    const auto *label = options->findChild<QLabel *>("Label2");
    const auto *field = options->findChild<QLineEdit *>("txtBreakNumber");
    const QFontMetrics metrics = label->fontMetrics();
    const QString sentence = label->text();
    const BlankRun run = fieldBlanks(sentence);
    if (run.length == 0)
        return QStringLiteral("no run of blanks for the field in \"%1\"").arg(sentence);
    const int textLeft = label->x() + label->contentsRect().x();
    const int blanksStart = textLeft + metrics.horizontalAdvance(sentence.left(run.start));
    const int blanksEnd =
            textLeft + metrics.horizontalAdvance(sentence.left(run.start + run.length));
    if (field->x() >= blanksStart && field->x() + field->width() <= blanksEnd)
        return QString();
    return QStringLiteral("field %1..%2, blanks %3..%4")
            .arg(field->x())
            .arg(field->x() + field->width())
            .arg(blanksStart)
            .arg(blanksEnd);
}

// Whether the Break number field lies over the blanks at some size of the sentence's face.
bool someSizeCoversTheBlanks(QWidget *options)
{
    auto *label = options->findChild<QLabel *>("Label2");
    const QFont kept = label->font();
    bool found = false;
    for (qreal pixels = 16.0; pixels > 6.0 && !found; pixels -= 0.5) {
        QFont font = kept;
        font.setPointSizeF(pixels * 72.0 / label->logicalDpiY());
        label->setFont(font);
        found = breakFieldMisfit(options).isEmpty();
    }
    label->setFont(kept);
    return found;
}

// The four windows, made while `translator` (if any) is installed, so that they show its texts.
struct Windows
{
    explicit Windows(QTranslator *translator)
    {
        if (translator)
            QCoreApplication::installTranslator(translator);
        form = std::make_unique<Form1>();
        all = { form.get(), form->options(), form->howTo(), new frmAbout(form.get()) };
        if (translator)
            QCoreApplication::removeTranslator(translator);
    }
    std::unique_ptr<Form1> form;
    QList<QWidget *> all;
};

// The languages that the programs embed, by name ("de"), with their translations.
QList<std::pair<QString, std::shared_ptr<QTranslator>>> embeddedLanguages()
{
    QList<std::pair<QString, std::shared_ptr<QTranslator>>> languages;
    const QStringList files =
            QDir(QStringLiteral(":/i18n")).entryList({ QStringLiteral("tagwell_*.qm") });
    for (const QString &file : files) {
        auto translator = std::make_shared<QTranslator>();
        if (!translator->load(file, QStringLiteral(":/i18n")))
            continue;
        languages.append({ file.mid(8).chopped(3), translator });
    }
    return languages;
}

} // namespace

class TestMetrics : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void twipsToPixels();
    void captionsFit_data();
    void captionsFit();
    void captionsFitInEveryLanguage_data();
    void captionsFitInEveryLanguage();
    void breakNumberFieldCoversTheBlanks();
    void fontChoice();
    void captionTableMatchesTheWindows_data();
    void captionTableMatchesTheWindows();
    void menusUseTheDesktopMenuFont();

private:
    std::unique_ptr<Form1> m_form;
    QList<QWidget *> m_windows;
    // The windows in each embedded language and in the pseudo-translation, made once.
    std::map<QString, std::unique_ptr<Windows>> m_translated;
    std::shared_ptr<QTranslator> m_pseudo;
};

void TestMetrics::initTestCase()
{
    m_form = std::make_unique<Form1>();
    m_windows = { m_form.get(), m_form->options(), m_form->howTo(), new frmAbout(m_form.get()) };
    for (QWidget *window : m_windows) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
}

void TestMetrics::twipsToPixels()
{
    QCOMPARE(fromTwips(1440), 96);
    QCOMPARE(twipsRect(120, 240, 1575, 2040), QRect(8, 16, 105, 136));
}

void TestMetrics::captionsFit_data()
{
    QTest::addColumn<QWidget *>("control");
    for (QWidget *window : m_windows) {
        for (QWidget *control : captioned(window)) {
            QTest::addRow("%s %s", qPrintable(window->objectName()),
                          qPrintable(control->objectName()))
                    << control;
        }
    }
}

void TestMetrics::captionsFit()
{
    QFETCH(QWidget *, control);
    QCOMPARE(control->font().family(), windowFont().family());
    QString problem = misfit(control);
#ifdef Q_OS_WIN
    // There the window font is the dialog face at the largest size at which every caption of
    // the language shown fits, chosen at start-up in that language, while these windows have
    // the English one: a translation may make it a pixel smaller, no more.
    if (!problem.isEmpty()) {
        const QFont kept = control->font();
        QFont smaller = kept;
        smaller.setPointSizeF(kept.pointSizeF() - 72.0 / control->logicalDpiY());
        control->setFont(smaller);
        problem = misfit(control);
        control->setFont(kept);
    }
#endif
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestMetrics::captionsFitInEveryLanguage_data()
{
    // A translated caption must fit its control in the same font as the English one: a
    // translation that does not fit is the translation's fault, as the windows keep their
    // geometry.
    QTest::addColumn<QWidget *>("control");
    const auto languages = embeddedLanguages();
    QVERIFY(!languages.isEmpty());
    for (const auto &[language, translator] : languages) {
        auto &windows = m_translated[language];
        windows = std::make_unique<Windows>(translator.get());
        for (QWidget *window : windows->all) {
            for (QWidget *control : captioned(window)) {
                QTest::addRow("%s %s %s", qPrintable(language), qPrintable(window->objectName()),
                              qPrintable(control->objectName()))
                        << control;
            }
        }
    }
}

void TestMetrics::captionsFitInEveryLanguage()
{
    QFETCH(QWidget *, control);
    QCOMPARE(control->font().family(), windowFont().family());
    QString problem = misfit(control);
#ifdef Q_OS_WIN
    // There the window font is the dialog face at the largest size at which every caption of
    // the language shown fits, chosen at start-up in that language, while these windows have
    // the English one: a translation may make it a pixel smaller, no more.
    if (!problem.isEmpty()) {
        const QFont kept = control->font();
        QFont smaller = kept;
        smaller.setPointSizeF(kept.pointSizeF() - 72.0 / control->logicalDpiY());
        control->setFont(smaller);
        problem = misfit(control);
        control->setFont(kept);
    }
#endif
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    if (control->objectName() == QLatin1String("Label2")
        && control->window()->objectName() == QLatin1String("frmOptions")) {
        QWidget *options = control->window();
        const QString field = breakFieldMisfit(options);
#ifdef Q_OS_WIN
        if (!field.isEmpty() && !someSizeCoversTheBlanks(options))
            QSKIP("the dialog face has no size at which the blanks lie under the field");
#endif
        QVERIFY2(field.isEmpty(), qPrintable(field));
    }
}

void TestMetrics::breakNumberFieldCoversTheBlanks()
{
    const auto *label = m_form->options()->findChild<QLabel *>("Label2");
    const auto *field = m_form->options()->findChild<QLineEdit *>("txtBreakNumber");
    QCOMPARE(label->parentWidget(), field->parentWidget());
    QVERIFY(label->text().startsWith(breakSentenceStart + QString(10, u' ') + "images."));
    const QString problem = breakFieldMisfit(m_form->options());
#ifdef Q_OS_WIN
    // The dialog face's blanks may be too narrow at every size (Tahoma, Wine's, whose hinted
    // advances are whole pixels); the window font then is the largest at which the captions fit.
    if (!problem.isEmpty() && !someSizeCoversTheBlanks(m_form->options()))
        QSKIP("the dialog face has no size at which ten blanks lie under the field");
#endif
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The field is drawn over the label, not under it.
    const QObjectList siblings = field->parentWidget()->children();
    QVERIFY(siblings.indexOf(field) > siblings.indexOf(label));
}

void TestMetrics::fontChoice()
{
    const QString preferred = preferredWindowFamily();
    QByteArray face = qgetenv("TAGWELL_PREFERRED_FACE");
#ifdef Q_OS_WIN
    // There the system's dialog font is always measured, whichever faces the system has.
    face = "measured";
#endif
    if (face.isEmpty())
        face = QFontDatabase::hasFamily(preferred) ? "installed" : "hidden";
    const QFont font = windowFont();
    const QFontInfo drawn(font);
    if (face == "installed") {
        QVERIFY(QFontDatabase::hasFamily(preferred));
        QCOMPARE(font.family(), preferred);
        QCOMPARE(drawn.family(), preferred);
        QCOMPARE(drawn.pixelSize(), 10);
        return;
    }
    if (face != "measured") {
        QCOMPARE(face, QByteArray("hidden"));
        QVERIFY2(!QFontDatabase::hasFamily(preferred), "the test was to run without the face");
    }
    QVERIFY(drawn.family() != preferred);
    const QFont system = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    QCOMPARE(font.family(), system.family());

    // The largest size that fits: half a pixel more does not, unless the interface font's own
    // size is reached.
    const qreal dpi = m_form->logicalDpiY();
    const qreal pixels = font.pointSizeF() * dpi / 72.0;
    const qreal systemPixels = system.pointSizeF() * dpi / 72.0;
    qInfo("window font: %s at %.1f px (interface font %.1f px)", qPrintable(drawn.family()), pixels,
          systemPixels);
    if (pixels + 0.5 > systemPixels)
        return;
    QFont larger = font;
    larger.setPointSizeF((pixels + 0.5) * 72.0 / dpi);
    for (QWidget *window : m_windows)
        window->setFont(larger);
    QStringList problems;
    for (QWidget *window : m_windows) {
        for (QWidget *control : captioned(window)) {
            if (const QString problem = misfit(control); !problem.isEmpty())
                problems.append(problem);
        }
    }
    // Where no size covers the blanks, only the captions bound the size.
    if (const QString problem = breakFieldMisfit(m_form->options());
        !problem.isEmpty() && someSizeCoversTheBlanks(m_form->options()))
        problems.append(problem);
    for (QWidget *window : m_windows)
        window->setFont(windowFont());
    QVERIFY2(!problems.isEmpty(), "half a pixel larger would fit too");
}

void TestMetrics::captionTableMatchesTheWindows_data()
{
    // The pseudo-translation changes every caption: the table must translate each in the
    // window's own context.
    QTest::addColumn<QString>("language");
    QTest::newRow("untranslated") << QString();
    QTest::newRow("pseudo-translation") << QStringLiteral("pseudo");
}

void TestMetrics::captionTableMatchesTheWindows()
{
    QFETCH(QString, language);
    QList<QWidget *> windows = m_windows;
    QList<CaptionedControl> table = captionedControls();
    if (!language.isEmpty()) {
        if (!m_pseudo) {
            m_pseudo = std::make_shared<QTranslator>();
            QVERIFY(m_pseudo->load(QStringLiteral(TAGWELL_PSEUDO_QM)));
            m_translated[language] = std::make_unique<Windows>(m_pseudo.get());
        }
        windows = m_translated[language]->all;
        QCoreApplication::installTranslator(m_pseudo.get());
        table = captionedControls();
        QCoreApplication::removeTranslator(m_pseudo.get());
        QVERIFY(table.front().caption.startsWith(u'['));
    }
    QStringList missing;
    for (QWidget *window : windows) {
        for (QWidget *control : captioned(window)) {
            CaptionedControl::Kind kind = CaptionedControl::Kind::Label;
            QString caption;
            if (auto *button = qobject_cast<QPushButton *>(control)) {
                kind = CaptionedControl::Kind::Button;
                caption = button->text();
            } else if (auto *box = qobject_cast<QGroupBox *>(control)) {
                kind = CaptionedControl::Kind::Frame;
                caption = box->title();
            } else {
                caption = qobject_cast<QLabel *>(control)->text();
            }
            const auto match = std::find_if(table.begin(), table.end(), [&](const auto &entry) {
                return entry.kind == kind && entry.caption == caption
                        && twipsSize(entry.twips.width(), entry.twips.height()) == control->size();
            });
            if (match == table.end())
                missing.append(window->objectName() + " " + control->objectName());
            else
                table.erase(match);
        }
    }
    QCOMPARE(missing, QStringList());
    QStringList unused;
    for (const CaptionedControl &entry : table)
        unused.append(entry.caption);
    QCOMPARE(unused, QStringList());
}

void TestMetrics::menusUseTheDesktopMenuFont()
{
    const auto sameFont = [](const QFont &a, const QFont &b) {
        return a.family() == b.family() && a.pointSizeF() == b.pointSizeF()
                && a.pixelSize() == b.pixelSize() && a.weight() == b.weight();
    };
    QMenuBar *bar = m_form->menuBar();
    QVERIFY(sameFont(bar->font(), QApplication::font("QMenuBar")));
    QVERIFY(!sameFont(bar->font(), windowFont()));
    for (const char *name : { "mnuFile", "mnuEdit", "mnuHelp" }) {
        const auto *menu = bar->findChild<QMenu *>(name);
        QVERIFY2(menu, name);
        QVERIFY2(sameFont(menu->font(), QApplication::font("QMenu")), name);
    }
    // The bar is outside the client area, whose size stays the designed one.
#ifdef Q_OS_WIN
    // A pixel wider there, for the frames' right borders.
    QCOMPARE(m_form->centralWidget()->size(), twipsSize(5655, 3045));
#else
    QCOMPARE(m_form->centralWidget()->size(), twipsSize(5640, 3045));
#endif
    QCOMPARE(m_form->centralWidget()->y(), bar->height());
}

QTEST_MAIN(TestMetrics)
#include "tst_metrics.moc"
