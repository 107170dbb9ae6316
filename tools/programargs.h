#pragma once
// The command line of every benchmark (bench/) and tool (tools/): usage for --help, a message
// and exit status 2 for an unknown option, a surplus argument or a size that is not a number.
// A benchmark declares each of its sizes with the full value and a small one; --smoke runs it
// at the small sizes, which is how the test suite runs every benchmark once.
//
//   ProgramArgs args("Daily report benchmark: ...");
//   args.size("persons", "cards with plans and movements", 2000, 20);
//   args.parse(argc, argv);             // before the QApplication, so --help needs no display
//   QApplication app(argc, argv);
//   const int persons = int(args.size("persons"));
#include <QCommandLineParser>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

class ProgramArgs {
public:
    explicit ProgramArgs(const QString& description)
    {
        parser_.setApplicationDescription(description);
        parser_.addHelpOption();
        // Qt's own options (-platform offscreen, -style ...) are left for the application object.
        parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "display", "style",
                                 "stylesheet", "session", "qwindowgeometry", "qwindowicon", "qwindowtitle", "geometry"}) {
            QCommandLineOption o(QString::fromLatin1(name), QString(), QStringLiteral("value"));
            o.setFlags(QCommandLineOption::HiddenFromHelp);
            parser_.addOption(o);
        }
        for (const char* name : {"reverse", "nograb", "dograb", "sync", "widgetcount"}) {
            QCommandLineOption o(QString::fromLatin1(name));
            o.setFlags(QCommandLineOption::HiddenFromHelp);
            parser_.addOption(o);
        }
    }

    // A switch without a value.
    ProgramArgs& flag(const QString& name, const QString& help)
    {
        parser_.addOption(QCommandLineOption(name, help));
        return *this;
    }
    // An option with a value, e.g. --shot FILE.
    ProgramArgs& option(const QString& name, const QString& valueName, const QString& help,
                        const QString& defaultValue = QString())
    {
        QCommandLineOption o(name, help, valueName);
        if (!defaultValue.isNull()) o.setDefaultValue(defaultValue);
        parser_.addOption(o);
        return *this;
    }
    // An optional argument after the options, e.g. the folder a tool writes its pictures to.
    ProgramArgs& argument(const QString& name, const QString& help)
    {
        parser_.addPositionalArgument(name, help, QStringLiteral("[%1]").arg(name));
        arguments_ << name;
        return *this;
    }
    // A size of a benchmark: --<name> N, full by default and small with --smoke.
    ProgramArgs& size(const QString& name, const QString& help, qint64 full, qint64 small)
    {
        if (sizes_.isEmpty())
            parser_.addOption(QCommandLineOption(QStringLiteral("smoke"),
                                                 QStringLiteral("Run once at the small sizes (the test suite does).")));
        parser_.addOption(QCommandLineOption(
            name, QStringLiteral("%1 (default %2, %3 with --smoke).").arg(help).arg(full).arg(small), QStringLiteral("N")));
        sizes_.insert(name, {full, small});
        return *this;
    }

    // Parses the program's arguments; --help prints the usage and ends with status 0.
    void parse(int argc, char** argv)
    {
        QStringList arguments;
        for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
        parse(arguments);
    }
    void parse(const QStringList& arguments)
    {
        program_ = arguments.isEmpty() ? QString() : arguments.first().section(QLatin1Char('/'), -1);
        if (!parser_.parse(arguments)) fail(parser_.errorText());
        if (parser_.isSet(QStringLiteral("help")) || parser_.isSet(QStringLiteral("help-all"))) {
            std::fputs(qPrintable(parser_.helpText().replace(QStringLiteral("<executable_name>"), program_)), stdout);
            std::exit(0);
        }
        if (parser_.positionalArguments().size() > arguments_.size())
            fail(QStringLiteral("Unexpected argument '%1'.").arg(parser_.positionalArguments().value(int(arguments_.size()))));
        for (auto it = sizes_.begin(); it != sizes_.end(); ++it) {
            if (!parser_.isSet(it.key())) continue;
            bool ok = false;
            const qint64 n = parser_.value(it.key()).toLongLong(&ok);
            if (!ok || n < 1) fail(QStringLiteral("--%1 needs a whole number above 0, not '%2'.").arg(it.key(), parser_.value(it.key())));
        }
    }

    bool isSet(const QString& name) const { return parser_.isSet(name); }
    QString value(const QString& name) const { return parser_.value(name); }
    // The value of an option that must be a whole number (0 when not given).
    int number(const QString& name) const
    {
        if (!parser_.isSet(name)) return 0;
        bool ok = false;
        const int n = parser_.value(name).toInt(&ok);
        if (!ok) fail(QStringLiteral("--%1 needs a whole number, not '%2'.").arg(name, parser_.value(name)));
        return n;
    }
    // Every value given for an option that may be repeated.
    QStringList values(const QString& name) const { return parser_.values(name); }
    // The argument declared in place index, or fallback when it was not given.
    QString argumentAt(int index, const QString& fallback = QString()) const
    {
        const QStringList given = parser_.positionalArguments();
        return index < given.size() ? given[index] : fallback;
    }
    bool smoke() const { return !sizes_.isEmpty() && parser_.isSet(QStringLiteral("smoke")); }
    qint64 size(const QString& name) const
    {
        const auto s = sizes_.value(name);
        return parser_.isSet(name) ? parser_.value(name).toLongLong() : smoke() ? s.second : s.first;
    }

    [[noreturn]] void fail(const QString& text) const
    {
        std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", qPrintable(program_), qPrintable(text), qPrintable(program_));
        std::exit(2);
    }

private:
    QCommandLineParser parser_;
    QString program_;
    QStringList arguments_;
    QMap<QString, std::pair<qint64, qint64>> sizes_;
};
