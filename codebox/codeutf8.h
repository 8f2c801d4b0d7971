// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <memory>

QT_BEGIN_NAMESPACE
class QMimeData;
QT_END_NAMESPACE

namespace tagwell::ui {

class TextStore;

// The text from `pos` to `end` of the store as the code box gives it to other programs (a line
// separator as a line feed), in UTF-8 as QString::toUtf8() writes it (a lone surrogate as '?'),
// written straight from the gap buffer into one array of its exact size: a million tags are
// neither copied as UTF-16 first nor given room for three bytes a character.
[[nodiscard]] QByteArray codeUtf8(const TextStore &store, qsizetype pos, qsizetype end);

// Clipboard data that holds the code once, as the UTF-8 that is served: "text/plain" and
// "text/plain;charset=utf-8" share these bytes, and text() reads them.
[[nodiscard]] std::unique_ptr<QMimeData> codeMimeData(const QByteArray &utf8);

} // namespace tagwell::ui
