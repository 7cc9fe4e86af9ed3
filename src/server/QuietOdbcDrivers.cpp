#include "QuietOdbcDrivers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace pu::server {

namespace {

// psqlODBC reads its process-wide switches from these entries whatever the connection names.
bool isPsqlOdbcEntry(const QString& section, const QString& driver)
{
    return section.compare(u"PostgreSQL Unicode", Qt::CaseInsensitive) == 0
        || section.compare(u"PostgreSQL ANSI", Qt::CaseInsensitive) == 0
        || QFileInfo(driver).fileName().startsWith(u"psqlodbc", Qt::CaseInsensitive);
}

} // namespace

QuietOdbcDrivers::QuietOdbcDrivers() = default;
QuietOdbcDrivers::~QuietOdbcDrivers() = default;

QString QuietOdbcDrivers::quieted(const QString& ini)
{
    static const QRegularExpression header(QStringLiteral(R"(^\s*\[(.*)\]\s*$)"));
    static const QRegularExpression setting(QStringLiteral(R"(^\s*([^=;#\[]+?)\s*=\s*(.*?)\s*$)"));
    const QStringList lines = ini.split(u'\n');
    // The lines of each section (the first holds what comes before any header), and which
    // sections are psqlODBC's.
    std::vector<QStringList> sections(1);
    std::vector<bool> quiet(1, false);
    std::vector<QString> names(1);
    for (const QString& line : lines) {
        if (const QRegularExpressionMatch named = header.match(line); named.hasMatch()) {
            sections.emplace_back();
            names.push_back(named.captured(1).trimmed());
            quiet.push_back(isPsqlOdbcEntry(names.back(), {}));
        } else if (const QRegularExpressionMatch pair = setting.match(line);
                   pair.hasMatch() && pair.captured(1).compare(u"Driver", Qt::CaseInsensitive) == 0) {
            quiet.back() = quiet.back() || isPsqlOdbcEntry(names.back(), pair.captured(2));
        }
        sections.back() << line;
    }
    QStringList out;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        for (const QString& line : sections[i]) {
            const QRegularExpressionMatch pair = setting.match(line);
            const QString key = pair.hasMatch() ? pair.captured(1).toLower() : QString();
            if (!quiet[i] || (key != u"commlog" && key != u"debug"))
                out << line;
        }
        if (quiet[i]) {
            while (!out.isEmpty() && out.back().trimmed().isEmpty())
                out.removeLast();
            out << QStringLiteral("CommLog=0") << QStringLiteral("Debug=0") << QString();
        }
    }
    return out.join(u'\n');
}

QString QuietOdbcDrivers::systemFile()
{
    const QString folder = qEnvironmentVariable("ODBCSYSINI", QStringLiteral("/etc"));
    const QString name = qEnvironmentVariable("ODBCINSTINI", QStringLiteral("odbcinst.ini"));
    return QDir(folder).filePath(name);
}

std::optional<QString> QuietOdbcDrivers::install()
{
    QFile system(systemFile());
    QString text;
    if (system.open(QIODevice::ReadOnly))
        text = QString::fromUtf8(system.readAll());
    else if (system.exists())
        return system.errorString();
    // A missing list stays a list without drivers; psqlODBC's own defaults have the logs off.
    auto folder = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("pu-odbc-XXXXXX")));
    if (!folder->isValid())
        return folder->errorString();
    QSaveFile copy(folder->filePath(QStringLiteral("odbcinst.ini")));
    if (!copy.open(QIODevice::WriteOnly) || copy.write(quieted(text).toUtf8()) < 0 || !copy.commit())
        return copy.errorString();
    // The DSN list (odbc.ini) of the same folder: the program connects without DSNs, but a copy
    // keeps any that an administrator set.
    QFile::copy(QFileInfo(system.fileName()).dir().filePath(QStringLiteral("odbc.ini")),
                folder->filePath(QStringLiteral("odbc.ini")));
    qputenv("ODBCSYSINI", QFile::encodeName(folder->path()));
    qunsetenv("ODBCINSTINI");
    m_folder = std::move(folder);
    return std::nullopt;
}

} // namespace pu::server
