// SPDX-License-Identifier: MIT
// Fuzzes the folder listing with made-up folder entries read through its reader seam: each entry
// of the input, separated by '/', is a type (its first byte) and a name (the rest). The listing
// holds exactly the regular files whose names end in ".gif" and do not start with ".", every name
// decoded to its UTF-16 form when it is UTF-8 and back to its bytes in any case, in the image
// list's order. The first byte of the input, when odd, makes the last read fail.

#include "filename.h"
#include "listingreader.h"

#include "nameorder.h"
#include "require.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <unistd.h>

using namespace tagwell;

namespace {

std::vector<dirent> entries;
size_t nextEntry = 0;
bool failLastRead = false;

dirent *readMadeUpEntry(DIR *)
{
    if (nextEntry < entries.size())
        return &entries[nextEntry++];
    if (failLastRead)
        errno = EIO;
    return nullptr;
}

// An empty folder for the listing to open; the entries are made up, so that a type of "unknown"
// or "link", which the listing looks up in the folder, names nothing there.
const QString &emptyFolder()
{
    static const QString folder = [] {
        static char path[] = "/tmp/fuzz_listing.XXXXXX";
        require(::mkdtemp(path) != nullptr);
        std::atexit([] { ::rmdir(path); });
        return decodeFileName(path);
    }();
    return folder;
}

bool isListed(unsigned char type, QByteArrayView name)
{
    return type == DT_REG && !name.startsWith('.') && name.size() >= 4
            && name.last(4).toByteArray().toLower() == ".gif";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    static constexpr unsigned char types[] = { DT_REG, DT_REG, DT_DIR, DT_UNKNOWN, DT_LNK };
    failLastRead = data[0] % 2;
    entries.clear();
    nextEntry = 0;
    QList<QByteArray> expected;
    const QByteArray input(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    for (const QByteArray &chunk : input.split('/')) {
        const QByteArray name = chunk.sliced(qMin<qsizetype>(1, chunk.size()));
        // A file system gives no empty name, no NUL and no name longer than d_name holds.
        if (name.isEmpty() || name.contains('\0')
            || name.size() >= qsizetype(sizeof(dirent::d_name)))
            continue;
        dirent entry{};
        entry.d_type = types[uchar(chunk[0]) % std::size(types)];
        std::memcpy(entry.d_name, name.constData(), size_t(name.size()));
        entries.push_back(entry);
        if (isListed(entry.d_type, name))
            expected.append(name);
    }

    const ImageListing listing = detail::listImages(emptyFolder(), &readMadeUpEntry);
    if (failLastRead) {
        // A read that fails part way gives no list, never a partial one.
        require(listing.failure == ListingFailure::Unreadable);
        require(listing.names.isEmpty());
        return 0;
    }
    require(listing.ok());

    QList<QByteArray> listed;
    for (const QString &name : listing.names) {
        const QByteArray bytes = fileNameBytes(name);
        listed.append(bytes);
        // A UTF-8 name is its characters, a leading U+FEFF kept; any other has an escaped byte.
        QStringDecoder utf8(QStringDecoder::Utf8,
                            QStringDecoder::Flag::Stateless
                                    | QStringDecoder::Flag::ConvertInitialBom);
        const QString text = utf8(bytes);
        if (!utf8.hasError())
            require(name == text);
        else
            require(displayFileName(name) != name);
    }
    std::sort(listed.begin(), listed.end());
    std::sort(expected.begin(), expected.end());
    require(listed == expected);
    const QStringList texts(listing.names.begin(), listing.names.end());
    require(texts == referenceNameOrder(texts));
    return 0;
}
