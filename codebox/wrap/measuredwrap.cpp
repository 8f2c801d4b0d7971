// SPDX-License-Identifier: MIT
#include "measuredwrap.h"

#include "plainwrap.h"
#include "textstore.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QVersionNumber>

#include <algorithm>
#include <mutex>

namespace tagwell::ui {

namespace {

constexpr int oldestQt = TAGWELL_MEASURED_WRAP_OLDEST_QT;
constexpr int newestQt = TAGWELL_MEASURED_WRAP_NEWEST_QT;

// Tags, ordinary words, pairs that kern, and words with ligatures: long enough to cross a
// shaping item, with words longer than the narrowest line.
QString sampleParagraph()
{
    QString text;
    for (int i = 0; i < 160; ++i) {
        text += QStringLiteral("<IMG SRC=\"pictures/AVA Tiffany office %1.gif\" > ")
                        .arg(i, 5, 10, QChar(u'0'));
        if (i % 7 == 0)
            text += QStringLiteral("<BR> Wave, YoYo; \"quoted\" (flaw) fi-fl ");
    }
    text += QStringLiteral("x").repeated(300);
    return text;
}

std::mutex referenceLock;
ReferenceWrap &currentReference()
{
    static ReferenceWrap reference = layoutLineStarts;
    return reference;
}

} // namespace

bool measuredWrapQtSupported()
{
    const auto inRange = [](int version) { return version >= oldestQt && version <= newestQt; };
    const QVersionNumber running = QVersionNumber::fromString(QLatin1String(qVersion()));
    const int runningHex =
            (running.majorVersion() << 16) | (running.minorVersion() << 8) | running.microVersion();
    return inRange(QT_VERSION) && inRange(runningHex);
}

std::vector<qsizetype> layoutLineStarts(QStringView paragraph, const QFont &font, qreal width)
{
    QTextLayout layout(paragraph.toString(), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    std::vector<qsizetype> starts;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        starts.push_back(line.textStart());
    }
    layout.endLayout();
    return starts;
}

bool measuredWrapAgrees(const PlainWrap &plain, const QFont &font, const ReferenceWrap &reference)
{
    const QString sample = sampleParagraph();
    TextStore store;
    store.insert(0, sample);
    // Lines of a few words, of a tag and of several tags, whatever the font's size.
    const qreal em = QFontMetricsF(font).height();
    for (const qreal ems : { 4.75, 15.25, 37.5 }) {
        const qreal width = ems * em;
        std::vector<qsizetype> measured;
        const PlainWrap::Stop stop = plain.wrap(store, 0, width, [&](qsizetype s) {
            measured.push_back(s);
            return true;
        });
        std::vector<qsizetype> expected = reference(sample, font, width);
        // Where it hands over to the layout (a word longer than a line with a ligature in it),
        // the lines before that are what it must get right.
        if (stop.blocked) {
            const auto end = std::lower_bound(expected.begin(), expected.end(), stop.resumeAt);
            expected.erase(end, expected.end());
        }
        // A check of a line or two would tell nothing.
        if (measured.size() < 3 || measured != expected)
            return false;
    }
    return true;
}

std::shared_ptr<const PlainWrap> makeMeasuredWrap(const QFont &font)
{
    if (!measuredWrapQtSupported())
        return nullptr;
    auto plain = std::make_shared<const PlainWrap>(font);
    ReferenceWrap reference;
    {
        const std::lock_guard lock(referenceLock);
        reference = currentReference();
    }
    if (!measuredWrapAgrees(*plain, font, reference))
        return nullptr;
    return plain;
}

void setMeasuredWrapReference(ReferenceWrap reference)
{
    const std::lock_guard lock(referenceLock);
    currentReference() = reference ? std::move(reference) : ReferenceWrap(layoutLineStarts);
}

} // namespace tagwell::ui
