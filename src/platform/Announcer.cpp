/*
 * Gathers texts into one pending string and passes it to the accessibility layer when a
 * zero-interval timer fires. announce adds a finished sentence and starts the timer; sayPending
 * empties the string, speaks it in the way the Qt version offers and then emits announced.
 */
#include "platform/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include <utility>

namespace vo {

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// The notification a screen reader speaks when it shows: its accessible name is the text.
class Notice : public QWidget {
public:
    explicit Notice(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("AnnouncerNotice"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);  // nothing for the eye
    }
};

QAccessibleInterface* noticeFactory(const QString&, QObject* object) {
    auto* notice = dynamic_cast<Notice*>(object);
    // Null for any other object lets Qt go on to its other factories.
    return notice ? new QAccessibleWidget(notice, QAccessible::Notification) : nullptr;
}
#endif

QString sentence(const QString& text) {
    const QString trimmed = text.trimmed();
    // "Card moved" gains a full stop, while "You won!" stays as it is.
    if (trimmed.isEmpty() || QStringLiteral(".!?").contains(trimmed.back())) return trimmed;
    return trimmed + QLatin1Char('.');
}

}  // namespace

Announcer::Announcer(QWidget& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("Announcer"));
    turnEnd_.setSingleShot(true);
    turnEnd_.setInterval(0);
    connect(&turnEnd_, &QTimer::timeout, this, &Announcer::sayPending);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // The factory is global to the process, so the static installs it once however many announcers
    // are made.
    static const bool installed = (QAccessible::installFactory(noticeFactory), true);
    (void)installed;
    notice_ = new Notice(&window_);
#endif
}

void Announcer::announce(const QString& text) {
    const QString said = sentence(text);
    if (said.isEmpty()) return;
    if (!pending_.isEmpty()) pending_ += QLatin1Char(' ');
    pending_ += said;
    // Starting a running timer restarts it, so several calls in one turn still end in one timeout.
    turnEnd_.start();
}

void Announcer::sayPending() {
    // Emptied before speaking, so that a text announced from a slot of announced waits for the
    // next timeout.
    const QString text = std::exchange(pending_, QString());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent said(&window_, text);
    said.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&said);
#else
    // A screen reader speaks a notification as it shows, reading its name then.
    notice_->hide();
    notice_->setAccessibleName(text);
    notice_->show();
#endif
    emit announced(text);
}

}  // namespace vo
