#pragma once

#include <QString>

namespace vo {

// The two standard boxes the game shows; both are modal and centred on the screen.

// The application's error box: caption `caption`, the error icon and one OK button. The
// message gets a full stop unless its last character already sorts at or before '.'.
void showErrorBox(const QString& caption, const QString& message);

// The application's information box: caption `caption`, the information icon and one OK
// button.
void showInformationBox(const QString& caption, const QString& message);

// The standard confirmation: caption "Confirm", the question icon, Yes (the default) and No
// (chosen by Esc and by closing the box). True when the answer is Yes.
bool askConfirmation(const QString& text);

}  // namespace vo
