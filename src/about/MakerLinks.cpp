#include "about/MakerLinks.h"

namespace vo {

QString MailLink(const QString& applicationTitle) {
    const QString subject = QStringLiteral("Email inviata da ") + applicationTitle;
    return QStringLiteral("mailto:") + MailAddress + QStringLiteral("?subject=") + subject +
           QStringLiteral("&Body=");
}

}  // namespace vo
