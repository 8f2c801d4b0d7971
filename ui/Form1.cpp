// SPDX-License-Identifier: MIT
#include "Form1.h"

#include "altletters.h"
#include "appicon.h"
#include "Module1.h"
#include "codebox.h"
#include "codeutf8.h"
#include "filelistbox.h"
#include "application.h"
#include "frmAbout.h"
#include "frmHowTo.h"
#include "folderdrop.h"
#include "foldermessages.h"
#include "frmOptions.h"
#include "heaps.h"
#include "memorymessages.h"
#include "messagebox.h"
#include "metrics.h"
#include "pushbutton.h"
#include "runlimit.h"
#include "tagwell.h"
#include "textfield.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <optional>

namespace tagwell::ui {

namespace {

// Shows the busy cursor for as long as it lives.
class BusyCursor
{
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace

Form1::Form1(QWidget *parent)
    : QMainWindow(parent,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form1"));
    guardAltLetters();
    setWindowIcon(applicationIcon());
    setFont(windowFont());
    createControls();
    createMenu();
    QSize client = twipsSize(5640, 3045);
#ifdef Q_OS_WIN
    // The two right frames end at 5655 twips, a pixel past the client area; the Windows style
    // draws their border there, which the window would cut off.
    const QRect controls = centralWidget()->childrenRect();
    client = client.expandedTo(QSize(controls.right() + 1, controls.bottom() + 1));
#endif
    resize(client + QSize(0, menuBar()->sizeHint().height()));

    // Until a folder is chosen the list shows the working folder, as a file list does.
    setImageFolder(QStringLiteral("."));
    File1->setFocus();

    // A folder dropped anywhere on the window opens, the text boxes included; text still drops
    // into them.
    auto *drops = new FolderDrop(this);
    connect(drops, &FolderDrop::dropped, this, &Form1::openFolder);
    setAcceptDrops(true);
    for (QObject *watched :
         std::initializer_list<QObject *>{ this, Text2, Text1, Text1->viewport() })
        watched->installEventFilter(drops);

    Form_Load();
}

void Form1::createControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    //: Frame caption; the frame is 121 px wide.
    Frame1 = placeChild<QGroupBox>(client, "Frame1", twipsRect(0, 120, 1815, 2895),
                                   tr("Image List"));
    File1 = placeChild<FileListBox>(Frame1, "File1", twipsRect(120, 240, 1575, 2040));
    //: Button that writes the tags into the code box; 73 px wide.
    Command1 = placeChild<PushButton>(Frame1, "Command1", twipsRect(360, 2520, 1095, 255),
                                      tr("Print Code"));

    //: Frame caption; the frame is 249 px wide.
    Frame3 = placeChild<QGroupBox>(client, "Frame3", twipsRect(1920, 120, 3735, 615),
                                   tr("Image Folder"));
    Text2 = placeChild<TextField>(Frame3, "Text2", twipsRect(120, 240, 2415, 285));
    //: Button that opens the folder chooser; 65 px wide.
    Command3 = placeChild<PushButton>(Frame3, "Command3", twipsRect(2640, 240, 975, 255),
                                      tr("Browse..."));

    //: Frame caption over the code box; the frame is 249 px wide.
    Frame2 = placeChild<QGroupBox>(client, "Frame2", twipsRect(1920, 840, 3735, 2175),
                                   tr("Html Code"));
    Text1 = placeChild<CodeBox>(Frame2, "Text1", twipsRect(120, 240, 3495, 1455));
    // A window activated again, a menu closed or the menu bar left (Alt, then Alt or Escape)
    // gives a control no focus event on the platform the program comes from.
    connect(Text1, &CodeBox::focusGained, this, [this](Qt::FocusReason reason) {
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
            && reason != Qt::MenuBarFocusReason)
            Text1_GotFocus();
    });
    connect(Text1, &CodeBox::outOfMemory, this,
            [this] { reportMemoryShort(this, MemoryAction::EditCode); });

    //: Button; 105 px wide.
    Command2 = placeChild<PushButton>(Frame2, "Command2", twipsRect(240, 1800, 1575, 255),
                                      tr("Copy To Clipboard"));
    //: Button that empties the code box; 97 px wide.
    Command4 = placeChild<PushButton>(Frame2, "Command4", twipsRect(2040, 1800, 1455, 255),
                                      tr("Clear Code"));

    const QList<QWidget *> tabOrder{ File1, Command1, Text2, Command3, Text1, Command2, Command4 };
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);

    // Names for screen readers, which cannot tell which frame holds a control.
    // Heard, not shown: no width limit, hence a translation apart from the captions'.
    //: Screen reader's name of the image list.
    File1->setAccessibleName(tr("Image List", "accessible name"));
    File1->setAccessibleDescription(tr("The GIF pictures of the image folder"));
    //: Screen reader's name of the folder box.
    Text2->setAccessibleName(tr("Image Folder", "accessible name"));
    Text2->setAccessibleDescription(tr("The folder whose GIF pictures Print Code turns into tags"));
    //: Screen reader's name of the code box.
    Text1->setAccessibleName(tr("Html Code", "accessible name"));
}

void Form1::createMenu()
{
    // Menus are the desktop's, in its menu font; the bar lies outside the client area.
    menuBar()->setFont(QApplication::font(menuBar()));
    const auto addMenu = [this](const char *name, const QString &caption) {
        QMenu *menu = menuBar()->addMenu(caption);
        menu->setObjectName(QLatin1String(name));
        menu->setFont(QApplication::font(menu));
        menu->menuAction()->setObjectName(QLatin1String(name));
        return menu;
    };
    const auto addItem = [this](QMenu *menu, const char *name, const QString &caption,
                                void (Form1::*handler)()) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };

    // The access keys (&) of the three menus differ from each other, and so do those of the
    // entries of one menu.
    //: Menu bar
    mnuFile = addMenu("mnuFile", tr("&File"));
    //: File menu
    mnuFileExit = addItem(mnuFile, "mnuFileExit", tr("&Exit"), &Form1::mnuFileExit_Click);
    //: Menu bar
    mnuEdit = addMenu("mnuEdit", tr("&Edit"));
    //: Edit menu: empties the code box
    mnuEditClearCode =
            addItem(mnuEdit, "mnuEditClearCode", tr("&Clear Code"), &Form1::mnuEditClearCode_Click);
    //: Edit menu: opens the Options window
    mnuOptions = addItem(mnuEdit, "mnuOptions", tr("&Options"), &Form1::mnuOptions_Click);
    //: Menu bar
    mnuHelp = addMenu("mnuHelp", tr("&Help"));
    //: Help menu: opens the How To window
    mnuHelpHowto =
            addItem(mnuHelp, "mnuHelpHowto", tr("H&ow to use Tagwell"), &Form1::mnuHelpHowto_Click);
    //: Help menu: opens the About window
    mnuHelpAbout =
            addItem(mnuHelp, "mnuHelpAbout", tr("&About Tagwell"), &Form1::mnuHelpAbout_Click);
}

frmOptions *Form1::options()
{
    if (!m_options)
        m_options = new frmOptions(this);
    return m_options;
}

frmHowTo *Form1::howTo()
{
    if (!m_howTo)
        m_howTo = new frmHowTo(this);
    return m_howTo;
}

ImageListing Form1::setImageFolder(const QString &folder)
{
    // One copy of a million names is enough: the list lets go of its own while the folder is
    // read, and keeps its selection and scroll position if the same names come back.
    File1->forgetNames();
    ImageListing listing = listImages(folder);
    File1->setNames(listing.names);
    m_listedFolder = folder;
    return listing;
}

void Form1::restoreImageList(const QString &folder)
{
    // The names shown were let go while the folder was read; the folder listed before gives
    // them back, and the list its selection and scroll position with them.
    File1->forgetNames();
    try {
        File1->setNames(listImages(folder).names);
        m_listedFolder = folder;
    } catch (const std::bad_alloc &) {
        File1->setNames({});
    }
}

namespace {

// A path that names a GIF picture, split into its folder and the picture's name.
struct PicturePath
{
    QString folder;
    QString name;
};

std::optional<PicturePath> picturePath(const QString &path)
{
    if (!path.endsWith(QLatin1StringView(".gif"), Qt::CaseInsensitive))
        return std::nullopt;
#ifdef Q_OS_WIN
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
#else
    const qsizetype slash = path.lastIndexOf(u'/');
#endif
    if (slash < 0)
        return PicturePath{ QStringLiteral("."), path };
    return PicturePath{ slash == 0 ? path.first(1) : path.first(slash), path.sliced(slash + 1) };
}

} // namespace

void Form1::openFolder(const QString &path)
{
    runReportingMemoryShort(this, MemoryAction::ChooseFolder, [&] {
        QString folder = path;
        ImageListing listing = setImageFolder(folder);
        qsizetype current = -1;
        if (listing.failure == ListingFailure::NotAFolder) {
            if (const std::optional<PicturePath> picture = picturePath(path)) {
                folder = picture->folder;
                listing = setImageFolder(folder);
                current = listing.names.indexOf(fileNameBytes(picture->name));
            }
        }
        Text2->setText(folder);
        if (current >= 0)
            File1->setCurrentIndex(File1->model()->index(int(current), 0));
        if (!listing.ok()) {
            QMetaObject::invokeMethod(
                    this, [this, listing] { reportFailure(listing); }, Qt::QueuedConnection);
        }
    });
}

void Form1::reportFailure(const ImageListing &listing)
{
    showMessage(this, applicationTitle(), folderFailureMessage(listing.failure, listing.folder));
}

void Form1::Form_Load()
{
    options()->setBreakNumber(QStringLiteral("0"));
    setWindowTitle(applicationTitle());
}

void Form1::Command1_Click()
{
    const QString listedBefore = m_listedFolder;
    try {
        printCode();
    } catch (const std::bad_alloc &) {
        // The code box is as it was; the image list shows the folder it showed.
        restoreImageList(listedBefore);
        reportMemoryShort(this, MemoryAction::PrintCode);
    }
}

void Form1::printCode()
{
    // Busy while the folder is read and the code is laid out, never over a message box.
    std::optional<BusyCursor> busy(std::in_place);
    const ImageListing listing = setImageFolder(Text2->text());
    if (!listing.ok()) {
        busy.reset();
        reportFailure(listing);
        return;
    }
    const OptionTexts texts = options()->texts();
    // The Options window accepts no other; should a text that is not a number slip through, it
    // gives no breaks.
    const qint16 breakNumber = acceptBreakNumber(texts.breakNumber).value;
    if (listing.names.isEmpty())
        return; // nothing to write, so a selection stays as it is
    // Measured before it is built: a run the box cannot take is refused, not allocated.
    const qint64 length = generatedLength(listing.names, texts.fileLocation, breakNumber);
    if (length > codeBoxLimit - Text1->length()) {
        busy.reset();
        showMessage(this, applicationTitle(),
                    runTooLargeMessage(listing.names.size(), length, codeBoxLimit));
        return;
    }
    // Written straight into the box: a million tags are not built twice.
    const NameList &names = listing.names;
    if (generatedIsLatin1(names, texts.fileLocation)) {
        // One byte a character, which is how the box keeps such a run.
        Text1->insertLatin1Run(length, [&](char *out) {
            [[maybe_unused]] const char *end =
                    writeTagsLatin1(out, names, texts.fileLocation, breakNumber);
            Q_ASSERT(end == out + length);
        });
    } else if (const char16_t block = generatedBlock(names, texts.fileLocation); block != 0) {
        // Names of one script beyond Latin-1, Cyrillic or Greek say: a byte a character too.
        Text1->insertLatin1Run(
                length,
                [&](char *out) {
                    [[maybe_unused]] const char *end =
                            writeTagsInBlock(out, names, texts.fileLocation, breakNumber, block);
                    Q_ASSERT(end == out + length);
                },
                block);
    } else {
        Text1->insertRun(length, [&](QChar *out) {
            [[maybe_unused]] const QChar *end =
                    writeTags(out, names, texts.fileLocation, breakNumber);
            Q_ASSERT(end == out + length);
        });
    }
    // The listing's and the wrap's working memory is free now; Copy To Clipboard would otherwise
    // take its room for the code's UTF-8 on top of it.
    releaseFreeMemory();
}

void Form1::Command2_Click()
{
    runReportingMemoryShort(this, MemoryAction::CopyCode, [this] {
        // Handed over as UTF-8, made here: the clipboard then gives other programs these bytes
        // as they are, rather than converting a million tags while they ask, where memory that
        // runs short could not be answered. Until it is handed over the clipboard keeps its own.
        std::unique_ptr<QMimeData> data =
                codeMimeData(codeUtf8(Text1->document().text(), 0, Text1->length()));
        QGuiApplication::clipboard()->setMimeData(data.release());
    });
}

void Form1::Command3_Click()
{
    runReportingMemoryShort(this, MemoryAction::ChooseFolder, [this] { chooseFolder(); });
}

void Form1::chooseFolder()
{
    //: Title of the folder chooser
    Text2->setText(PickFolder(
            this, tr("Select the folder containing the pictures to be converted."), Text2->text()));
    const ImageListing listing = setImageFolder(Text2->text());
    // A cancelled choice leaves the box empty, which needs no message.
    if (!listing.ok() && !Text2->text().isEmpty())
        reportFailure(listing);
}

void Form1::Command4_Click()
{
    runReportingMemoryShort(this, MemoryAction::ClearCode, [this] { Text1->clear(); });
}

void Form1::Text1_GotFocus()
{
    Text1->setSelection(Text1->selectionStart(), Text1->length());
}

void Form1::closeOtherWindows()
{
    const QList<QDialog *> dialogs = findChildren<QDialog *>(Qt::FindDirectChildrenOnly);
    for (QDialog *dialog : dialogs)
        dialog->hide();
}

void Form1::mnuFileExit_Click()
{
    closeOtherWindows();
    hide();
    QCoreApplication::quit();
}

void Form1::closeEvent(QCloseEvent *event)
{
    // The close box ends the program too, rather than leave hidden windows running.
    closeOtherWindows();
    event->accept();
    QCoreApplication::quit();
}

void Form1::mnuEditClearCode_Click()
{
    Command4_Click();
}

void Form1::mnuOptions_Click()
{
    runReportingMemoryShort(this, MemoryAction::OpenOptions, [this] { options()->exec(); });
}

void Form1::mnuHelpHowto_Click()
{
    runReportingMemoryShort(this, MemoryAction::OpenHowTo, [this] { howTo()->exec(); });
}

void Form1::mnuHelpAbout_Click()
{
    runReportingMemoryShort(this, MemoryAction::OpenAbout, [this] {
        auto *about = new frmAbout(this);
        about->exec();
    });
}

} // namespace tagwell::ui
