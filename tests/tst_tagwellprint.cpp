// SPDX-License-Identifier: MIT
#include "arguments.h"
#include "fixtures.h"
#include "prefixmatch.h"
#include "lockedfolder.h"
#include "tagwell.h"
#include "version.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

#ifdef Q_OS_WIN
# include "wtf8.h"
#else
# include <unistd.h>
#endif

namespace {

using fixtures::Run;

// For arguments that are ordinary text. Tests whose arguments or folder names may not be valid
// UTF-8 go through runPrintBytes() instead.
Run runPrint(const QStringList &arguments)
{
    return fixtures::run(QStringLiteral(TAGWELL_PRINT_PATH), arguments);
}

enum class Output { Captured, FullDisk, ClosedPipe, Closed };

// Runs tagwell-print in `folder` with arguments that are bytes: QProcess would pass them as
// UTF-8, so the child execs the program itself. FullDisk sends standard output to /dev/full;
// ClosedPipe makes it a pipe that nobody reads, with SIGPIPE ignored; Closed starts the program
// with no standard output at all, as ">&-" in a shell does.
Run runPrintBytes(const QList<QByteArray> &arguments, const QString &folder,
                  Output output = Output::Captured)
{
#ifdef Q_OS_WIN
    // The command line is UTF-16 here; bytes that are no UTF-16 text's WTF-8 form cannot be
    // passed, and there is neither /dev/full nor SIGPIPE.
    QStringList texts;
    // An argument that has no UTF-16 form yields a default Run without starting anything, as does
    // a special output below; callers skip such rows beforehand.
    for (const QByteArray &argument : arguments) {
        const std::optional<QString> text = tagwell::utf16FromWtf8(argument);
        if (!text)
            return {};
        texts.append(*text);
    }
    if (output != Output::Captured)
        return {};
    QProcess process;
    process.setProgram(QStringLiteral(TAGWELL_PRINT_PATH));
    process.setArguments(texts);
    process.setWorkingDirectory(folder);
#else
    // argv holds bare pointers into this array and into `arguments`. Both must stay alive and
    // unchanged until start() has forked, since the child reads them through its copy of the
    // memory.
    const QByteArray program(TAGWELL_PRINT_PATH);
    std::vector<char *> argv{ const_cast<char *>(program.constData()) };
    for (const QByteArray &argument : arguments)
        argv.push_back(const_cast<char *>(argument.constData()));
    // execv() finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);

    QProcess process;
    // QProcess needs a program to start, but its own exec is not reached: the modifier below
    // replaces the child first, or leaves it with exit code 127 if execv() fails.
    process.setProgram(QString::fromUtf8(program));
    process.setWorkingDirectory(folder);
    // Opening /dev/full succeeds and each write to it fails with ENOSPC, which imitates a full
    // disk without filling one.
    if (output == Output::FullDisk)
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
    // Runs in the child between fork and exec, after QProcess has redirected the streams and
    // entered `folder`. That order lets the rows name folders relative to the fixture and lets the
    // code here override standard output.
    process.setChildProcessModifier([&argv, output] {
        if (output == Output::ClosedPipe) {
            // An ignored signal stays ignored across execv(). With the default action the first
            // write would kill the program, and it could not report EPIPE.
            std::signal(SIGPIPE, SIG_IGN);
            int ends[2];
            // The read end is closed before the program starts and no other process holds it, so
            // the very first write finds no reader.
            if (::pipe(ends) == 0) {
                ::close(ends[0]);
                ::dup2(ends[1], STDOUT_FILENO);
                ::close(ends[1]);
            }
        }
        // Descriptor 1 is then not open at all in the program, so writing to it, or closing it,
        // gives EBADF.
        if (output == Output::Closed)
            ::close(STDOUT_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    });
#endif
    process.start();
    return fixtures::finished(process);
}

// A name whose URL form is percent-encoded; a quote cannot stand in a Windows name, a "#" can.
#ifdef Q_OS_WIN
# define ENCODED_NAME "x#y.gif"
# define ENCODED_URL "x%23y.gif"
#else
# define ENCODED_NAME "x\"y.gif"
// The quote is byte 0x22, hence %22. The name begins with "x" so that its tag comes last in the
// expected runs, after c.gif.
# define ENCODED_URL "x%22y.gif"
#endif

// 100,001 bytes. Repeated for the 1000 files of the "many" folder it makes a run of about 100 MB,
// while the argument itself stays below Linux's limit of 131,072 bytes for a single one.
const QByteArray longLocation = QByteArray(100'000, 'x') + '/';

// The line after every usage error.
const QByteArray usageHint("Try 'tagwell-print --help' for more information.\n");

// Folders named by bytes, each with its GIF files, in a temporary folder.
bool makeByteFolders(const fixtures::ByteNamedFolder &dir)
{
#ifdef Q_OS_WIN
    // Where a folder or a name cannot exist it is left out; the rows that need it are skipped.
    const auto makeFolder = [](const QString &folder, QList<QByteArray> names = {}) {
        // Leaving out a folder counts as success, so one impossible name does not fail the rows
        // that use the other folders.
        if (!fixtures::impossibleOnWindows({ tagwell::fileNameBytes(QDir(folder).dirName()) })
                     .isEmpty())
            return true;
        // `names` is taken by value, so the impossible ones can be dropped here without touching
        // the caller's list.
        names.removeIf([](const QByteArray &name) {
            return !fixtures::impossibleOnWindows({ name }).isEmpty();
        });
        return fixtures::makeFolder(folder, names);
    };
#else
    using fixtures::makeFolder;
#endif
    QList<QByteArray> many;
    for (int i = 0; i < 1000; ++i)
        many.append("p" + QByteArray::number(i) + ".gif");
    // The two "pics" folders hold different files, so a program that loses the leading U+FEFF
    // prints plain.gif instead of bom.gif. The literal before "a.gif" is split because "a" is a
    // hex digit and would otherwise be read as part of the \xBF escape.
    return makeFolder(dir.filePath("caf\xE9"), { "q.gif" })
            && makeFolder(dir.filePath("pics"), { "plain.gif" })
            && makeFolder(dir.filePath("\xEF\xBB\xBFpics"), { "bom.gif" })
            && makeFolder(dir.filePath("names"),
                          { "\xEF\xBB\xBF"
                            "a.gif",
                            "b.gif", "c\xFF\xEF\xBB\xBF.gif" })
            && makeFolder(dir.filePath("-n"), { "dash.gif" })
            && makeFolder(dir.filePath(" "), { "blank.gif" })
            && makeFolder(dir.filePath("\xC2\xA0"), { "nbsp.gif" })
            && makeFolder(dir.filePath("empty")) && makeFolder(dir.filePath("many"), many);
}

// Runs tagwell-print in the byte-named fixture and checks that it wrote `expected` and nothing
// else.
void checkRunInByteFolders(const QList<QByteArray> &arguments, const QByteArray &expected)
{
    // A failed check returns from this helper only, not from the test that called it. Callers
    // should therefore make this call their last statement, as both do now.
    const fixtures::ByteNamedFolder dir;
    QVERIFY(makeByteFolders(dir));

    const Run run = runPrintBytes(arguments, dir.path());
    // Standard error comes first, so a refused run fails with the program's own message on show
    // rather than a bare exit code.
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, expected);
}

// The options named in `text`: "-h", "--no-newline", ...
QStringList optionsIn(const QString &text)
{
    // An option counts only at the start or after a blank, "[", "|", "," or a quote, which keeps
    // hyphens inside words out. "-n, --no-newline" gives "-n" and "--no-newline", and the
    // "-newline" within the second is not taken as a third.
    static const QRegularExpression option(QStringLiteral("(?:^|[\\s\\[|,\"])(--?[a-z][a-z-]*)"));
    QStringList found;
    for (auto match = option.globalMatch(text); match.hasNext();)
        found.append(match.next().captured(1));
    return found;
}

// The options that --help describes: the left column of its "Options:" block.
QStringList optionsInHelp()
{
    const Run run = runPrint({ "--help" });
    QStringList found;
    bool inBlock = false;
    // The block runs from the "Options:" line to the next empty one. The search for two blanks
    // starts at column 2 to pass the indent: "  --break <NUMBER>   ..." is cut after "<NUMBER>",
    // so options mentioned in a description are not counted.
    for (const QString &line : QString::fromUtf8(run.out).split(u'\n')) {
        if (line == u"Options:")
            inBlock = true;
        else if (line.isEmpty())
            inBlock = false;
        else if (inBlock)
            found += optionsIn(line.left(line.indexOf(QLatin1StringView("  "), 2)));
    }
    return found;
}

// The roff lines of a section of the manual page, with "\-" read as "-".
QStringList manualSection(const QString &section)
{
    QFile file(QStringLiteral(TAGWELL_SOURCE_DIR "/docs/man/tagwell-print.1"));
    // An empty list fails optionsListedAlike(), so a page that cannot be opened does not pass
    // unnoticed.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    bool inSection = false;
    for (QString line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // Each .SH line switches collecting on or off, so a section ends where the next begins and
        // the heading itself is left out. The title must match in full.
        if (line.startsWith(QLatin1StringView(".SH ")))
            inSection = line == ".SH " + section;
        else if (inSection)
            lines.append(line.replace(QLatin1StringView("\\-"), QLatin1StringView("-")));
    }
    return lines;
}

// The options that the manual page describes: the tags of its OPTIONS list.
QStringList optionsInManual()
{
    const QStringList lines = manualSection(QStringLiteral("OPTIONS"));
    QStringList found;
    // Starts at 1 because each line is judged by the one before it: in roff the line after .TP is
    // the tag, and what follows is description. An empty section skips the loop.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines[i - 1] == u".TP")
            found += optionsIn(lines[i]);
    }
    return found;
}

// What the bash completion offers for a word that starts an option.
QStringList optionsInCompletion()
{
    QProcess bash;
    // After -c, "bash" becomes $0 and the script's path $1. The assignments imitate what the shell
    // sets when Tab is pressed after "tagwell-print -": word 1 is being completed, and the
    // function leaves its offers in COMPREPLY, printed one to a line.
    bash.start(QStringLiteral("bash"),
               { "-c",
                 "source \"$1\" && COMP_WORDS=(tagwell-print -) COMP_CWORD=1 && "
                 "_tagwell_print && printf '%s\\n' \"${COMPREPLY[@]}\"",
                 "bash", TAGWELL_SOURCE_DIR "/resources/bash-completion/tagwell-print" });
    const Run run = fixtures::finished(bash);
    // The steps are joined by &&, so a script that cannot be loaded or a failing function ends
    // here, and the empty list then fails the comparison.
    if (run.exitCode != 0)
        return {};
    return QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

// Lets Output be a column type in failedWrites_data() and be fetched again in failedWrites(). It
// must stand outside the unnamed namespace and before the first use.
Q_DECLARE_METATYPE(Output)

class TestTagwellPrint : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this first, then the other slots in the order declared. A slot whose name ends
    // in _data supplies the rows of the slot it is named after and is not a test itself.
    void initTestCase();
    void writesTheRun_data();
    void writesTheRun();
    void refuses_data();
    void refuses();
    void matchPrefix_data();
    void matchPrefix();
    void help_data();
    void help();
    void bytesInArguments_data();
    void bytesInArguments();
    void messagesShowFoldersEscaped_data();
    void messagesShowFoldersEscaped();
    void version_data();
    void version();
    void optionsListedAlike_data();
    void optionsListedAlike();
    void newlineAtTheEnd_data();
    void newlineAtTheEnd();
    void sameBytesAsPrintCode_data();
    void sameBytesAsPrintCode();
    void failedWrites_data();
    void failedWrites();
    void unreadableFolder();

private:
    // Filled once by initTestCase() and only read afterwards, so rows do not affect each other.
    // Tests with byte names build a fresh folder for each row instead.
    QTemporaryDir m_dir;
};

void TestTagwellPrint::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // d.png is there to be ignored: it appears in none of the expected runs.
    QVERIFY(fixtures::makeFiles(m_dir.path(),
                                { "a.gif", "b.gif", "c.gif", "d.png", ENCODED_NAME }));
    QVERIFY(QDir(m_dir.path()).mkdir("empty"));
}

void TestTagwellPrint::writesTheRun_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("folder"); // relative to the fixture
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("defaults: no location, no breaks")
            << QStringList() << "."
            << QByteArray("<IMG SRC=\"a.gif\" > <IMG SRC=\"b.gif\" > <IMG SRC=\"c.gif\" > "
                          "<IMG SRC=\"" ENCODED_URL "\" > ");
    // Four files with a break after each second one: <BR> follows b.gif and the last tag, so a run
    // can end in a break.
    QTest::newRow("location and break")
            << QStringList{ "--location", "img/", "--break", "2" } << "."
            << QByteArray("<IMG SRC=\"img/a.gif\" > <IMG SRC=\"img/b.gif\" > <BR> "
                          "<IMG SRC=\"img/c.gif\" > <IMG SRC=\"img/" ENCODED_URL "\" > <BR> ");
    // The leading blank is skipped and the fraction dropped, so " 2.5" acts as 2 and gives the
    // same breaks as the row above.
    QTest::newRow("break converted like the Options window")
            << QStringList{ "--break", " 2.5" } << "."
            << QByteArray("<IMG SRC=\"a.gif\" > <IMG SRC=\"b.gif\" > <BR> <IMG SRC=\"c.gif\" > "
                          "<IMG SRC=\"" ENCODED_URL "\" > <BR> ");
    // The folder path goes through "empty" and back, so it also checks that a path with ".." and a
    // closing slash is accepted.
    QTest::newRow("non-ASCII location as UTF-8")
            << QStringList{ "--location=\u00E9/", "--break=1" } << "empty/../"
            << QByteArray("<IMG SRC=\"\xC3\xA9/a.gif\" > <BR> <IMG SRC=\"\xC3\xA9/b.gif\" > <BR> "
                          "<IMG SRC=\"\xC3\xA9/c.gif\" > <BR> <IMG SRC=\"\xC3\xA9/" ENCODED_URL
                          "\" > "
                          "<BR> ");
    QTest::newRow("folder without GIF files") << QStringList() << "empty" << QByteArray();
    // "--loc" and "--lo" both mean --location, and the later one wins: the tags carry pics/ and
    // not img/. "--b=1" is enough for --break.
    QTest::newRow("options by their prefixes")
            << QStringList{ "--loc", "img/", "--b=1", "--lo=pics/" } << "."
            << QByteArray("<IMG SRC=\"pics/a.gif\" > <BR> <IMG SRC=\"pics/b.gif\" > <BR> "
                          "<IMG SRC=\"pics/c.gif\" > <BR> <IMG SRC=\"pics/" ENCODED_URL "\" > "
                          "<BR> ");
}

void TestTagwellPrint::writesTheRun()
{
    QFETCH(QStringList, options);
    QFETCH(QString, folder);
    QFETCH(QByteArray, expected);

    // The fetched `options` is a local copy, so appending the folder to it leaves the row's data
    // alone.
    const Run run = runPrint(options << m_dir.filePath(folder));
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    // The run as a line of text: one newline after it, none after an empty run.
    QCOMPARE(run.out, expected.isEmpty() ? expected : expected + '\n');
}

void TestTagwellPrint::refuses_data()
{
    QTest::addColumn<QStringList>("arguments"); // DIR stands for the fixture folder
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message"); // DIR as above

    // The tail that each refused break number shares, whatever the reason given before it.
    const QString range = QStringLiteral("; it must be from 0 to 32767");
    QTest::newRow("negative break") << QStringList{ "--break", "-1", "DIR" } << 2
                                    << "the break number '-1' is negative" + range;
    QTest::newRow("break not a number") << QStringList{ "--break", "four", "DIR" } << 2
                                        << "the break number 'four' is not a number" + range;
    QTest::newRow("break above range") << QStringList{ "--break", "32768", "DIR" } << 2
                                       << "the break number '32768' is out of range" + range;
    QTest::newRow("break far above range") << QStringList{ "--break=99999", "DIR" } << 2
                                           << "the break number '99999' is out of range" + range;
    // One below the smallest 16-bit value, so it is reported as out of range, while -1 and -3 fit
    // in 16 bits and are reported as negative.
    QTest::newRow("break below range") << QStringList{ "--break=-32769", "DIR" } << 2
                                       << "the break number '-32769' is out of range" + range;
    // The number is too large as well, but the stray letter decides the message.
    QTest::newRow("break of digits and letters")
            << QStringList{ "--break=32768x", "DIR" } << 2
            << "the break number '32768x' is not a number" + range;
    // "-3" follows as a separate argument and is still taken as the value, not as an unknown short
    // option.
    QTest::newRow("break given by a prefix, refused")
            << QStringList{ "--br", "-3", "DIR" } << 2
            << "the break number '-3' is negative" + range;
    QTest::newRow("no folder") << QStringList() << 2 << "give exactly one FOLDER";
    QTest::newRow("two folders") << QStringList{ "DIR", "DIR" } << 2 << "give exactly one FOLDER";
    QTest::newRow("unknown option")
            << QStringList{ "--frobnicate", "DIR" } << 2 << "unknown option '--frobnicate'";
    // The folder stands first so that --break is the last argument; after it "DIR" would be taken
    // as its value.
    QTest::newRow("option without value")
            << QStringList{ "DIR", "--break" } << 2 << "the option '--break' needs a value";
    QTest::newRow("prefix without value, named in full")
            << QStringList{ "DIR", "--loc" } << 2 << "the option '--location' needs a value";
    // Exit code 1, not 2: the command line is well formed and the folder is at fault, so no hint
    // about --help follows.
    QTest::newRow("empty folder text")
            << QStringList{ "" } << 1 << "the FOLDER argument is empty: give the path of a folder";
    QTest::newRow("missing folder")
            << QStringList{ "DIR/nope" } << 1 << "the folder \"DIR/nope\" does not exist";
    QTest::newRow("a file") << QStringList{ "DIR/a.gif" } << 1
                            << "the path \"DIR/a.gif\" is not a folder";
    QTest::newRow("--help-all is not offered")
            << QStringList{ "--help-all" } << 2 << "unknown option '--help-all'";
    // Matching works one way only: the given text may be shorter than an option's name, never
    // longer.
    QTest::newRow("longer than every option")
            << QStringList{ "--locations=x", "DIR" } << 2 << "unknown option '--locations'";
    QTest::newRow("prefix in another letter case")
            << QStringList{ "--Loc=x", "DIR" } << 2 << "unknown option '--Loc'";
    QTest::newRow("empty name before = is no prefix of every option")
            << QStringList{ "--=x", "DIR" } << 2 << "unknown option '--'";
    QTest::newRow("value after a switch") << QStringList{ "--no-newline=yes", "DIR" } << 2
                                          << "the option '--no-newline' takes no value";
    QTest::newRow("value after a switch's prefix, named in full")
            << QStringList{ "--no=yes", "DIR" } << 2 << "the option '--no-newline' takes no value";
    // Short options may be joined: -n is known and accepted, so the message names only the "x"
    // after it.
    QTest::newRow("unknown short option among known ones")
            << QStringList{ "-nx", "DIR" } << 2 << "unknown option '-x'";
}

void TestTagwellPrint::refuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    // Puts the real path into the arguments; the expected message gets the same replacement below,
    // so both name the same folder.
    arguments.replaceInStrings("DIR", m_dir.path());

    const Run run = runPrint(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(QString::fromUtf8(run.err),
             "tagwell-print: " + message.replace("DIR", m_dir.path()) + "\n"
                     + (exitCode == 2 ? usageHint : ""));
}

void TestTagwellPrint::matchPrefix_data()
{
    QTest::addColumn<QList<QByteArrayView>>("names");
    QTest::addColumn<QByteArray>("given");
    QTest::addColumn<qsizetype>("index");
    QTest::addColumn<QList<qsizetype>>("candidates");

    // The expected indexes are positions in this list, so "break" is 4. Reordering it means
    // changing the rows below.
    const QList<QByteArrayView> mine{ "help", "version", "no-newline", "location", "break" };
    QTest::newRow("a name in full")
            << mine << QByteArray("break") << qsizetype(4) << QList<qsizetype>();
    QTest::newRow("one letter") << mine << QByteArray("l") << qsizetype(3) << QList<qsizetype>();
    QTest::newRow("prefix with a hyphen")
            << mine << QByteArray("no-") << qsizetype(2) << QList<qsizetype>();
    // An empty text begins each name, yet the result is neither a match nor a list of candidates.
    QTest::newRow("nothing given") << mine << QByteArray() << qsizetype(-1) << QList<qsizetype>();
    QTest::newRow("no name begun")
            << mine << QByteArray("x") << qsizetype(-1) << QList<qsizetype>();
    const QList<QByteArrayView> close{ "location", "loop", "lower", "break", "breaks" };
    // "lo" begins location, loop and lower, so no index is given and their positions 0, 1 and 2
    // are the candidates. One more letter, as in the next row, leaves only loop.
    QTest::newRow("ambiguous: the names it begins")
            << close << QByteArray("lo") << qsizetype(-1) << QList<qsizetype>{ 0, 1, 2 };
    QTest::newRow("one name left after more letters")
            << close << QByteArray("loo") << qsizetype(1) << QList<qsizetype>();
    // A complete name wins over a longer one that it begins: "break" gives 3 with no candidates,
    // although "breaks" starts with it too.
    QTest::newRow("a whole name that begins another")
            << close << QByteArray("break") << qsizetype(3) << QList<qsizetype>();
    QTest::newRow("a prefix of a name and of its longer twin")
            << close << QByteArray("bre") << qsizetype(-1) << QList<qsizetype>{ 3, 4 };
}

void TestTagwellPrint::matchPrefix()
{
    QFETCH(QList<QByteArrayView>, names);
    QFETCH(QByteArray, given);
    QFETCH(qsizetype, index);
    QFETCH(QList<qsizetype>, candidates);

    const tagwellprint::PrefixMatch match = tagwellprint::matchPrefix(given, names);
    QCOMPARE(match.index, index);
    QCOMPARE(match.candidates, candidates);
}

void TestTagwellPrint::help_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("--help") << "--help";
    QTest::newRow("-h") << "-h";
    QTest::newRow("a prefix of --help") << "--he";
}

void TestTagwellPrint::help()
{
    QFETCH(QString, option);
    const Run run = runPrint({ option });
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    // The wording of the help is free to change except for its first line, the layout of these two
    // options and its last line.
    QVERIFY(run.out.startsWith("Usage: tagwell-print [options] FOLDER\n"));
    QVERIFY(run.out.contains("\n  --location <TEXT>  "));
    QVERIFY(run.out.contains("\n  --break <NUMBER>   "));
    QVERIFY(run.out.endsWith("2 for a bad command line.\n"));
}

void TestTagwellPrint::bytesInArguments_data()
{
    QTest::addColumn<QList<QByteArray>>("arguments"); // run in the byte-named fixture
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("folder that is not UTF-8")
            << QList<QByteArray>{ "caf\xE9" } << QByteArray("<IMG SRC=\"q.gif\" > \n");
    // "pics" without the mark exists too and holds plain.gif, so dropping the mark would show as
    // the wrong tag, not as an error.
    QTest::newRow("folder that starts with U+FEFF, beside one without")
            << QList<QByteArray>{ "\xEF\xBB\xBFpics" } << QByteArray("<IMG SRC=\"bom.gif\" > \n");
    // The location goes into the tags byte for byte, with no percent-encoding and no replacement
    // of the bytes that are not UTF-8.
    QTest::newRow("location that is not UTF-8")
            << QList<QByteArray>{ "--location", "\xFF\xFE/", "caf\xE9" }
            << QByteArray("<IMG SRC=\"\xFF\xFE/q.gif\" > \n");
    QTest::newRow("location after = that is not UTF-8")
            << QList<QByteArray>{ "--location=caf\xE9/", "caf\xE9" }
            << QByteArray("<IMG SRC=\"caf\xE9/q.gif\" > \n");
    QTest::newRow("location that starts with U+FEFF")
            << QList<QByteArray>{ "--location", "\xEF\xBB\xBFL/", "pics" }
            << QByteArray("<IMG SRC=\"\xEF\xBB\xBFL/plain.gif\" > \n");
    // File names, unlike the location, are percent-encoded. The order follows the bytes: 0x62,
    // 0x63, then 0xEF, so the name that begins with U+FEFF comes last although "a" follows its
    // mark.
    QTest::newRow("names with U+FEFF and bytes that are not UTF-8")
            << QList<QByteArray>{ "names" }
            << QByteArray("<IMG SRC=\"b.gif\" > <IMG SRC=\"c%FF%EF%BB%BF.gif\" > "
                          "<IMG SRC=\"%EF%BB%BFa.gif\" > \n");
    // Without "--" the argument would be read as the switch -n, and the run would be refused for
    // want of a folder.
    QTest::newRow("folder named like an option, after --")
            << QList<QByteArray>{ "--", "-n" } << QByteArray("<IMG SRC=\"dash.gif\" > \n");
    // One blank is a good folder name when such a folder exists. The row of two blanks in
    // messagesShowFoldersEscaped_data() is the opposite case.
    QTest::newRow("folder named by a blank")
            << QList<QByteArray>{ " " } << QByteArray("<IMG SRC=\"blank.gif\" > \n");
    QTest::newRow("folder named by a no-break space")
            << QList<QByteArray>{ "\xC2\xA0" } << QByteArray("<IMG SRC=\"nbsp.gif\" > \n");
}

void TestTagwellPrint::bytesInArguments()
{
    if (fixtures::rowNeedsBytesTheListingCannotSee())
        QSKIP("this listing cannot see names that are not UTF-8");
#ifdef Q_OS_WIN
    if (QByteArrayView(QTest::currentDataTag()) == "folder named by a blank")
        QSKIP("Windows drops a name's trailing blanks: no folder is named by one");
#endif
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(QByteArray, expected);
    checkRunInByteFolders(arguments, expected);
}

void TestTagwellPrint::messagesShowFoldersEscaped_data()
{
    QTest::addColumn<QList<QByteArray>>("arguments"); // run in the byte-named fixture
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("message");

    // The expected texts are raw string literals: the backslash and the characters after it are
    // what the program prints, not the byte they stand for.
    QTest::newRow("missing folder that is not UTF-8")
            << QList<QByteArray>{ "caf\xE9x" } << 1
            << QByteArray(R"(the folder "caf\xE9x" does not exist)");
    QTest::newRow("terminal escape") << QList<QByteArray>{ "\x1B[31mred" } << 1
                                     << QByteArray(R"(the folder "\e[31mred" does not exist)");
    // Unescaped, the line feed would let a folder name start a line of its own that looks like a
    // second message.
    QTest::newRow("forged line") << QList<QByteArray>{ "a\nb\rc" } << 1
                                 << QByteArray(R"(the folder "a\nb\rc" does not exist)");
    // The bytes C2 9B are one character, U+009B, and are shown by its code point as \x9B. The
    // literal is split because the "2" after it is a hex digit and would be drawn into the escape.
    QTest::newRow("C1 control") << QList<QByteArray>{ "x\xC2\x9B"
                                                      "2J" }
                                << 1 << QByteArray(R"(the folder "x\x9B2J" does not exist)");
    QTest::newRow("file in a folder that is not UTF-8")
            << QList<QByteArray>{ "caf\xE9/q.gif" } << 1
            << QByteArray(R"(the path "caf\xE9/q.gif" is not a folder)");
    QTest::newRow("folder argument of blanks only, naming no folder")
            << QList<QByteArray>{ "  " } << 1
            << QByteArray("the FOLDER argument is empty: give the path of a folder");
#ifndef TAGWELL_PORTABLE_LISTING // which cannot tell a path too long from a missing one
    // 2500 times two bytes makes 5000, above Linux's path limit of 4096, so the system refuses the
    // path before looking for the folder.
    QTest::newRow("folder path too long for the system")
            << QList<QByteArray>{ QByteArray("a/").repeated(2500) } << 1
            << "the folder path \"" + QByteArray("a/").repeated(2500) + "\" is too long";
#endif
    QTest::newRow("unknown option with an escape") << QList<QByteArray>{ "--\x1B[2J", "pics" } << 2
                                                   << QByteArray(R"(unknown option '--\e[2J')");
    QTest::newRow("refused break number with an escape") << QList<QByteArray>{
        "--break", "\x1B[2J", "pics"
    } << 2 << QByteArray(R"(the break number '\e[2J' is not a number; it must be from 0 to 32767)");
}

void TestTagwellPrint::messagesShowFoldersEscaped()
{
    if (fixtures::rowNeedsBytesTheListingCannotSee())
        QSKIP("this listing cannot see names that are not UTF-8");
#ifdef Q_OS_WIN
    if (QByteArrayView(QTest::currentDataTag()) == "folder path too long for the system")
        QSKIP("Windows paths may be 32,767 units long: there this folder is simply missing");
#endif
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, message);
    const fixtures::ByteNamedFolder dir;
    QVERIFY(makeByteFolders(dir));

    const Run run = runPrintBytes(arguments, dir.path());
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, QByteArray());
    // Standard error is compared whole, so a raw control byte left next to the escaped form would
    // fail too.
    QCOMPARE(run.err, "tagwell-print: " + message + "\n" + (exitCode == 2 ? usageHint : ""));
}

void TestTagwellPrint::version_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("--version") << "--version";
    // A single letter is enough because no other long option begins with "v".
    QTest::newRow("a prefix of --version") << "--v";
}

void TestTagwellPrint::version()
{
    QFETCH(QString, option);
    const Run run = runPrint({ option });
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray("tagwell-print " TAGWELL_VERSION "\n"));
}

void TestTagwellPrint::optionsListedAlike_data()
{
    QTest::addColumn<int>("place");
    QTest::newRow("--help") << 0;
    QTest::newRow("manual page, OPTIONS") << 1;
    QTest::newRow("manual page, SYNOPSIS") << 2;
    QTest::newRow("bash completion") << 3;
}

void TestTagwellPrint::optionsListedAlike()
{
    QFETCH(int, place);
#ifndef Q_OS_UNIX
    QSKIP("the manual pages and the completion are installed on Unix systems alone");
#endif
    // The program's own list is the reference; the help, the manual page and the completion are
    // each compared with it. A new option therefore has to be added to each of those places.
    QStringList expected = tagwellprint::optionSpellings();
    QStringList found;
    switch (place) {
    case 0:
        found = optionsInHelp();
        break;
    case 1:
        found = optionsInManual();
        break;
    case 2:
        // The synopsis shows the common forms only: none it names may be unknown.
        found = optionsIn(manualSection(QStringLiteral("SYNOPSIS")).join(u'\n'));
        // Needed because the known options are removed next and the rest is compared with an empty
        // list: a synopsis that could not be read would otherwise pass.
        QVERIFY(!found.isEmpty());
        found.removeIf([&](const QString &option) { return expected.contains(option); });
        expected.clear();
        break;
    case 3:
        found = optionsInCompletion();
        break;
    }
    // Sorting makes the order in each place irrelevant, but an option listed twice still fails the
    // comparison.
    found.sort();
    expected.sort();
    QCOMPARE(found, expected);
}

void TestTagwellPrint::newlineAtTheEnd_data()
{
    QTest::addColumn<QList<QByteArray>>("arguments"); // run in the byte-named fixture
    QTest::addColumn<QByteArray>("expected");

    // The blank before the newline belongs to the run: each tag and each <BR> ends in one.
    QTest::newRow("one newline after the run")
            << QList<QByteArray>{ "pics" } << QByteArray("<IMG SRC=\"plain.gif\" > \n");
    QTest::newRow("one newline after a break") << QList<QByteArray>{ "--break", "1", "pics" }
                                               << QByteArray("<IMG SRC=\"plain.gif\" > <BR> \n");
    QTest::newRow("-n: the run alone")
            << QList<QByteArray>{ "-n", "pics" } << QByteArray("<IMG SRC=\"plain.gif\" > ");
    QTest::newRow("--no-newline after the folder") << QList<QByteArray>{ "pics", "--no-newline" }
                                                   << QByteArray("<IMG SRC=\"plain.gif\" > ");
    // The newline belongs to a run that has tags, so a script that tests for empty output can rely
    // on getting no bytes at all.
    QTest::newRow("no tags: not even an empty line")
            << QList<QByteArray>{ "empty" } << QByteArray();
    QTest::newRow("no tags with -n") << QList<QByteArray>{ "-n", "empty" } << QByteArray();
}

void TestTagwellPrint::newlineAtTheEnd()
{
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(QByteArray, expected);
    checkRunInByteFolders(arguments, expected);
}

void TestTagwellPrint::sameBytesAsPrintCode_data()
{
    QTest::addColumn<QList<QByteArray>>("files");
    QTest::addColumn<QString>("location");
    QTest::addColumn<int>("breakNumber");

    // Names of every kind, enough of them to fill several blocks of output.
    QList<QByteArray> mixed;
    // The index modulo 8 picks the part, so the kinds alternate through the listing: file 0 is
    // "n0" with an e acute, file 9 is "n9&.gif". They cover two-, three- and four-byte UTF-8, a
    // byte that is not UTF-8, and characters with a meaning in URLs or HTML.
    const QList<QByteArray> parts{ "\xC3\xA9",         "&",    "%", "\xE4\xB8\xAD",
                                   "\xF0\x9F\x98\x80", "\xFF", "#", " " };
    for (int i = 0; i < 3000; ++i)
        mixed.append("n" + QByteArray::number(i) + parts[i % parts.size()] + ".gif");
    QTest::newRow("names across many blocks") << mixed << "img/\u00E9/" << 7;
    // 40,000 characters of three bytes and a slash are 120,001 bytes, still below Linux's limit of
    // 131,072 for one argument. Raising the count much further would keep the program from
    // starting.
    QTest::newRow("location longer than a block")
            << QList<QByteArray>{ "a.gif", "b&.gif", "c\xE9.gif" }
            << QString(40'000, u'\u4E2D') + "/" << 2;
}

void TestTagwellPrint::sameBytesAsPrintCode()
{
    QFETCH(QList<QByteArray>, files);
    QFETCH(QString, location);
    QFETCH(int, breakNumber);
#ifdef Q_OS_WIN
    if (const QByteArray why = fixtures::impossibleOnWindows(files); !why.isEmpty())
        QSKIP(why.constData());
#endif
    const fixtures::ByteNamedFolder dir;
    QVERIFY(dir.isValid());
    QVERIFY(fixtures::makeFiles(dir.path(), files));

    // -n is needed because generateTags() returns the run without the closing newline. The
    // location is passed as UTF-8, the same encoding the expected text is converted to below.
    const Run run = runPrintBytes({ "-n", "--location", location.toUtf8(), "--break",
                                    QByteArray::number(breakNumber), "." },
                                  dir.path());
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    // The expected bytes come from the library functions called in this process on the same
    // folder, so the test shows that both ways agree, not that either is right; writesTheRun() has
    // the literal texts.
    const QByteArray expected = tagwell::generateTags(tagwell::listImages(dir.path()).names,
                                                      location, qint16(breakNumber))
                                        .toUtf8();
    // Guards the rows themselves: if they were cut down to 65,536 bytes or less, the comparison
    // could pass without output that spans several blocks.
    QVERIFY(expected.size() > 64 * 1024);
    QVERIFY(run.out == expected); // QCOMPARE would print megabytes
}

void TestTagwellPrint::failedWrites_data()
{
    QTest::addColumn<QList<QByteArray>>("arguments"); // run in the byte-named fixture
    QTest::addColumn<Output>("output");
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("error");

    // Each kind of broken output with the errno value its first failing call should report.
    const struct
    {
        const char *name;
        Output output;
        int error;
    } outputs[] = { { "full disk", Output::FullDisk, ENOSPC },
                    { "closed pipe", Output::ClosedPipe, EPIPE },
                    { "closed standard output", Output::Closed, EBADF } };
    for (const auto &out : outputs) {
        // Returns a pointer because row data cannot be copied, and the callers go on to fill it
        // with <<. The name is built as in "help into a full disk"; newRow() keeps its own copy,
        // so the temporary text may go.
        const auto row = [&](const char *what) {
            return &QTest::newRow(qPrintable(QStringLiteral("%1 into a %2").arg(what, out.name)));
        };
        *row("help") << QList<QByteArray>{ "--help" } << out.output << "help" << out.error;
        *row("version") << QList<QByteArray>{ "--version" } << out.output << "version" << out.error;
        *row("a short run, at its one block")
                << QList<QByteArray>{ "pics" } << out.output << "code" << out.error;
        *row("a short run with -n")
                << QList<QByteArray>{ "-n", "pics" } << out.output << "code" << out.error;
        *row("100 MB, at the first block")
                << QList<QByteArray>{ "--location", longLocation, "many" } << out.output << "code"
                << out.error;
    }
    // Nothing to write: only the close at the end can find that there is no output.
    QTest::newRow("no tags into a closed standard output")
            << QList<QByteArray>{ "empty" } << Output::Closed << "code" << EBADF;
}

void TestTagwellPrint::failedWrites()
{
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(Output, output);
    QFETCH(QString, what);
    // Turned into words by strerror() in the comparison, so the expected message follows the C
    // library in use instead of fixing its wording here.
    QFETCH(int, error);
#ifdef Q_OS_WIN
    QSKIP("Windows has neither /dev/full nor SIGPIPE");
#endif
    const fixtures::ByteNamedFolder dir;
    QVERIFY(makeByteFolders(dir));

    const Run run = runPrintBytes(arguments, dir.path(), output);
    // 1 marks a failure while running; 2 is kept for a bad command line, and only that brings the
    // usage hint.
    QCOMPARE(run.exitCode, 1);
    // One message: the writing stops at the failed block.
    QCOMPARE(QString::fromUtf8(run.err),
             QStringLiteral("tagwell-print: cannot write the %1: %2\n")
                     .arg(what, QString::fromLocal8Bit(std::strerror(error))));
}

void TestTagwellPrint::unreadableFolder()
{
#ifndef Q_OS_UNIX
    QSKIP("file permissions do not shut a folder on this system");
#endif
    // Must outlive the process: the folder has to stay shut until finished() has collected the
    // result.
    const LockedFolder locked;
    QVERIFY(locked.isValid());
    QProcess process;
    locked.start(process, QStringLiteral(TAGWELL_PRINT_PATH), { locked.path() });
    const Run run = fixtures::finished(process);
    // The message has to differ from the one for a missing folder, since this folder exists and
    // only its permissions stand in the way.
    QCOMPARE(QString::fromUtf8(run.err),
             "tagwell-print: the folder \"" + locked.path() + "\" cannot be read\n");
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());
}

QTEST_GUILESS_MAIN(TestTagwellPrint)
#include "tst_tagwellprint.moc"
