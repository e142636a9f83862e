#include "storage/GameSettings.h"

#include <QSettings>
#include <QStandardPaths>

namespace vo {

namespace {

const QString WinnableDealsOnlyKey = QStringLiteral("game/winnableDealsOnly");
const QString DoubleClickToFoundationKey = QStringLiteral("game/doubleClickToFoundation");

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

bool doubleClickToFoundation() {
    return openSettings().value(DoubleClickToFoundationKey, true).toBool();
}

void setDoubleClickToFoundation(bool on) {
    QSettings settings = openSettings();
    settings.setValue(DoubleClickToFoundationKey, on);
}

}  // namespace GameSettings

}  // namespace vo
