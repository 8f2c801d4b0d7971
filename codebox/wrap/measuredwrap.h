// SPDX-License-Identifier: MIT
#pragma once

// When the measured wrap (PlainWrap) may stand in for the text layout. It reproduces how
// QTextLine fills a line in Qt's own layout (its private layout helper: the right-bearing test
// near the line's end, the glyph it takes as the previous one, the 4,096-character shaping items
// that kerning does not cross, and widths in 1/64 pixel), which Qt does not promise to keep.
// So it is used only with the Qt versions it was checked against, and only after it wrapped a
// sample paragraph in the box's font exactly as the layout does; otherwise everything is laid
// out.

#include <QFont>
#include <QStringView>

#include <functional>
#include <memory>
#include <vector>

namespace tagwell::ui {

class PlainWrap;

// Whether the Qt this program runs on, as well as the one it was built with, is among the
// versions the measured wrap was checked against (set in codebox/CMakeLists.txt).
[[nodiscard]] bool measuredWrapQtSupported();

// The line starts of a paragraph wrapped at `width` as the wrap must reproduce them.
using ReferenceWrap = std::function<std::vector<qsizetype>(QStringView paragraph, const QFont &font,
                                                           qreal width)>;
// Where a QTextLayout of the whole paragraph starts its lines.
[[nodiscard]] std::vector<qsizetype> layoutLineStarts(QStringView paragraph, const QFont &font,
                                                      qreal width);

// Whether `plain` wraps a sample paragraph of tags, words and kerned and ligated pairs at a few
// widths exactly as `reference` does.
[[nodiscard]] bool measuredWrapAgrees(const PlainWrap &plain, const QFont &font,
                                      const ReferenceWrap &reference = layoutLineStarts);

// The measured wrap for `font`, or none when the Qt version is outside the range or its sample
// disagrees with the reference (by default the layout; tests put in another to force a
// disagreement).
[[nodiscard]] std::shared_ptr<const PlainWrap> makeMeasuredWrap(const QFont &font);
void setMeasuredWrapReference(ReferenceWrap reference);

} // namespace tagwell::ui
