#pragma once

#include <QLatin1String>
#include <QObject>
#include <QtGlobal>

namespace vo {

// The child of `window` of type Part that bears `name` as its object name: a menu, an action,
// a timer. A name the window gives nothing ends the test program at once, naming it, so that
// a test need not check every command it looks up.
template <typename Part>
Part& namedChild(const QObject& window, const char* name) {
    Part* part = window.findChild<Part*>(QLatin1String(name));
    if (!part) qFatal("The window has no %s named %s", Part::staticMetaObject.className(), name);
    return *part;
}

}  // namespace vo
