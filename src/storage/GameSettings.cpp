#include "storage/GameSettings.h"

#include <QSettings>
#include <QStandardPaths>

namespace vo {

namespace {

const QString WinnableDealsOnlyKey = QStringLiteral("game/winnableDealsOnly");
const QString KeepGameWhenClosingKey = QStringLiteral("game/keepGameWhenClosing");

QSettings openSettings() { return QSettings(GameSettings::filePath(), QSettings::IniFormat); }

}  // namespace

namespace GameSettings {

QString filePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/veltano-ombrizo/veltano-ombrizo.conf");
}

bool winnableDealsOnly() { return openSettings().value(WinnableDealsOnlyKey, false).toBool(); }

void setWinnableDealsOnly(bool on) {
    QSettings settings = openSettings();
    settings.setValue(WinnableDealsOnlyKey, on);
}

bool keepGameWhenClosing() { return openSettings().value(KeepGameWhenClosingKey, false).toBool(); }

void setKeepGameWhenClosing(bool on) {
    QSettings settings = openSettings();
    settings.setValue(KeepGameWhenClosingKey, on);
}

}  // namespace GameSettings

}  // namespace vo
