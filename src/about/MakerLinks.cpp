/*
 * Wraps the addresses that the build passes in as macros, and joins the mail address and a subject
 * into a mailto link.
 */
#include "about/MakerLinks.h"

namespace vo {

QString HomePageAddress() { return QStringLiteral(VO_HOME_PAGE); }

QString MailAddress() { return QStringLiteral(VO_MAIL_ADDRESS); }

QString MailLink(const QString& applicationTitle) {
    const QString subject = QStringLiteral("Email inviata da ") + applicationTitle;
    return QStringLiteral("mailto:") + MailAddress() + QStringLiteral("?subject=") + subject +
           QStringLiteral("&Body=");
}

}  // namespace vo
