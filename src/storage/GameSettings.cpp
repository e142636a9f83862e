#include "storage/GameSettings.h"

#include "storage/IoErrorText.h"
#include "storage/SafeFileWrite.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QStandardPaths>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vo {

namespace {

const QString WinnableDealsOnlyKey = QStringLiteral("game/winnableDealsOnly");
constexpr char FileName[] = "veltano-ombrizo.conf";
const QString DoubleClickToFoundationKey = QStringLiteral("game/doubleClickToFoundation");
const QString KeepGameWhenClosingKey = QStringLiteral("game/keepGameWhenClosing");

// Enough for every setting many times over; a larger file is read no further.
constexpr qsizetype MostBytesRead = 64 * 1024;

// Setting names ("section/key") and their values.
using Values = QMap<QString, QString>;

QString configHome() {
    // A relative XDG_CONFIG_HOME is ignored, as the base-directory rules say; Qt's test mode
    // keeps the tests' files apart.
    if (QStandardPaths::isTestModeEnabled() ||
        QDir::isAbsolutePath(qEnvironmentVariable("XDG_CONFIG_HOME"))) {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    }
    return QDir::homePath() + QStringLiteral("/.config");
}

QString folderPath() { return configHome() + QStringLiteral("/veltano-ombrizo"); }

// The head of the settings file when it is a regular file; nothing else is opened, and a
// pipe is not waited on.
QByteArray readHead() {
    const int fd = ::open(QFile::encodeName(GameSettings::filePath()).constData(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {};
    struct stat info {};
    QByteArray head;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        head.resize(MostBytesRead);
        ssize_t got;
        do got = ::read(fd, head.data(), size_t(head.size()));
        while (got < 0 && errno == EINTR);
        head.resize(qMax<qsizetype>(got, 0));
    }
    ::close(fd);
    return head;
}

Values parse(const QByteArray& text) {
    Values values;
    QString section;
    for (const QByteArray& rawLine : text.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0 || section.isEmpty()) continue;
        values.insert(section + u'/' + line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return values;
}

QByteArray format(const Values& values) {
    QByteArray text;
    QString section;
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        const qsizetype slash = value.key().indexOf(u'/');
        if (value.key().left(slash) != section) {
            section = value.key().left(slash);
            text += (text.isEmpty() ? "[" : "\n[") + section.toUtf8() + "]\n";
        }
        text += value.key().mid(slash + 1).toUtf8() + '=' + value.value().toUtf8() + '\n';
    }
    return text;
}

// Keeps `value` under `key` beside the settings already in the file.
QString keep(const QString& key, const QString& value) {
    Values values = parse(readHead());
    values.insert(key, value);
    const QByteArray folder = QFile::encodeName(folderPath());
    if (!makePrivateFolder(folder)) return ioErrorText(errno);
    const int fd = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return ioErrorText(errno);
    const FileWriteResult result = writeFileSafely(fd, FileName, format(values));
    ::close(fd);
    return result.message;
}

QString valueOf(const QString& key) { return parse(readHead()).value(key); }

// An on-or-off choice, `byDefault` while the file does not hold it.
bool flag(const QString& key, bool byDefault) {
    const QString value = valueOf(key);
    return value.isEmpty() ? byDefault : value == QLatin1String("true");
}

QString keepFlag(const QString& key, bool on) {
    return keep(key, on ? QStringLiteral("true") : QStringLiteral("false"));
}

}  // namespace

namespace GameSettings {

QString filePath() { return folderPath() + u'/' + QLatin1String(FileName); }

bool winnableDealsOnly() { return flag(WinnableDealsOnlyKey, false); }

QString setWinnableDealsOnly(bool on) { return keepFlag(WinnableDealsOnlyKey, on); }

bool doubleClickToFoundation() { return flag(DoubleClickToFoundationKey, true); }

QString setDoubleClickToFoundation(bool on) { return keepFlag(DoubleClickToFoundationKey, on); }

bool keepGameWhenClosing() { return flag(KeepGameWhenClosingKey, false); }

QString setKeepGameWhenClosing(bool on) { return keepFlag(KeepGameWhenClosingKey, on); }

}  // namespace GameSettings

}  // namespace vo
