// SPDX-License-Identifier: MIT
#include "commandline.h"

#include <QTest>

#include <vector>

using tagwell::ui::CommandLine;

// Lets the enum travel through the QVariant cells of a test table, which addColumn() and QFETCH
// need for a type of the program's own.
Q_DECLARE_METATYPE(CommandLine::Action)
Q_DECLARE_METATYPE(CommandLine::Problem)

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void messages_data();
    void messages();
};

// Each row goes in through one of three helpers, which fill the columns its kind of outcome leaves
// at rest, so that a row states only what matters to it. reads() then runs every row through
// readCommandLine().
void TestCommandLine::reads_data()
{
    QTest::addColumn<QList<QByteArray>>("arguments"); // after the program's name
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QByteArray>("folder");
    // Counted with the program's name, which reads() puts in front: 1 means the name alone.
    QTest::addColumn<int>("qtArguments"); // -1: all of them
    QTest::addColumn<CommandLine::Problem>("problem");
    QTest::addColumn<QByteArray>("subject");

    using Args = QList<QByteArray>;
    const auto open = [](const char *name, const Args &arguments, const QByteArray &folder,
                         int qtArguments = -1) {
        QTest::newRow(name) << arguments << CommandLine::Action::Open << folder << qtArguments
                            << CommandLine::Problem::None << QByteArray();
    };
    const auto answer = [](const char *name, const Args &arguments, CommandLine::Action action) {
        // The empty folder and the -1 only fill their columns, as reads() compares those two for
        // Open alone. The problem and the subject are compared here too.
        QTest::newRow(name) << arguments << action << QByteArray() << -1
                            << CommandLine::Problem::None << QByteArray();
    };
    const auto refuse = [](const char *name, const Args &arguments, CommandLine::Problem problem,
                           const QByteArray &subject) {
        QTest::newRow(name) << arguments << CommandLine::Action::UsageError << QByteArray() << -1
                            << problem << subject;
    };

    open("nothing", {}, {});
    open("a folder", { "pictures" }, "pictures");
    // Neither byte is valid UTF-8 where it stands, so the row holds only if the folder is handed
    // on as raw bytes, with no trip through QString.
    open("a folder that is not UTF-8", { "caf\xE9/\xFF" }, "caf\xE9/\xFF");
    open("a folder with a blank and U+FEFF", { "\xEF\xBB\xBF my pictures" },
         "\xEF\xBB\xBF my pictures");
    open("Qt options with values around a folder",
         { "-platform", "offscreen", "pictures", "-display", ":1" }, "pictures");
    open("Qt options spelled with two dashes",
         { "--platform", "offscreen", "--style", "fusion", "pictures" }, "pictures");
    // The value is taken together with its option before it could be read as one itself, so -h
    // asks for no help here.
    open("a Qt option's value that looks like an option", { "-qwindowtitle", "-h", "pictures" },
         "pictures");
    // The only word left is the style's value, so no folder remains.
    open("a Qt option's value that looks like a folder", { "-style", "pictures" }, {});
    open("styles after =", { "-style=fusion", "-stylesheet=a.qss", "pictures" }, "pictures");
    open("Qt switches take no value", { "-reverse", "pictures", "-widgetcount" }, "pictures");
    open("the QML debugger after =", { "-qmljsdebugger=port:1234", "pictures" }, "pictures");
    open("the X11 names", { "-name", "tw", "-title", "T", "-geometry", "10x10", "pictures" },
         "pictures");
    // Only the program's name stands before the two dashes, hence 1: the -reverse after them is a
    // folder and must not count among Qt's arguments.
    open("a folder named like an option, after --", { "--", "-reverse" }, "-reverse", 1);
    // The name and -reverse make 2.
    open("Qt options before --, none after", { "-reverse", "--", "--help" }, "--help", 2);
    open("a lone dash is a folder", { "-" }, "-");
    answer("--help", { "--help" }, CommandLine::Action::Help);
    answer("-h", { "-h" }, CommandLine::Action::Help);
    answer("--help after a folder and Qt options", { "-platform", "offscreen", "pics", "--help" },
           CommandLine::Action::Help);
    answer("--version", { "--version" }, CommandLine::Action::Version);
    refuse("unknown option", { "--frobnicate" }, CommandLine::Problem::UnknownOption,
           "--frobnicate");
    refuse("unknown short option", { "pics", "-x" }, CommandLine::Problem::UnknownOption, "-x");
    refuse("no prefixes of Qt's options", { "-plat", "offscreen" },
           CommandLine::Problem::UnknownOption, "-plat");
    // The subject is the argument as typed, with the = and what follows it.
    refuse("a value after = where Qt takes none", { "-platform=offscreen" },
           CommandLine::Problem::UnknownOption, "-platform=offscreen");
    refuse("a switch with a value", { "-reverse=yes" }, CommandLine::Problem::UnknownOption,
           "-reverse=yes");
    refuse("the QML debugger without =", { "-qmljsdebugger", "port:1" },
           CommandLine::Problem::UnknownOption, "-qmljsdebugger");
    refuse("a Qt option without its value", { "pics", "-display" },
           CommandLine::Problem::MissingValue, "-display");
    refuse("two folders", { "pics", "more" }, CommandLine::Problem::SecondFolder, "more");
    // After the two dashes -x is a folder, so the complaint is about a second folder and not about
    // an unknown option.
    refuse("a second folder after --", { "pics", "--", "-x" }, CommandLine::Problem::SecondFolder,
           "-x");
}

void TestCommandLine::reads()
{
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(QByteArray, folder);
    QFETCH(int, qtArguments);
    QFETCH(CommandLine::Problem, problem);
    QFETCH(QByteArray, subject);

    // Has to come before the sizes are taken below, as both the count passed in and the expected
    // count for -1 include the name.
    arguments.prepend("tagwell");
    // Holds pointers into the byte arrays of the list, so the list must stay unchanged while argv
    // is in use.
    std::vector<const char *> argv;
    for (const QByteArray &argument : arguments)
        argv.push_back(argument.constData());
    // Ends the array as main()'s argv ends; the count passed on leaves it out.
    argv.push_back(nullptr);
    const CommandLine line = tagwell::ui::readCommandLine(int(arguments.size()), argv.data());
    QCOMPARE(line.action, action);
    QCOMPARE(line.problem, problem);
    QCOMPARE(line.subject, subject);
    if (action == CommandLine::Action::Open) {
        QCOMPARE(line.folder, folder);
        // For -platform offscreen pictures -display :1 the -1 becomes 6: five arguments and the
        // name.
        QCOMPARE(line.qtArgumentCount, qtArguments < 0 ? int(arguments.size()) : qtArguments);
    }
}

void TestCommandLine::messages_data()
{
    QTest::addColumn<CommandLine::Problem>("problem");
    QTest::addColumn<QByteArray>("subject");
    QTest::addColumn<QString>("message");

    QTest::newRow("unknown option") << CommandLine::Problem::UnknownOption << QByteArray("-x")
                                    << "tagwell: unknown option '-x'";
    QTest::newRow("missing value") << CommandLine::Problem::MissingValue << QByteArray("-display")
                                   << "tagwell: the option '-display' needs a value";
    // The escape character and the byte 0xE9 must come out as visible text, \e and \xE9. The raw
    // string keeps those backslashes as they are.
    QTest::newRow("second folder, escaped")
            << CommandLine::Problem::SecondFolder << QByteArray("\x1B[2J\xE9")
            << R"(tagwell: give at most one FOLDER; '\e[2J\xE9' is a second)";
}

void TestCommandLine::messages()
{
    QFETCH(CommandLine::Problem, problem);
    QFETCH(QByteArray, subject);
    QFETCH(QString, message);

    // Filled by hand, so the wording is tested apart from the reading of arguments.
    CommandLine line;
    line.action = CommandLine::Action::UsageError;
    line.problem = problem;
    line.subject = subject;
    QCOMPARE(tagwell::ui::usageErrorMessage(line),
             message + "\nTry 'tagwell --help' for more information.\n");
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
